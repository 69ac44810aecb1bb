#include "skcv_scan/handwriting/SegmentationNet.h"

#include <algorithm>

namespace skcv {
namespace {

constexpr int kLargestTilePx = 1024;
/// A tile's scores are not used this near to a cut, where the network lacks the surroundings.
constexpr int kTileMarginPx = 96;
constexpr double kMidGrey = 127.5;

/// A stretch of one side of the page: what the network is shown, and the part of it whose scores are kept.
struct Span {
    cv::Range shown;
    cv::Range kept;
};

int divide_up(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

/// All are shown equally long, because the network sets itself up anew whenever its input changes size.
std::vector<Span> split_side(int length)
{
    constexpr int kStep = SegmentationNet::kSideStep;
    if (length <= kLargestTilePx)
        return {{{0, length}, {0, length}}};
    const int inner = length - 2 * kTileMarginPx;
    const int count = divide_up(inner, kLargestTilePx - 2 * kTileMarginPx);
    const int stride = divide_up(inner, count * kStep) * kStep;
    const int shown = stride + 2 * kTileMarginPx;

    std::vector<Span> spans;
    for (int kept_from = 0; kept_from < length; kept_from = spans.back().kept.end) {
        const int start = std::clamp(kept_from - kTileMarginPx, 0, length - shown);
        const int end = start + shown;
        spans.push_back({{start, end}, {kept_from, end == length ? length : end - kTileMarginPx}});
    }
    return spans;
}

cv::Range scaled(cv::Range range, int numerator, int denominator)
{
    return {range.start * numerator / denominator, range.end * numerator / denominator};
}

} // namespace

SegmentationNet::SegmentationNet(Bytes layers, const Bytes& weights)
{
    layers.insert(layers.end(), weights.begin(), weights.end());
    net = cv::dnn::readNetFromONNX(layers);
}

cv::Mat3f SegmentationNet::scores(const cv::Mat& rgb)
{
    cv::Mat3f page;
    for (const Span& rows : split_side(rgb.rows)) {
        for (const Span& cols : split_side(rgb.cols)) {
            const cv::Mat3f tile = tile_scores(rgb(rows.shown, cols.shown));
            const auto score_rows = [&](cv::Range range) { return scaled(range, tile.rows, rows.shown.size()); };
            const auto score_cols = [&](cv::Range range) { return scaled(range, tile.cols, cols.shown.size()); };
            page.create(score_rows({0, rgb.rows}).end, score_cols({0, rgb.cols}).end);
            tile(score_rows(rows.kept - rows.shown.start), score_cols(cols.kept - cols.shown.start))
                .copyTo(page(score_rows(rows.kept), score_cols(cols.kept)));
        }
    }
    return page;
}

cv::Mat3f SegmentationNet::tile_scores(const cv::Mat& rgb)
{
    net.setInput(cv::dnn::blobFromImage(rgb, 1 / kMidGrey, {}, cv::Scalar::all(kMidGrey)));
    std::vector<cv::Mat> images;
    cv::dnn::imagesFromBlob(net.forward(), images);
    CV_Assert(images.size() == 1 && images[0].type() == CV_32FC3);
    return images[0];
}

} // namespace skcv
