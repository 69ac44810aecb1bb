#include "skcv_scan/color_filter/CoverFilters.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"

#include <glog/logging.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace skcv {
namespace {

// Both filters report under the cover filter's name, each with its own lines: the input checks' and the last resort's.
constexpr const char* kFunctionTag = " KRT_ORG_CoverFilter::run";
constexpr int kCoverCheckLine = 16;
constexpr EntryPoint kCoverEntry{kFunctionTag, kOtherFilterFileTag, 20};
constexpr int kRemoveLightCheckLine = 18;
constexpr EntryPoint kRemoveLightEntry{kFunctionTag, kOtherFilterFileTag, 23};

/// The first value at which the count of the values up to it reaches `share` of `total`.
int value_at_share(const cv::Mat1f& hist, int total, double share)
{
    const auto wanted = static_cast<int>(total * share);
    double running = 0;
    for (int value = 0; value < hist.rows; ++value) {
        running += hist(value);
        if (running >= wanted)
            return value;
    }
    return hist.rows - 1;
}

} // namespace

int cover_value_levels(const cv::Mat& src, cv::Mat& dst)
{
    constexpr int kDarkestCounted = 30;
    constexpr int kHighestBlack = 38;
    constexpr float kGamma = 0.6f;
    constexpr float kGammaScale = 9.17521f; // 255^(1 - gamma): 255 stays 255.
    cv::Mat hsv;
    cv::cvtColor(src, hsv, cv::COLOR_RGB2HSV);
    std::vector<cv::Mat> planes;
    cv::split(hsv, planes);
    cv::Mat& value = planes[2];

    const cv::Mat counted = value > kDarkestCounted;
    cv::Mat1f hist;
    const int channels[] = {0};
    const int bins[] = {256};
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    cv::calcHist(&value, 1, channels, counted, hist, 1, bins, ranges);
    const auto total = static_cast<int>(cv::sum(hist)[0]);
    const int low = std::min(value_at_share(hist, total, 0.01), kHighestBlack);
    const int high = value_at_share(hist, total, 0.95);

    cv::Mat1b table(1, 256);
    for (int v = 0; v < 256; ++v) {
        float x = 255;
        if (v <= low)
            x = 0;
        else if (v < high)
            x = static_cast<float>(v - low) / static_cast<float>(high - low) * 255;
        table(v) = cv::saturate_cast<uchar>(std::trunc(static_cast<double>(std::pow(x, kGamma)) * kGammaScale));
    }
    cv::LUT(value, table, value);
    cv::merge(planes, hsv);
    cv::cvtColor(hsv, dst, cv::COLOR_HSV2RGB);
    return 0;
}

int remove_light_by_template(const cv::Mat& src, cv::Mat& dst, const char* template_path)
{
    constexpr float kTemplateShare = 0.7f;
    constexpr float kDarkest = 20;
    cv::Mat light = is_regular_model_file(template_path) ? cv::imread(template_path, cv::IMREAD_GRAYSCALE) : cv::Mat();
    if (light.empty()) {
        LOG(ERROR) << "avg_light.m model not found!";
        // The file stands where OpenCV's error names its source, so that the library's message names it, as it names
        // every other model file that is missing or damaged.
        throw cv::Exception(cv::Error::StsAssert,
                            std::string("the light template ") + template_path + " cannot be read",
                            "remove_light_by_template", template_path, 0);
    }
    cv::Mat lab;
    cv::cvtColor(src, lab, cv::COLOR_BGR2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    cv::resize(light, light, src.size(), 0, 0, cv::INTER_LINEAR);

    // L - 0.7 x (T - mean of T): the mean lightness stays. In 8 bits, where a float copy of a page would take 64 MB.
    cv::Mat& lightness = planes[0];
    const cv::Mat dark = lightness < kDarkest;
    const double template_mean = cv::mean(light)[0];
    cv::addWeighted(lightness, 1, light, -kTemplateShare, kTemplateShare * template_mean, lightness, CV_8U);
    lightness.setTo(0, dark);
    cv::merge(planes, lab);
    cv::cvtColor(lab, dst, cv::COLOR_Lab2BGR);
    return 0;
}

void KRT_ORG_CoverFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    run_entry_point(kCoverEntry, [&] {
        check_image(src, "run", kCoverCheckLine);
        cv::Mat out;
        cover_value_levels(src, out);
        dst = out;
    });
}

void KRT_ORG_RemoveLightFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    run_entry_point(kRemoveLightEntry, [&] {
        check_image(src, "run", kRemoveLightCheckLine);
        cv::Mat out;
        remove_light_by_template(src, out, model_path(ModelSlot::LightTemplate).c_str());
        dst = out;
    });
}

} // namespace skcv
