#pragma once

namespace skrim::sitting {

/// Set in the environment, the sitting scans hands-free: each visit of the scanning screen switches automatic capture
/// on, and the pages are turned for it to take, with a click now and then; edits still take their spread by the button.
inline constexpr char kHandsFree[] = "SKRIM_SITTING_HANDS_FREE";

/// Whether the program was started as the application under test: "--sitting" for a first start, "--sitting-again"
/// to start on what the last run left and accept the restore, "--sitting-decline" to decline it.
bool isApplicationMode(int argc, char** argv);

/// Runs the application on the simulated scanner, doing what the sitting orders on standard input, one order a line,
/// and answering each on standard output, after the soak's mark.
int runApplication(int argc, char** argv);

} // namespace skrim::sitting
