#include "skcv_scan/classify/BlankPageDetector.h"

#include "skcv_scan/classify/Gabor.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>

#include <algorithm>
#include <iostream>
#include <limits>

namespace tobrask {
namespace {

const cv::Size kThumbnailSize(100, 100);
const cv::Size kSmallestLargePage(1001, 1201);
const cv::Size kStandardPage(1600, 2000);
constexpr int kMarginPx = 100;

const cv::Size kBlocks(2, 3);
constexpr double kBusyBlockDeviation = 15;
constexpr double kEvenDeviation = 5;
constexpr double kBusyDeviation = 42;
constexpr double kLightMean = 200;

bool is_large(cv::Size page)
{
    return page.width >= kSmallestLargePage.width && page.height >= kSmallestLargePage.height;
}

/// What lies inside the margins of a page that is not large, at its own size.
cv::Rect inside_margin(cv::Size page)
{
    const float left = float(kMarginPx) / float(kStandardPage.width) * float(page.width);
    const float top = float(2 * kMarginPx) / float(kStandardPage.height) * float(page.height);
    return {int(left), int(top), int(float(page.width) - left), int(float(page.height) - top)};
}

cv::Mat without_margin(const cv::Mat& grey)
{
    if (is_large(grey.size())) {
        cv::Mat standard;
        cv::resize(grey, standard, kStandardPage);
        return standard(cv::Rect(kMarginPx, kMarginPx, standard.cols - 2 * kMarginPx, standard.rows - 2 * kMarginPx));
    }
    return grey(inside_margin(grey.size()));
}

/// The last block takes the remainder.
cv::Range block_range(int index, int count, int length)
{
    return {index * (length / count), index + 1 == count ? length : (index + 1) * (length / count)};
}

double calmest_block_deviation(const cv::Mat& thumbnail)
{
    double calmest = std::numeric_limits<double>::max();
    for (int row = 0; row < kBlocks.height; ++row) {
        for (int column = 0; column < kBlocks.width; ++column) {
            cv::Scalar mean, deviation;
            cv::meanStdDev(thumbnail(block_range(row, kBlocks.height, thumbnail.rows),
                                     block_range(column, kBlocks.width, thumbnail.cols)),
                           mean, deviation);
            calmest = std::min(calmest, deviation[0]);
        }
    }
    return calmest;
}

} // namespace

int BlankPageDetector::load_model_from_text(const std::string& text)
{
    classifier = cv::Algorithm::loadFromString<cv::ml::SVM>(text);
    return 0;
}

int BlankPageDetector::detect(const cv::Mat& image) const
{
    // A picture a pixel across keeps nothing inside the margins that the rules look at: there is no page to judge.
    const bool keeps_nothing = !is_large(image.size()) && inside_margin(image.size()).empty();
    return image.empty() || keeps_nothing ? kNoImage : classify(image);
}

int BlankPageDetector::detect_file(const std::string& path) const
{
    return detect(cv::imread(path, cv::IMREAD_COLOR));
}

int BlankPageDetector::classify(const cv::Mat& image) const
{
    const cv::Mat thumbnail = thumbnail_of(image);
    if (const auto verdict = verdict_by_rules(thumbnail))
        return *verdict;
    CV_Assert(is_loaded());
    // The labels are the characters '0' and '1'.
    const float label = classifier->predict(Gabor::hog_mix_gabor_features(thumbnail));
    return static_cast<signed char>(int(label)) - '0';
}

void BlankPageDetector::print_version()
{
    std::cout << "blank page detector, version 1.0\n";
}

cv::Mat BlankPageDetector::thumbnail_of(const cv::Mat& image)
{
    cv::Mat grey, thumbnail;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::resize(without_margin(grey), thumbnail, kThumbnailSize);
    return thumbnail;
}

std::optional<int> BlankPageDetector::verdict_by_rules(const cv::Mat& thumbnail)
{
    if (calmest_block_deviation(thumbnail) > kBusyBlockDeviation)
        return kContent;
    cv::Scalar mean, deviation;
    cv::meanStdDev(thumbnail, mean, deviation);
    if (deviation[0] < kEvenDeviation)
        return kBlank;
    if (deviation[0] > kBusyDeviation && mean[0] > kLightMean)
        return kContent;
    return std::nullopt;
}

} // namespace tobrask
