#pragma once

#include <span>
#include <string>
#include <string_view>

namespace skrim::sim {

inline constexpr std::string_view kRenderUsage =
    "skrim-sim render --scene NAME --out DIR [--pages FILE...] [--page N] [--tilt DEGREES] [--shift X Y]\n"
    "                 [--thickness MM] [--turn 0..1] [--size WIDTH HEIGHT] [--calibration 1|2]\n";

/// Renders a scene into files. Takes the arguments after "render" and gives the exit status.
[[nodiscard]] int runRenderCommand(std::span<const std::string> arguments);

} // namespace skrim::sim
