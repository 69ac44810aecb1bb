#include "skcv_scan/dewarp/diagnostics.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/params.h"

#include <glog/logging.h>
#include <opencv2/core.hpp>

namespace skcv {

void trace(int depth, const char* function, int line, const char* message)
{
    if (cfg::read_param("_trace_inner_process_b_", false))
        LOG(INFO) << "Trace: " << std::string(depth, '-') << function << ",line:  " << line << ",msg: " << message;
}

void AssertionSite::require(bool holds, const char* condition_text, int line) const
{
    if (!holds)
        cv::error(cv::Error::StsAssert, condition_text, function, file, line);
}

void require_usable_lines(bool holds, const char* problem, const char* function, int line)
{
    if (holds)
        return;
    // The exception's own message leaves its description out.
    LOG(ERROR) << problem;
    throw SKCV_Exception(kLaserExtractError, problem, function, "innerfile", line);
}

} // namespace skcv
