#include "skcv_scan/color_filter/RvxFilters.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/color_filter/memory_ladder.h"
#include "skcv_scan/nimbo_rvx/rvx_module.h"

namespace skcv {
namespace {

constexpr std::array kNetworkRetryRatios{1.0, 0.5, 0.2};

void start_gpu_if_asked()
{
    if (cfg::read_param("_rvx_use_gpu_b_", true))
        rvx_gpu_start();
}

/// Until the library has the network's weights, its mode is refused whatever the page.
void check_available(rvx::EnhanceNet::Kind kind, int mode, const char* function)
{
    if (!rvx_available(kind))
        throw SKCV_Exception(cv::Error::StsNotImplemented, "colour mode " + std::to_string(mode) + " is not available",
                             function, kOtherFilterFileTag, 30);
}

void check_result(const cv::Mat& out, const char* function)
{
    if (out.empty())
        throw SKCV_Exception(cv::Error::StsError, "the network gave nothing", function, kOtherFilterFileTag, 60);
}

} // namespace

void RVX_AUTO_Filter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    check_image(src, "run", 34);
    check_available(rvx::EnhanceNet::Kind::Colour, 18, "RVX_AUTO_Filter::run");
    run_entry_point({"RVX_AUTO_Filter::run", kOtherFilterFileTag, 78}, [&] {
        cv::Mat img = src.clone();
        if (img.cols >= kRvxSmallestSide && img.rows >= kRvxSmallestSide)
            rvx_crop_to_multiple_of_4(img);
        start_gpu_if_asked();
        rvx_auto_init();
        const auto pass = [](const cv::Mat& page) {
            cv::Mat working = page;
            cv::Mat out;
            rvx_auto_process(working, out);
            check_result(out, "RVX_AUTO_Filter::run");
            return out;
        };
        dst = run_with_memory_ladder("RVX_AUTO_Filter", img, pass, kNetworkRetryRatios);
    });
}

void RVX_BW_Filter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    check_available(rvx::EnhanceNet::Kind::BlackWhite, 21, "RVX_BW_Filter::run");
    run_entry_point({"RVX_BW_Filter::run", kOtherFilterFileTag, 96}, [&] {
        start_gpu_if_asked();
        rvx_bw_init();
        rvx_bw_process(src, dst);
        check_result(dst, "RVX_BW_Filter::run");
    });
}

} // namespace skcv
