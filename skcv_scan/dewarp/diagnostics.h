#pragma once

// Trace lines and checks of the laser code. Tags and line numbers are fixed identifiers in the logs.

namespace skcv {

/// Logs a line if the parameter "_trace_inner_process_b_" is set. `depth` is the number of dashes before `function`.
void trace(int depth, const char* function, int line, const char* message = "");

/// A function as a failed assertion names it.
struct AssertionSite {
    const char* function;
    const char* file = "dewarp/src/laser_extract";

    /// Throws `cv::Exception` -215 with `condition_text` unless `holds`.
    void require(bool holds, const char* condition_text, int line) const;
};

inline constexpr const char* kCurveUtilsFile = "dewarp/include/curve_utils";

/// Throws -300 unless `holds`: the lines, found or edited, describe no page that could be flattened.
void require_usable_lines(bool holds, const char* problem, const char* function, int line);

} // namespace skcv
