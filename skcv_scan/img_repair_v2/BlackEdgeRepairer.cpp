#include "skcv_scan/img_repair_v2/BlackEdgeRepairer.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/parallel.h"
#include "skcv_scan/img_repair_v2/border_regions.h"
#include "skcv_scan/img_repair_v2/ring_growth.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

// Mean grey values.
constexpr double kMinRepairableMean = 100;
constexpr double kTrimmableBorderMean = 150;
constexpr double kBrightBorderMean = 190;

constexpr int kBlackLineLevel = 30;
constexpr int kHighDarkThreshold = 70;
constexpr int kLowDarkThreshold = 50;
constexpr int kMinSidePx = 10;
constexpr int kSeamElementPx = 13;
constexpr int kCroppedFramePx = 2;
constexpr int kFillMedianPx = 5;
constexpr int kCopyBandRows = 64;

cv::Rect inset(cv::Size size, int frame_px)
{
    return {frame_px, frame_px, size.width - 2 * frame_px, size.height - 2 * frame_px};
}

/// A border strip is a tenth of the side, so anything smaller has none.
bool is_too_small(const cv::Mat& image)
{
    return std::min(image.rows, image.cols) < kMinSidePx;
}

int dark_threshold(SKCV_EdgeSensitivity sensitivity, double border_mean)
{
    const bool high = sensitivity == SKCV_EdgeSensitivity::High ||
                      (sensitivity == SKCV_EdgeSensitivity::Auto && border_mean > kBrightBorderMean);
    return high ? kHighDarkThreshold : kLowDarkThreshold;
}

cv::Mat widened_mask(const std::vector<Contour>& regions, cv::Point offset, cv::Size size, int element_px)
{
    cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
    for (const Contour& region : regions)
        fill_contour(mask, region, offset);
    cv::dilate(mask, mask, square_element(element_px));
    return mask;
}

} // namespace

int BlackEdgeRepairer::run(const cv::Mat& src, cv::Mat& dst)
{
    if (src.empty())
        return -1;
    work = src;
    kept_area = cv::Rect({}, src.size());
    if (is_too_small(work) || border_too_dark()) {
        dst = src;
        return 0;
    }
    if (border_mean > kTrimmableBorderMean)
        trim_dark_margins();
    build_page_mask();
    if (is_too_small(work) || !synthesise_background()) {
        kept_area = cv::Rect({}, src.size());
        dst = src;
        return 0;
    }
    select_kept_regions();
    compose(dst);
    return 0;
}

bool BlackEdgeRepairer::border_too_dark()
{
    cv::cvtColor(work, gray, cv::COLOR_BGR2GRAY);
    const int cols = gray.cols;
    const int rows = gray.rows;
    border_mean = 0;
    for (const cv::Rect& strip :
         {cv::Rect(0, 0, cols, rows / 10), cv::Rect(0, 0, cols / 10, rows), cv::Rect(0, rows * 9 / 10, cols, rows / 10),
          cv::Rect(cols * 9 / 10, 0, cols / 10, rows)})
        border_mean += cv::mean(gray(strip))[0] / 4;
    return border_mean < kMinRepairableMean || cv::mean(gray)[0] < kMinRepairableMean;
}

void BlackEdgeRepairer::trim_dark_margins()
{
    // Both come from the width, for all four sides.
    const int min_bright_px = 2 * gray.cols / 3;
    const int depth = std::min(gray.cols / 50, gray.rows);
    const auto dark_lines = [&](auto line_at) {
        for (int i = 0; i < depth; ++i) {
            if (cv::countNonZero(line_at(i) > kBlackLineLevel) > min_bright_px)
                return i;
        }
        return 0;
    };
    const int top = dark_lines([&](int i) { return gray.row(i); });
    const int bottom = dark_lines([&](int i) { return gray.row(gray.rows - 1 - i); });
    const int left = dark_lines([&](int i) { return gray.col(i); });
    const int right = dark_lines([&](int i) { return gray.col(gray.cols - 1 - i); });

    const cv::Rect inside(left, top, gray.cols - left - right, gray.rows - top - bottom);
    work = work(inside);
    gray = gray(inside);
    kept_area = inside;
}

void BlackEdgeRepairer::build_page_mask()
{
    cv::Mat bright_mask;
    cv::normalize(gray, bright_mask, 0, 255, cv::NORM_MINMAX);
    cv::threshold(bright_mask, bright_mask, dark_threshold(dark_level, border_mean), 1, cv::THRESH_BINARY);
    // With a border of zeros the closing clears the outermost pixels, which joins all dark areas at the border.
    cv::morphologyEx(bright_mask, bright_mask, cv::MORPH_CLOSE, square_element(3), {-1, -1}, 1, cv::BORDER_CONSTANT, 0);
    cv::floodFill(bright_mask, {0, 0}, 255);
    cv::compare(bright_mask, 255, bright_mask, cv::CMP_NE);
    page_mask = bright_mask;
}

bool BlackEdgeRepairer::synthesise_background()
{
    const cv::Size half_size = work.size() / 2;
    cv::Mat half;
    cv::resize(work, half, half_size);
    cv::Mat paper;
    cv::resize(page_mask, paper, half_size);
    cv::erode(paper, paper, square_element(5));
    if (!grow_into_unmasked(half, paper))
        return false;
    half = in_row_bands(half, kFillMedianPx / 2, [](const cv::Mat& band) {
        cv::Mat smoothed;
        cv::medianBlur(band, smoothed, kFillMedianPx);
        return smoothed;
    });
    cv::resize(half, fill_image, work.size());
    return true;
}

void BlackEdgeRepairer::select_kept_regions()
{
    // Background filling keeps no region, so it need not look for any.
    const cv::Rect inside = inset(page_mask.size(), 1);
    if (!fill_background)
        keep_mask = widened_mask(border_regions_to_keep(~page_mask(inside)), inside.tl(), work.size(), kSeamElementPx);
    // The page gives up its own rim, where it is already darkening towards the desk.
    cv::erode(page_mask, page_mask, square_element(kSeamElementPx));
}

void BlackEdgeRepairer::select_kept_regions_simple(float width_fraction, float aspect_limit)
{
    constexpr int kFramePx = 5;
    constexpr int kElementPx = 7;
    const cv::Rect inside = inset(page_mask.size(), kFramePx);
    keep_mask = widened_mask(border_regions_to_keep_simple(~page_mask(inside), {width_fraction, aspect_limit}),
                             inside.tl(), work.size(), kElementPx);
    cv::erode(page_mask, page_mask, square_element(kElementPx));
}

void BlackEdgeRepairer::compose(cv::Mat& dst)
{
    if (fill_background)
        cv::erode(page_mask, page_mask, square_element(kSeamElementPx));
    else
        page_mask |= keep_mask;
    parallel_for_each((work.rows + kCopyBandRows - 1) / kCopyBandRows, [&](int band) {
        const cv::Range rows(band * kCopyBandRows, std::min((band + 1) * kCopyBandRows, work.rows));
        cv::Mat target = fill_image.rowRange(rows);
        work.rowRange(rows).copyTo(target, page_mask.rowRange(rows));
    });
    const cv::Rect inside = inset(fill_image.size(), kCroppedFramePx);
    dst = fill_image(inside);
    kept_area = inside + kept_area.tl();
}

int black_edge_repair(const cv::Mat& src, cv::Mat& dst, SKCV_EdgeSensitivity sensitivity)
{
    return run_entry_point({"black_edge_repair", "black_edge_repair.sourcefile", 838}, [&] {
        check_image(src, "black_edge_repair", 832);
        BlackEdgeRepairer repairer;
        repairer.dark_level = sensitivity;
        return repairer.run(src, dst);
    });
}

} // namespace skcv
