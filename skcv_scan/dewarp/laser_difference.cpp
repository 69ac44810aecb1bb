#include "skcv_scan/dewarp/laser_difference.h"

#include "skcv_scan/dewarp/cr_difference.h"
#include "skcv_scan/dewarp/mask_kernels.h"
#include "skcv_scan/dewarp/work_frame.h"

#include <opencv2/imgproc.hpp>

#include <array>

namespace skcv {
namespace {

constexpr int kToleratedShiftPx = 2;
constexpr int kBandMarginRows = 50;

/// Read as RGB, a BGR picture has its red difference in the place of Cb.
cv::Mat redness(const cv::Mat& bgr)
{
    cv::Mat converted;
    cv::cvtColor(bgr, converted, cv::COLOR_RGB2YCrCb);
    cv::Mat plane;
    cv::extractChannel(converted, plane, 2);
    return plane;
}

cv::Mat closed(const cv::Mat& plane, cv::MorphShapes shape, int size)
{
    cv::Mat result;
    cv::morphologyEx(plane, result, cv::MORPH_CLOSE, cv::getStructuringElement(shape, {size, size}));
    return result;
}

cv::Mat page_mask(const cv::Mat& laser)
{
    cv::Mat grey;
    cv::cvtColor(laser, grey, cv::COLOR_RGB2GRAY);
    cv::threshold(grey, grey, 0, 1, cv::THRESH_BINARY | cv::THRESH_OTSU);
    return closed(grey, cv::MORPH_ELLIPSE, 15);
}

cv::Range rows_around(const cv::Mat& mask)
{
    const cv::Rect box = cv::boundingRect(mask);
    const int bottom = box.empty() ? -1 : box.br().y - 1;
    return {std::max(box.y - kBandMarginRows, 0), std::min(bottom + kBandMarginRows, mask.rows - 1)};
}

} // namespace

void binarize_laser_difference(const cv::Mat& image, const cv::Mat& laser, cv::Mat& confirmed, cv::Mat& thinned)
{
    const cv::Mat laser_work = at_work_size(laser);
    const cv::Mat difference =
        closed(excess_over_neighbourhood(redness(laser_work), redness(at_work_size(image)), kToleratedShiftPx),
               cv::MORPH_CROSS, 11);
    const cv::Mat strong =
        closed(difference > otsu_threshold_in_mask(difference, page_mask(laser_work)), cv::MORPH_ELLIPSE, 7);

    cv::Mat local;
    cv::adaptiveThreshold(difference, local, 1, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY, 33, 0);
    cv::medianBlur(local, local, 5);
    const cv::Range band = rows_around(strong);
    local.rowRange(0, band.start).setTo(0);
    local.rowRange(band.end, local.rows).setTo(0);

    zhang_suen_thinning(local);
    thinned = local;
    confirmed = cv::Mat(local & strong);
}

int otsu_threshold_in_mask(const cv::Mat& image, const cv::Mat& mask)
{
    CV_Assert(image.type() == CV_8UC1 && image.size() == mask.size());
    std::array<double, 256> histogram{};
    double count = 0;
    double sum = 0;
    for (const cv::Point pixel : set_pixels(mask)) {
        const uchar value = image.at<uchar>(pixel);
        ++histogram[value];
        ++count;
        sum += value;
    }

    int best = 1;
    double best_score = 0;
    double count_below = 0;
    double sum_below = 0;
    for (int level = 1; level < std::ssize(histogram); ++level) {
        count_below += histogram[level - 1];
        sum_below += histogram[level - 1] * (level - 1);
        if (count_below == 0 || count_below == count)
            continue;
        const double share = count_below / count;
        const double gap = sum_below / count_below - (sum - sum_below) / (count - count_below);
        if (const double score = share * (1 - share) * gap * gap; score > best_score) {
            best_score = score;
            best = level;
        }
    }
    return best;
}

} // namespace skcv
