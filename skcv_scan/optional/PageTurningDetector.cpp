#include "skcv_scan/optional/PageTurningDetector.h"

#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

#include <utility>

namespace skcv {
namespace {

constexpr int kWorkWidth = 640;
constexpr int kWorkHeight = 480;
constexpr int kChangedLevel = 30;
constexpr int kEdgeStep = 30;
constexpr int kFeatureMedianPx = 11;
constexpr int kCounterLimit = 10000;
constexpr double kDarkMean = 40;

int incremented(int counter, int needed)
{
    return counter >= kCounterLimit ? needed + 1 : counter + 1;
}

cv::Range central(int extent)
{
    const auto length = static_cast<float>(extent);
    return {static_cast<int>(0.1f * length), static_cast<int>(0.9f * length)};
}

/// The share of the columns (`step` down) or rows (`step` to the right) of `area` with an edge across that step.
double share_with_edge(const cv::Mat& grey, const cv::Rect& area, cv::Point step)
{
    cv::Mat differences;
    cv::absdiff(grey(area + step), grey(area), differences);
    cv::Mat strongest;
    cv::reduce(differences, strongest, step.x, cv::REDUCE_MAX);
    return cv::countNonZero(strongest >= kEdgeStep) / static_cast<double>(strongest.total());
}

/// Resizing treats each colour alike, so the grey of a frame read in its own order is that of its blue-first form.
cv::ColorConversionCodes grey_of(FrameColours colours)
{
    return colours == FrameColours::RedFirst ? cv::COLOR_RGB2GRAY : cv::COLOR_BGR2GRAY;
}

} // namespace

void PageTurningDetector::init(const cv::Mat& frame, double sample, FrameColours colours)
{
    prepare_frame(frame, reference, colours);
    moving_count = 0;
    still_count = 0;
    history.assign(history_length, sample);
    sample_rise = false;
    suppress_next = false;
}

bool PageTurningDetector::detect(const cv::Mat& frame, double sample, FrameColours colours) noexcept
try {
    if (reference.empty())
        return false;
    follow_sample(sample);
    cv::Mat prepared;
    prepare_frame(frame, prepared, colours);
    count(classify_motion(prepared));
    reference = prepared;
    return completes_turn(frame, colours);
} catch (const std::exception& error) {
    LOG(WARNING) << "page-turn detection skipped a frame: " << error.what();
    return false;
}

void PageTurningDetector::prepare_frame(const cv::Mat& frame, cv::Mat& prepared, FrameColours colours)
{
    cv::Mat small;
    cv::resize(frame, small, {kWorkWidth, kWorkHeight});
    cv::Mat grey;
    cv::cvtColor(small, grey, grey_of(colours));
    cv::blur(grey, prepared, {3, 3});
}

PageTurningDetector::Motion PageTurningDetector::classify_motion(const cv::Mat& prepared) const
{
    cv::Mat difference;
    cv::absdiff(prepared, reference, difference);
    const int changed = cv::countNonZero(difference > kChangedLevel);
    if (changed >= motion_threshold)
        return Motion::Moving;
    return changed <= still_threshold ? Motion::Still : Motion::Undecided;
}

bool PageTurningDetector::is_featureless(const cv::Mat& frame, FrameColours colours) const
{
    cv::Mat grey;
    cv::cvtColor(frame, grey, grey_of(colours));
    const float scale = kWorkWidth / static_cast<float>(std::max(grey.rows, grey.cols));
    cv::resize(grey, grey, {}, scale, scale);
    cv::medianBlur(grey, grey, kFeatureMedianPx);

    const cv::Range columns = central(grey.cols);
    const cv::Range rows = central(grey.rows);
    const cv::Rect area(columns.start, rows.start, columns.size(), rows.size());
    return share_with_edge(grey, area, {0, 1}) <= edge_fraction && share_with_edge(grey, area, {1, 0}) <= edge_fraction;
}

bool PageTurningDetector::is_dark_flat(const cv::Mat& frame) const
{
    cv::Mat grey;
    cv::cvtColor(frame, grey, cv::COLOR_RGB2GRAY);
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(grey, mean, deviation);
    return mean[0] < kDarkMean && deviation[0] < dark_std_limit;
}

void PageTurningDetector::follow_sample(double sample)
{
    history.push_back(sample);
    history.erase(history.begin());
    const double rise = sample - history.at(0);
    if (rise >= history_jump)
        sample_rise = suppress_next = true;
    else if (rise <= -history_jump)
        sample_rise = false;
}

void PageTurningDetector::count(Motion motion)
{
    if (motion == Motion::Moving) {
        moving_count = incremented(moving_count, moving_needed);
        still_count = 0;
    } else if (motion == Motion::Still) {
        still_count = incremented(still_count, still_needed);
    }
}

bool PageTurningDetector::completes_turn(const cv::Mat& frame, FrameColours colours)
{
    if (still_count < still_needed)
        return false;
    if (std::exchange(moving_count, 0) < moving_needed) {
        if (sample_rise)
            suppress_next = false;
        return false;
    }
    still_count = 0;
    if (is_featureless(frame, colours))
        return false;
    const bool swallowed = sample_rise && std::exchange(suppress_next, false);
    return !swallowed;
}

} // namespace skcv
