#include "skcv_scan/handwriting/erase_handwriting.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"
#include "skcv_scan/base/parallel.h"
#include "skcv_scan/handwriting/SegmentationNet.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <mutex>
#include <optional>

namespace skcv {
namespace {

constexpr int kLongestShortSide = 2048;
const cv::Vec3b kWhite(255, 255, 255);

std::recursive_mutex net_mutex;
std::optional<SegmentationNet> handwriting_net;

bool is_handwriting(const cv::Vec3f& scores)
{
    return scores[1] >= scores[0] && scores[1] >= scores[2];
}

/// The cipher does not notice damage, and damaged weights still parse. They give wild scores, which would erase print.
void check_scores_are_sane(SegmentationNet& net)
{
    constexpr double kWildScore = 1e4;
    cv::Mat3b probe(2 * SegmentationNet::kSideStep, 2 * SegmentationNet::kSideStep);
    cv::RNG().fill(probe, cv::RNG::UNIFORM, 0, 256);
    cv::checkRange(net.scores(probe), false, nullptr, -kWildScore, kWildScore);
}

cv::Mat3f score_page(const cv::Mat& page)
{
    cv::Mat work;
    cv::resize(page, work, handwriting_working_size(page.size()));
    cv::cvtColor(work, work, cv::COLOR_BGR2RGB);
    const std::lock_guard lock(net_mutex);
    return handwriting_net->scores(work);
}

/// Row `y` of `scores` resized bilinearly to `size`. All rows at once would take 570 MB for the largest pages.
cv::Mat3f resized_row(const cv::Mat3f& scores, cv::Size size, int y)
{
    const double source = std::clamp((y + 0.5) * scores.rows / size.height - 0.5, 0.0, scores.rows - 1.0);
    const int above = int(source);
    const int below = std::min(above + 1, scores.rows - 1);
    cv::Mat blend, row;
    cv::addWeighted(scores.row(above), 1 - (source - above), scores.row(below), source - above, 0, blend);
    cv::resize(blend, row, {size.width, 1});
    return row;
}

cv::Mat with_handwriting_white(const cv::Mat& page, const cv::Mat3f& scores)
{
    cv::Mat3b painted = page.clone();
    parallel_for_each(painted.rows, [&](int y) {
        const cv::Mat3f row = resized_row(scores, painted.size(), y);
        for (int x = 0; x < painted.cols; ++x) {
            if (is_handwriting(row(0, x)))
                painted(y, x) = kWhite;
        }
    });
    return painted;
}

} // namespace

void erase_handwriting(cv::Mat& in, cv::Mat& out, bool preprocess)
{
    CV_CheckTypeEQ(in.type(), CV_8UC3, "the page must be 8-bit BGR");
    if (const std::lock_guard lock(net_mutex); !handwriting_net)
        load_handwriting_net();
    if (preprocess)
        handwriting_preprocess(in);
    out = with_handwriting_white(in, score_page(in));
}

void load_handwriting_net()
{
    const std::string& layers_path = model_path(ModelSlot::Handwriting1);
    const std::string& weights_path = model_path(ModelSlot::Handwriting2);
    try {
        SegmentationNet net(read_model_file(layers_path), read_model_file(weights_path));
        check_scores_are_sane(net);
        const std::lock_guard lock(net_mutex);
        handwriting_net = std::move(net);
    } catch (const cv::Exception& error) {
        // A load refused memory is no damage of the files, and a try with more memory loads them.
        const int code = error.code == cv::Error::StsNoMem ? cv::Error::StsNoMem : cv::Error::StsParseError;
        throw SKCV_Exception(code, error.err, "load_handwriting_net", layers_path + " or " + weights_path, 0);
    }
}

void handwriting_preprocess(cv::Mat& img)
{
    cv::Mat lab, lightness, light;
    cv::cvtColor(img, lab, cv::COLOR_BGR2Lab);
    cv::extractChannel(lab, lightness, 0);
    cv::threshold(lightness, light, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    img.setTo(kWhite, light);
}

cv::Size handwriting_working_size(cv::Size page)
{
    const float shorter = float(std::min(page.width, page.height));
    const auto working_side = [&](int side) {
        const int limited = shorter > kLongestShortSide ? int(float(side) / shorter * kLongestShortSide) : side;
        return int(cv::alignSize(limited, SegmentationNet::kSideStep));
    };
    return {working_side(page.width), working_side(page.height)};
}

} // namespace skcv
