#pragma once

namespace skrim::helper {

/// Reads the command line, serves until told to stop, and gives the exit status. Call it before any thread starts.
[[nodiscard]] int runHelperProgram(int argc, char** argv);

} // namespace skrim::helper
