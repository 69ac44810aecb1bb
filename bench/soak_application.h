#pragma once

namespace skrim::soak {

/// What the application says to the soak begins with this.
inline constexpr char kMark[] = "soak: ";

/// Runs the application on the simulated scanner, scanning hands-free until it is killed; `continues` starts it on the
/// settings and list that the last run left.
int runApplication(int argc, char** argv, bool continues);

} // namespace skrim::soak
