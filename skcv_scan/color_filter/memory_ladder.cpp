#include "skcv_scan/color_filter/memory_ladder.h"

#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

namespace skcv {

cv::Mat run_with_memory_ladder(const char* filter_name, const cv::Mat& src,
                               const std::function<cv::Mat(const cv::Mat&)>& pass, std::span<const double> ratios)
{
    const auto attempt = [&](double ratio) {
        if (ratio == 1)
            return pass(src);
        LOG(INFO) << "[INFO] resize and redo  " << filter_name << " with ratio " << ratio;
        cv::Mat page;
        cv::resize(src, page, {static_cast<int>(src.cols * ratio), static_cast<int>(src.rows * ratio)});
        cv::resize(pass(page), page, src.size());
        return page;
    };

    for (std::size_t rung = 0;; ++rung) {
        try {
            return attempt(ratios[rung]);
        } catch (const cv::Exception& error) {
            if (error.code != cv::Error::StsNoMem || rung + 1 == ratios.size())
                throw;
        }
    }
}

} // namespace skcv
