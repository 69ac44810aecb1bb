#include "skcv_scan/color_filter/tile_contrast.h"

#include "skcv_scan/color_filter/stretch.h"

namespace skcv {
namespace {

constexpr double kMaxTileGain = 5;

void fill_tile_lut(TileLut& table, double gain, double mean)
{
    for (int value = 0; value < std::ssize(table); ++value)
        table[value] = std::clamp(static_cast<int>((value - mean) * std::sqrt(gain) + gain * mean), 0, 255);
}

} // namespace

std::vector<TileLut> build_tile_luts(const cv::Mat& in, int n)
{
    CV_Assert(in.type() == CV_8UC1 && n > 0 && n <= std::min(in.rows, in.cols));
    const double page_mean = cv::mean(in)[0];
    const cv::Size tile = in.size() / n;
    std::vector<TileLut> tables(n * n);
    for (int index = 0; index < n * n; ++index) {
        const double mean = cv::mean(in(cv::Rect({index % n * tile.width, index / n * tile.height}, tile)))[0];
        fill_tile_lut(tables[index], mean > 0 ? std::clamp(page_mean / mean, 1.0, kMaxTileGain) : kMaxTileGain, mean);
    }
    return tables;
}

cv::Mat apply_tile_luts(const cv::Mat& in, int n, const std::vector<TileLut>& tables)
{
    CV_Assert(in.type() == CV_8UC1 && n > 0 && n <= std::min(in.rows, in.cols) && std::ssize(tables) == n * n);
    const cv::Size tiled = in.size() / n * n;
    cv::Mat_<uchar> out = in.clone();
    parallel_for_each(out.rows, [&](int row) {
        const LinearTap down = linear_tap(row, tiled.height, n);
        for (int col = 0; col < out.cols; ++col) {
            const LinearTap across = linear_tap(col, tiled.width, n);
            const uchar value = out(row, col);
            const auto along_tiles = [&](int tile_row) {
                return std::lerp(float(tables[tile_row * n + across.first][value]),
                                 float(tables[tile_row * n + across.second][value]), across.share);
            };
            out(row, col) =
                static_cast<uchar>(std::lerp(along_tiles(down.first), along_tiles(down.second), down.share));
        }
    });
    return out;
}

cv::Mat tile_contrast_equalize(const cv::Mat& in, int n)
{
    cv::Mat out = apply_tile_luts(in, n, build_tile_luts(in, n));
    const LinearMap stretch = page_stretch(value_range(out));
    out.convertTo(out, CV_8U, stretch.scale, stretch.offset);
    return out;
}

} // namespace skcv
