#include "skcv_scan/dewarp/LaserExtractorV2.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/parallel.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/dewarp/cr_difference.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/dewarp/mask_kernels.h"
#include "skcv_scan/dewarp/work_frame.h"

#include <opencv2/imgproc.hpp>

namespace skcv {

bool laser_mask_use_umat = false;

namespace {

constexpr const char* kMaskFunction = "get_global_local_laser_mask";
constexpr const char* kMaskFile = "laser_extarct_v2.sourcefile";

constexpr int kToleratedShiftPx = 2;
constexpr int kLocalBlockPx = 33;
constexpr int kMedianAperturePx = 5;
constexpr int kDifferenceFloor = 30;
constexpr int kUnclosedDifferenceFloor = 40;

void prepare_frames(cv::Mat& image, cv::Mat& laser, bool use_blur, float scale)
{
    const cv::Size size(static_cast<int>(static_cast<float>(laser.cols) * scale),
                        static_cast<int>(static_cast<float>(laser.rows) * scale));
    for (cv::Mat* frame : {&image, &laser}) {
        *frame = at_size(*frame, size);
        if (use_blur) {
            // In bands on the library's threads: beside the finger repair's, OpenCV's own loop ran on this one.
            *frame = in_row_bands(*frame, 1, [](const cv::Mat& band) {
                cv::Mat blurred;
                cv::blur(band, blurred, {3, 3});
                return blurred;
            });
        }
    }
}

cv::Mat closing_kernel(float scale)
{
    const int size = scale > 0.8 ? 7 : 5;
    return cv::getStructuringElement(cv::MORPH_ELLIPSE, {size, size});
}

cv::Mat above_local_mean(const cv::Mat& difference)
{
    cv::Mat mask;
    cv::adaptiveThreshold(difference, mask, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY, kLocalBlockPx, 0);
    return mask;
}

cv::Mat median(const cv::Mat& mask)
{
    cv::Mat smoothed;
    cv::medianBlur(mask, smoothed, kMedianAperturePx);
    return smoothed;
}

/// Closes `difference` in place, which bridges print that crosses a line, and returns the local mask.
cv::Mat close_and_threshold(cv::Mat& difference, float scale, int floor)
{
    cv::morphologyEx(difference, difference, cv::MORPH_CLOSE, closing_kernel(scale));
    // Only pixels above the floor can be kept, and they lie in a few bands of rows about the lines: the local mean
    // and the median are worked out there alone.
    const cv::Mat candidates = difference > floor;
    const cv::Mat kept = in_rows_near(difference, candidates, kLocalBlockPx / 2, above_local_mean) & candidates;
    return in_rows_near(kept, kept, kMedianAperturePx / 2, median);
}

cv::Mat strong_part(const cv::Mat& local, const cv::Mat& difference)
{
    cv::Mat strong;
    cv::threshold(difference, strong, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    strong &= local;
    return strong;
}

cv::Mat red_difference(const cv::Mat& image, const cv::Mat& laser)
{
    trace(3, kMaskFunction, 588, "__diff_in_..._v2 before");
    cv::Mat difference;
    // The parameter's name reads the other way round: setting it gives up the tolerance.
    if (cfg::read_param("_using_unalign_laser_ext_b_", false))
        __diff_in_cr_channel_v2(image, laser, difference);
    else
        __diff_in_cr_channel_v2_unalign(image, laser, difference, kToleratedShiftPx);
    trace(3, kMaskFunction, 611, "__diff_in_..._v2 after");
    return difference;
}

} // namespace

void LaserExtractorV2::get_global_local_laser_mask(cv::Mat& image, cv::Mat& laser, cv::Mat& local,
                                                   cv::Mat& global) const
{
    run_entry_point({kMaskFunction, kMaskFile, 660}, [&] {
        trace(4, kMaskFunction, 568);
        prepare_frames(image, laser, use_blur, resize_scale);
        cv::Mat difference = red_difference(image, laser);
        cv::Mat candidates = close_and_threshold(difference, resize_scale,
                                                 cfg::read_param("_laser_ext_localmask_min_v_", kDifferenceFloor));
        global = strong_part(candidates, difference);
        extend_mask(candidates, global, local);

        // The first sub-iteration only turns 255 into 1, so peeling starts with the second, from above.
        thinningIteration(local, 0);
        thinningIteration(local, 1);
        zhang_suen_thinning(local);
        col_thin(local);
        global &= local;
    });
}

void LaserExtractorV2::get_global_local_laser_mask_umat(cv::Mat& image, cv::Mat& laser, cv::Mat& local,
                                                        cv::Mat& global) const
{
    run_entry_point({kMaskFunction, kMaskFile, 709}, [&] {
        prepare_frames(image, laser, use_blur, resize_scale);
        cv::Mat difference;
        __diff_in_cr_channel_v2(image, laser, difference);
        const cv::Mat kernel = closing_kernel(resize_scale);
        cv::Mat closed;
        cv::morphologyEx(difference.getUMat(cv::ACCESS_FAST), closed, cv::MORPH_CLOSE, kernel.getUMat(cv::ACCESS_FAST));

        cv::Mat candidates;
        cv::medianBlur(above_local_mean(closed), candidates, kMedianAperturePx);
        candidates &= difference > kUnclosedDifferenceFloor;
        global = strong_part(candidates, difference);
        extend_mask(candidates, global, local);
        col_thin(local);
        global &= local;
    });
}

void LaserExtractorV2::extend_mask(cv::Mat& local, const cv::Mat& global, cv::Mat& extended) const
{
    trace(4, "extend_mask", 489);
    grow_mask_from_seeds(global, local, min_region_size, extended);
    trace(4, "extend_mask", 556);
}

void get_local_laser_mask(cv::Mat& image, cv::Mat& laser, cv::Mat& local, bool use_blur, float scale)
{
    prepare_frames(image, laser, use_blur, scale);
    cv::Mat difference;
    __diff_in_cr_channel_v2(image, laser, difference);
    local = close_and_threshold(difference, scale, kDifferenceFloor);
}

} // namespace skcv
