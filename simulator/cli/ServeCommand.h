#pragma once

#include <string_view>

namespace skrim::sim {

inline constexpr std::string_view kServeUsage =
    "skrim-sim serve [--type N] [--scene NAME] [--isochronous] [--calibration 1|2] [--still-size WxH]\n"
    "                [--turn-itself] [--unplugged] [--vendor HEX] [--port N] [--pages FILE]...\n"
    "                [--firmware-date YYYY.MM.DD] [--isp TEXT] [--video-node N] [--video-node-delay MS]\n"
    "                [--node-open-delay MS] [--dequeue-sleeps-through-unplug] [--webcam-port N] [--metadata-node]\n"
    "                [--frame-sizes discrete|continuous|stepwise] [--bus-room MBPS] [--buffers N]\n"
    "                [--largest-size-interval MS] [--warm-up-frames N]\n"
    "                [--formats-by-size] [--line-padding BYTES] [--mjpeg-422] [--child]\n"
    "                [-- PROGRAM [ARGUMENT...]]\n";

/// Runs the simulated scanner and its helper until a signal comes, or until PROGRAM, which is started on that helper,
/// has ended. With --child it is a `ServiceProcess`, and ends with its channel. Takes the whole command line and gives
/// the exit status.
[[nodiscard]] int runServeCommand(int argc, char** argv);

} // namespace skrim::sim
