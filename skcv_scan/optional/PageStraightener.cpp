#include "skcv_scan/optional/PageStraightener.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/line_detectors.h"
#include "skcv_scan/base/linear_warp.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"

#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <numeric>

namespace skcv {
namespace {

constexpr int kMaxWorkSidePx = 1200;
constexpr int kMaxSegmentLengthPx = 65535;
constexpr double kMinShareOfLongestSegment = 0.2;
constexpr size_t kMaxBlobsAllUsed = 6;
constexpr double kMaxScatterDegrees = 3;

/// In radians; positive falls to the right.
using Angles = std::vector<float>;

double to_degrees(double radians)
{
    return radians * 180 / CV_PI;
}

float mean_of(const Angles& angles)
{
    return static_cast<float>(std::accumulate(angles.begin(), angles.end(), 0.0)) / static_cast<float>(angles.size());
}

bool are_scattered(const Angles& angles)
{
    if (angles.size() < 2)
        return false;
    const double mean = mean_of(angles);
    float squares = 0;
    for (const float angle : angles)
        squares += static_cast<float>((angle - mean) * (angle - mean));
    return to_degrees(std::sqrt(squares / static_cast<double>(angles.size() - 1))) > kMaxScatterDegrees;
}

/// The angles of the longer rules and frame lines. Only those within about a third of `max_angle` count.
Angles segment_angles(const cv::Mat& small, float max_angle)
{
    cv::Mat grey = small;
    if (small.channels() > 1)
        cv::cvtColor(small, grey, cv::COLOR_BGR2GRAY);
    cv::Mat smooth;
    cv::medianBlur(grey, smooth, 3);

    struct Rule {
        float length;
        float angle;
    };
    const int min_length = std::max(small.cols / 8, 1);
    const auto slope_limit = static_cast<float>(std::tan(max_angle * CV_PI / 180) / 3);
    std::vector<Rule> rules;
    for (const cv::Vec4f& segment : detect_lines_by_length(smooth, min_length, kMaxSegmentLengthPx)) {
        const cv::Point2f run(segment[2] - segment[0], segment[3] - segment[1]);
        const double dx = std::trunc(run.x);
        const double dy = std::trunc(run.y);
        if (std::abs(dx) <= std::abs(dy) || std::abs(std::atan(dy / dx)) >= slope_limit)
            continue;
        rules.push_back({std::sqrt(run.dot(run)), static_cast<float>(std::atan(dy / dx))});
    }

    // Longest first, as the mean and the scatter then add up their angles.
    std::ranges::sort(rules, std::greater{}, &Rule::length);
    Angles angles;
    for (const Rule& rule : rules) {
        if (rule.length > kMinShareOfLongestSegment * rules.front().length)
            angles.push_back(rule.angle);
    }
    return angles;
}

/// Appends the angles of the wider half of the blobs on text lines. Returns 0 or a status of `run`.
int append_blob_angles(const cv::Mat& small, float max_angle, Angles& angles)
{
    const cv::Mat two_level = TextLineFinder::binarize(small);
    std::vector<TextBlob> blobs;
    if (TextLineFinder::extract_text_blobs(two_level, blobs) != 0)
        return PageStraightener::kBlobsFailed;
    std::vector<TextLine> lines;
    if (TextLineFinder::group_text_lines(two_level, blobs, lines) != 0)
        return PageStraightener::kGroupingFailed;
    if (lines.size() < 2 || TextLineFinder::lie_on_one_row(lines))
        return PageStraightener::kTooLittleText;

    std::vector<const TextBlob*> widest;
    for (const TextLine& line : lines) {
        for (const TextBlob& blob : line)
            widest.push_back(&blob);
    }
    std::ranges::sort(widest, std::greater{}, [](const TextBlob* blob) { return blob->rect.width; });
    if (widest.size() > kMaxBlobsAllUsed)
        widest.resize(widest.size() / 2);
    for (const TextBlob* blob : widest) {
        // Radians against degrees, so that the usual limit of 5 lets every blob through. Callers rely on that.
        if (blob->angle < max_angle)
            angles.push_back(blob->angle);
    }
    return 0;
}

int rejection_status(float angle)
{
    const auto whole_degrees = static_cast<int>(angle);
    if (whole_degrees != 0)
        return whole_degrees;
    return angle < 0 ? -1 : 1;
}

/// The tilt of a page from its small copy: 0 when it is to be corrected, else why not. `angle` is set whenever a
/// tilt was measured.
int measured_tilt(const cv::Mat& small, float max_angle, float& angle)
{
    // The rules and the text blobs are sought beside each other: each search takes some ten milliseconds of a spread's
    // page on one thread, and neither reads what the other finds.
    Angles blob_angles;
    std::future<int> blobs =
        std::async(std::launch::async, [&] { return append_blob_angles(small, max_angle, blob_angles); });
    Angles angles = segment_angles(small, max_angle);
    if (const int status = blobs.get(); status != 0)
        return status;
    angles.insert(angles.end(), blob_angles.begin(), blob_angles.end());
    if (angles.empty())
        return PageStraightener::kTooLittleText;

    angle = static_cast<float>(to_degrees(mean_of(angles)));
    if (std::abs(angle) > max_angle || are_scattered(angles))
        return rejection_status(angle);
    return 0;
}

cv::Mat turned(const cv::Mat& image, float angle, int border_flag, int fill_value)
{
    const cv::Point centre(image.cols / 2, image.rows / 2);
    cv::Mat level;
    warp_affine(image, level, cv::getRotationMatrix2D(centre, angle, 1), image.size(), cv::INTER_LINEAR,
                border_flag != 0 ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT, cv::Scalar::all(fill_value));
    return level;
}

constexpr const char* kStraightenModelKey = "_page_straighten_model_";
std::mutex network_mutex;
constexpr int kNetworkSidePx = 320;

} // namespace

void PageStraightener::preprocess(const cv::Mat& image, cv::Mat& out)
{
    constexpr int kBoxPx = 13;
    cv::Mat grey = image;
    if (image.channels() > 1)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::Mat blur;
    cv::blur(grey, blur, {kBoxPx, kBoxPx});
    cv::Mat sharp;
    cv::addWeighted(blur, 3.8f, grey, -4, 0, sharp);
    cv::dilate(sharp, out, cv::getStructuringElement(cv::MORPH_RECT, {7, 1}));
}

int PageStraightener::load_model(cv::dnn::Net& net)
{
    model_key = kStraightenModelKey;
    while (!get_model(model_key, net))
        register_model_maybe(model_key, model_path(ModelSlot::PageStraighten));
    return 0;
}

float PageStraightener::predict_angle(const cv::Mat& image)
{
    constexpr float kMostDegrees = 5;
    constexpr float kStepDegrees = 0.1f;
    constexpr std::size_t kScores = 101; // one for each tenth of a degree from 5 down to -5
    cv::Mat square;
    const int rows_short = std::max(image.cols - image.rows, 0) / 2;
    const int columns_short = std::max(image.rows - image.cols, 0) / 2;
    cv::copyMakeBorder(image, square, rows_short, rows_short, columns_short, columns_short, cv::BORDER_WRAP);
    cv::resize(square, square, {kNetworkSidePx, kNetworkSidePx}, 0, 0, cv::INTER_LINEAR);
    cv::Mat strokes;
    preprocess(square, strokes);
    const cv::Mat blob = cv::dnn::blobFromImage(strokes, 1 / 255.0f, {kNetworkSidePx, kNetworkSidePx},
                                                cv::Scalar(127.5), false, false, CV_32F);

    // The network is shared, and a run sets its input first: two at once would read each other's pages.
    const std::lock_guard lock(network_mutex);
    cv::dnn::Net net;
    load_model(net);
    net.setInput(blob);
    cv::Mat scores;
    try {
        scores = net.forward("650");
        // Damaged weights may still run, into scores that are no numbers.
        if (scores.total() != kScores || !cv::checkRange(scores))
            CV_Error(cv::Error::StsBadArg, "the network gave no score for each tenth of a degree");
    } catch (const cv::Exception& error) {
        // A damaged or wrong file may parse and yet not run. It is named, and the next call reads it again.
        release_model(model_key);
        throw SKCV_Exception(error.code, error.err, error.func, model_path(ModelSlot::PageStraighten), 0);
    }
    cv::Point best;
    cv::minMaxLoc(scores.reshape(1, 1), nullptr, nullptr, nullptr, &best);
    return kMostDegrees - kStepDegrees * static_cast<float>(best.x);
}

int PageStraightener::run(const cv::Mat& image, cv::Mat& result, float& angle, int border_flag, int fill_value,
                          float max_angle, int use_network)
{
    if (use_network != 0) {
        angle = predict_angle(image);
    } else {
        const cv::Mat small = downscale(image, kMaxWorkSidePx, kMaxWorkSidePx);
        if (const int status = measured_tilt(small, max_angle, angle); status != 0)
            return status;
    }
    // Into the pixels that `result` has when they are the page's size, so that a page that is part of a larger
    // picture is straightened where it lies.
    turned(image, angle, border_flag, fill_value).copyTo(result);
    return 0;
}

void PageStraightener::run_each(std::span<cv::Mat> pages, std::span<float> angles, std::span<int> statuses,
                                std::span<std::exception_ptr> failures, int border_flag, int fill_value,
                                float max_angle, const std::function<void(std::size_t)>& page_done)
{
    CV_Assert(angles.size() == pages.size() && statuses.size() == pages.size() && failures.size() == pages.size());
    const auto guarded = [&](std::size_t page, auto step) {
        if (failures[page] || statuses[page] != 0)
            return;
        try {
            step();
        } catch (...) {
            failures[page] = std::current_exception();
        }
    };
    // Each page is shrunk, measured and turned beside the other. The small copies and the turn run on the library's
    // loops, which OpenCV's guard against loops on two threads at once does not stop, so a page is turned as soon as
    // it is measured, while the other is still searched.
    const auto straighten = [&](std::size_t page) {
        statuses[page] = pages[page].empty() ? kEmptyImage : 0;
        failures[page] = nullptr;
        cv::Mat small;
        guarded(page, [&] { small = downscale(pages[page], kMaxWorkSidePx, kMaxWorkSidePx); });
        guarded(page, [&] { statuses[page] = measured_tilt(small, max_angle, angles[page]); });
        guarded(page, [&] { pages[page] = turned(pages[page], angles[page], border_flag, fill_value); });
        if (page_done)
            page_done(page);
    };
    std::vector<std::future<void>> others;
    for (std::size_t page = 1; page < pages.size(); ++page)
        others.push_back(std::async(std::launch::async, straighten, page));
    if (!pages.empty())
        straighten(0);
    for (std::future<void>& other : others)
        other.get();
}

float PageStraightener::get_text_line_angle(const cv::Mat& image, float max_angle)
try {
    Angles angles;
    if (append_blob_angles(downscale(image, kMaxWorkSidePx, kMaxWorkSidePx), max_angle, angles) != 0 || angles.empty())
        return 0;
    return static_cast<float>(to_degrees(mean_of(angles)));
} catch (const std::exception& error) {
    LOG(WARNING) << "text line angle not measured: " << error.what();
    return 0;
}

int straighten_page(const cv::Mat& image, cv::Mat& result, float& angle, int border_flag, int fill_value,
                    int use_network, float max_angle)
{
    if (image.empty())
        return PageStraightener::kEmptyImage;
    return PageStraightener().run(image, result, angle, border_flag, fill_value, max_angle, use_network);
}

} // namespace skcv
