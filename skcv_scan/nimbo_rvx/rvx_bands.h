#pragma once

#include "skcv_scan/nimbo_rvx/rvx_layers.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace skcv::rvx {

/// A horizontal band of a few channels of the page: rows `top` .. `top + rows - 1` of each channel, each row with a
/// zero column at either end, so that a 3 × 3 kernel needs no edge cases at the sides. Rows outside the page hold
/// zeros, the padding of the convolutions. One band belongs to one thread; its storage is kept from one `place` to the
/// next, so that a thread that works band after band allocates once.
class Band {
public:
    Band(int channels, int width) : channels_(channels), width_(width), stride_(width + 2) {}

    /// Moves the band to the rows `top` .. `top + rows - 1`; what they hold is left to be written.
    void place(int top, int rows);

    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int top() const { return top_; }
    [[nodiscard]] int end() const { return top_ + rows_; }

    /// Page row `y` of channel `c`; its columns -1 and `width()` are zero.
    [[nodiscard]] float* row(int c, int y) { return data_.ptr<float>() + (c * rows_ + (y - top_)) * stride_ + 1; }
    [[nodiscard]] const float* row(int c, int y) const
    {
        return data_.ptr<float>() + (c * rows_ + (y - top_)) * stride_ + 1;
    }

private:
    int channels_, width_, stride_;
    int top_ = 0, rows_ = 0;
    // OpenCV's storage, so that running out of memory is OpenCV's error, as the memory ladder expects.
    cv::Mat1f data_;
};

/// Runs `work(first, end)` over runs of the rows 0 .. `rows` - 1 on the library's threads: a few runs per thread, so
/// that each run's set-up is paid rarely.
void parallel_rows(int rows, const std::function<void(int first, int end)>& work);

/// Copies the rows of `planes` (one per channel, of the page's size) that the band holds; rows outside the page
/// become zeros.
void fill_band(const std::vector<const cv::Mat1f*>& planes, Band& band);

/// `out` = `conv` over `in` (stride 1, kernel 1 or 3, padding k / 2), with each channel's `slopes` for negative values
/// when there are any (a ReLU has slopes of 0), over every row of `out`; `in` must hold the rows above and below.
/// Rows outside the page's `page_rows` stay zeros, as the next convolution's padding.
void convolve_band(const Conv& conv, const Band& in, Band& out, int page_rows, std::span<const float> slopes = {});

/// Each channel's curve of `piecewise` over every value of `band`.
void piecewise_band(const cv::Mat1f& nodes, Band& band);

/// Where the centre of a pixel of a side of `to` pixels falls on a side of `from`, with pixel centres aligned and the
/// ends held: the pixel before it, the one after and how far along (as OpenCV's and the training's own resize).
struct InterpSource {
    int before = 0, after = 0;
    float along = 0;
};
[[nodiscard]] InterpSource interp_source(int at, int from, int to);

/// `channels` planes of `size` made from a page of `page` by bilinear interpolation as `interp` does, the page's rows
/// read one at a time by `read(c, y, row)`: only the rows that the result samples are read.
[[nodiscard]] Planes shrink_rows(const std::function<void(int c, int y, float* row)>& read, int channels, cv::Size page,
                                 cv::Size size);

/// Bilinear enlargement of small planes to the page, row by row, as `interp` does it for the whole page. Each row of a
/// small plane is widened to the page's width once for the rows of the page that lie between it and the next, in a
/// `Cache` that belongs to one thread.
class RowInterp {
public:
    RowInterp(const Planes& small, cv::Size page);

    /// The last two widened rows of each channel.
    struct Widened {
        std::array<int, 2> index{-1, -1};
        std::array<std::vector<float>, 2> values;
    };
    using Cache = std::vector<Widened>;
    [[nodiscard]] Cache cache() const;

    /// Writes row `y` of the enlarged channel `c` into `out`, which holds the page's width.
    void row(int c, int y, float* out, Cache& cache) const;

private:
    /// Row `index` of channel `c` widened, from the cache or into it, keeping the row `keep` if it is there.
    const float* widened(int c, int index, int keep, Widened& rows) const;

    const Planes& small;
    cv::Size page;
    std::vector<InterpSource> columns;
};

} // namespace skcv::rvx
