#include "skcv_scan/raw_skin/FingerRemoveRawSkin.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/base/rects.h"
#include "skcv_scan/img_repair_v2/column_fill.h"
#include "skcv_scan/raw_skin/gb_cut.h"

#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <functional>
#include <mutex>

namespace skcv {
namespace {

constexpr int kReduction = 8;
constexpr float kMinHandScore = 0.2f;
constexpr float kMaxHandOverlap = 0.5f;
constexpr std::size_t kMaxHands = 2;
constexpr int kCutIterations = 3;
constexpr float kBoxGrowth = 1.2f;
constexpr double kMinSkinAreaSmall = 400;
const cv::Size kSeedGrowthSmall(7, 7);
const cv::Size kSpeckSmall(5, 5);
const cv::Size kMaskGrowthSmall(7, 13);

std::mutex network_mutex;

/// One chroma channel in the skin model of Hsu, Abdel-Mottaleb and Jain. The cluster of skin colours narrows and
/// shifts towards black and white; `at_middle_luma` undoes that.
struct SkinChroma {
    float centre, width;
    float dark_shift, dark_width, dark_widening;
    float light_shift, light_width, light_widening;
    float lowest, highest;

    [[nodiscard]] float at_middle_luma(float chroma, float luma) const
    {
        if (luma < 125)
            return rescaled(chroma, centre + (125 - luma) * dark_shift / 109,
                            dark_width + (luma - 16) * dark_widening / 109);
        if (luma > 188)
            return rescaled(chroma, centre + (luma - 188) * light_shift / 47,
                            light_width + (235 - luma) * light_widening / 47);
        return chroma;
    }

    [[nodiscard]] float rescaled(float chroma, float own_centre, float own_width) const
    {
        return (chroma - own_centre) * width / own_width + centre;
    }

    [[nodiscard]] bool holds(float chroma, float luma) const
    {
        const float value = at_middle_luma(chroma, luma);
        return lowest < value && value < highest;
    }
};
constexpr SkinChroma kSkinCr{.centre = 154,
                             .width = 38.76f,
                             .dark_shift = -10,
                             .dark_width = 20,
                             .dark_widening = 18.76f,
                             .light_shift = 22,
                             .light_width = 10,
                             .light_widening = 28.76f,
                             .lowest = 133,
                             .highest = 230};
constexpr SkinChroma kSkinCb{.centre = 108,
                             .width = 46.97f,
                             .dark_shift = 10,
                             .dark_width = 23,
                             .dark_widening = 23.97f,
                             .light_shift = 10,
                             .light_width = 14,
                             .light_widening = 32.97f,
                             .lowest = 77,
                             .highest = 140};
constexpr float kSkinGamma = 0.95f;

cv::Rect middle_of(const cv::Mat& image)
{
    return {int(0.1 * image.cols), int(0.1 * image.rows), int(0.8 * image.cols), int(0.8 * image.rows)};
}

cv::Mat cut_foreground(const cv::Mat& image, cv::Mat labels)
{
    cv::Mat background_model, foreground_model;
    gb_cut(image, labels, middle_of(image), background_model, foreground_model, kCutIterations, cv::GC_INIT_WITH_MASK);
    return labels == int(cv::GC_PR_FGD);
}

cv::Mat seeds_of(const std::vector<HandBox>& hands, cv::Size size)
{
    cv::Mat seeds = cv::Mat::zeros(size, CV_8UC1);
    for (const HandBox& hand : hands)
        seeds(hand.box).setTo(int(cv::GC_PR_FGD));
    cv::dilate(seeds, seeds, cv::getStructuringElement(cv::MORPH_RECT, kSeedGrowthSmall));
    return seeds;
}

std::vector<std::vector<cv::Point>> outlines_of(const cv::Mat& mask)
{
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(mask, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    return outlines;
}

/// 1 on and around the skin within the hull of the largest blob of `skin`. Empty if no blob is large enough.
cv::Mat hand_mask(cv::Mat skin)
{
    cv::morphologyEx(skin, skin, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, kSpeckSmall));
    const auto blobs = outlines_of(skin);
    const auto largest = std::ranges::max_element(blobs, {}, [](const auto& blob) { return cv::contourArea(blob); });
    if (largest == blobs.end() || cv::contourArea(*largest) < kMinSkinAreaSmall)
        return {};

    std::vector<cv::Point> hull;
    cv::convexHull(*largest, hull, true);
    cv::Mat mask = cv::Mat::zeros(skin.size(), CV_8UC1);
    cv::fillConvexPoly(mask, hull, 1);
    mask &= skin;
    cv::dilate(mask, mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, kMaskGrowthSmall));
    return mask;
}

} // namespace

FingerRemoveRawSkin::~FingerRemoveRawSkin()
{
    if (cfg::read_param("_model_always_reload_", false)) {
        const std::lock_guard lock(network_mutex);
        release_model(model_key);
    }
}

void FingerRemoveRawSkin::run(cv::Mat& image, cv::Mat& result)
{
    run_entry_point({"FingerRemoveRawSkin::run", "finger.sourcefile", 354}, [&] {
        cv::Mat mask;
        if (process(image, mask) > 0)
            fill_regions(image, result, mask);
        else
            result = image;
    });
}

int FingerRemoveRawSkin::process(const cv::Mat& image, cv::Mat& mask)
{
    cv::Mat small;
    cv::resize(image, small, image.size() / kReduction);

    std::vector<HandBox> hands = find_hands(small);
    if (hands.empty())
        return 0;

    cv::Mat foreground;
    segment_hands(small, seeds_of(hands, small.size()), foreground);
    // Every hand seeds the cut; only the surest are repaired.
    std::ranges::stable_sort(hands, std::ranges::greater{}, &HandBox::score);
    hands.resize(std::min(hands.size(), kMaxHands));

    cv::Mat small_mask = cv::Mat::zeros(small.size(), CV_8UC1);
    for (const HandBox& hand : hands) {
        const cv::Rect area = scale_rect_in_image(small, hand.box, kBoxGrowth, kBoxGrowth);
        if (area.empty())
            continue;
        cv::Mat skin;
        skin_color_mask(small(area), skin);
        // Joined, not written over: the second hand's box would otherwise wipe the first hand's fingers wherever
        // the two boxes overlap, and leave them on the page.
        if (const cv::Mat found = hand_mask(foreground(area) & skin); !found.empty())
            small_mask(area) |= found;
    }
    cv::resize(small_mask, mask, image.size());
    return int(hands.size());
}

int FingerRemoveRawSkin::load_hand_model(cv::dnn::Net& net)
{
    model_key = "_hand_detect_model_";
    while (!get_model(model_key, net))
        register_model_maybe(model_key, model_path(ModelSlot::HandDetection),
                             model_path(ModelSlot::HandDetectionConfig));
    return 0;
}

std::vector<HandBox> FingerRemoveRawSkin::find_hands(const cv::Mat& small)
{
    const std::lock_guard lock(network_mutex);
    cv::dnn::Net net;
    load_hand_model(net);
    std::vector<HandBox> hands;
    try {
        detect_hands(small, net, hands, kMinHandScore, kMaxHandOverlap);
    } catch (const cv::Exception&) {
        // A damaged file may parse and yet not run. The next call is to read it again.
        release_model(model_key);
        throw;
    }
    return hands;
}

void FingerRemoveRawSkin::segment_hands(const cv::Mat& image, const cv::Mat& seeds, cv::Mat& foreground)
{
    try {
        cv::Mat labels = cv::Mat::zeros(seeds.size(), seeds.type());
        foreground = cut_foreground(image, labels.setTo(int(cv::GC_PR_FGD), seeds));
    } catch (const cv::Exception& error) {
        // Refused memory, GrabCut would be refused it again; the page is to be tried with more, not made without.
        if (error.code == cv::Error::StsNoMem)
            throw;
        LOG(INFO) << error.what();
        segment_center(image, seeds, foreground);
    }
}

void FingerRemoveRawSkin::segment_center(const cv::Mat& image, const cv::Mat& seeds, cv::Mat& foreground)
{
    try {
        cv::Mat labels(seeds.size(), seeds.type(), cv::Scalar(cv::GC_PR_BGD));
        labels(middle_of(image)).setTo(int(cv::GC_PR_FGD));
        foreground = cut_foreground(image, labels);
    } catch (const cv::Exception& error) {
        if (error.code == cv::Error::StsNoMem)
            throw;
        LOG(INFO) << error.what();
        foreground = cv::Mat::zeros(image.size(), CV_8UC1);
    }
}

void FingerRemoveRawSkin::skin_color_mask(const cv::Mat& region, cv::Mat& mask)
{
    cv::Mat darkened;
    region.convertTo(darkened, CV_32F);
    cv::pow(darkened, kSkinGamma, darkened);
    darkened.convertTo(darkened, CV_8U);
    cv::Mat3b colours;
    cv::cvtColor(darkened, colours, cv::COLOR_BGR2YCrCb);

    cv::Mat1b skin(colours.size());
    std::transform(colours.begin(), colours.end(), skin.begin(), [](const cv::Vec3b& colour) {
        return kSkinCr.holds(colour[1], colour[0]) && kSkinCb.holds(colour[2], colour[0]) ? 255 : 0;
    });
    mask = skin;
}

int FingerRemoveRawSkin::fill_regions(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask)
{
    fill_columns_of_regions(image, result, mask);
    return 0;
}

} // namespace skcv
