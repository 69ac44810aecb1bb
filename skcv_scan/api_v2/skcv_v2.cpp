#include "skcv_scan/api_v2/skcv_v2.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"
#include "skcv_scan/classify/blank_page_model.h"

#include <glog/logging.h>

namespace skcv {
namespace {

constexpr const char* kLogName = "skcv_log_";
constexpr int kMaxLogMegabytes = 1024;

google::LogSeverity severity_of(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning:
        return google::GLOG_WARNING;
    case LogLevel::Info:
        return google::GLOG_INFO;
    default:
        return google::GLOG_ERROR;
    }
}

void start_log(const char* log_dir, LogLevel level)
{
    // glog aborts the process when it is started twice.
    if (!google::IsGoogleLoggingInitialized())
        google::InitGoogleLogging(kLogName);
    // The one file takes the graver messages too. glog would put further copies of them into the temporary folder.
    for (google::LogSeverity severity = 0; severity < google::NUM_SEVERITIES; ++severity)
        google::SetLogDestination(severity, severity == severity_of(level) ? log_dir : "");
    google::SetStderrLogging(severity_of(level));
    google::SetLogFilenameExtension(kLogName);
    FLAGS_colorlogtostderr = true;
    FLAGS_logbufsecs = 0;
    FLAGS_max_log_size = kMaxLogMegabytes;
    FLAGS_stop_logging_if_full_disk = true;
}

} // namespace

void init_skcv(const char* log_dir, const char* model_dir, LogLevel level)
{
    run_entry_point({"skcv_init", "skcv.sourcefile", 159}, [&] {
        start_log(log_dir, level);
        LOG(INFO) << "skcv version: " << kLibraryVersion;
        set_model_directory(model_dir);
    });
}

void release_all_models()
{
    release_blank_page_model();
    clear_models();
}

void release_skcv()
{
    release_all_models();
    if (google::IsGoogleLoggingInitialized())
        google::ShutdownGoogleLogging();
}

} // namespace skcv
