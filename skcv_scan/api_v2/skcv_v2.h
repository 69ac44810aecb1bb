#pragma once

// The start and the stop of the image library. None of these may overlap another call into it.

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/params.h"

namespace skcv {

/// The least severity that is logged. Every other value means errors only.
enum class LogLevel : int { Error = 0, Warning = 1, Info = 2 };

/// Sets up the log and the paths of the model files; checks neither directory. Once for each process.
/// `log_dir` is the start of the log files' names, so a bare directory ends with a separator.
void init_skcv(const char* log_dir, const char* model_dir, LogLevel level);

/// Drops every loaded model. Each is read again when it is next needed.
void release_all_models();

/// Drops the models and closes the log.
void release_skcv();

} // namespace skcv
