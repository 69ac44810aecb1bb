#pragma once

// The process's one blank-page classifier. Any thread.

#include "skcv_scan/classify/BlankPageDetector.h"

namespace skcv {

/// The detector, whose model file is read at the first call. If that file is missing or empty, this is logged, the
/// detector is not loaded, and the next call tries again. Throws if the file cannot be parsed.
[[nodiscard]] tobrask::BlankPageDetector loaded_blank_page_detector();

void release_blank_page_model();

} // namespace skcv
