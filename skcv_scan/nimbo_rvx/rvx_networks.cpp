#include "skcv_scan/nimbo_rvx/rvx_networks.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/nimbo_rvx/rvx_bands.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstring>

namespace skcv::rvx {
namespace {

constexpr float kLeakySlope = 0.2f;
constexpr int kCurveSide = 128;
constexpr std::array kColourWidths{16, 32, 64, 128, 128};
constexpr std::array kBlackWhiteWidths{24, 48, 96, 192, 192};

} // namespace

EnhanceNet::EnhanceNet(Kind kind) : kind(kind)
{
    const bool colour = kind == Kind::Colour;
    low_side = colour ? 512 : 384;
    guide_channels = colour ? 3 : 1;
    curve_channels = colour ? 5 : 4;
    curve_nodes = colour ? 12 : 8;
}

EnhanceNet::EnhanceNet(Kind kind, std::span<const float> weights) : EnhanceNet(kind)
{
    WeightReader reader(weights);
    read(reader);
    if (reader.left() != 0)
        throw SKCV_Exception(cv::Error::StsBadArg, "the network's weights are too many", "EnhanceNet", "skcv_innerfile",
                             30);
}

std::size_t EnhanceNet::weight_count(Kind kind)
{
    // Reads from a source of zeros that never runs out, and counts.
    std::vector<float> plenty(4'000'000);
    WeightReader reader(plenty);
    EnhanceNet net(kind);
    net.read(reader);
    return plenty.size() - reader.left();
}

void EnhanceNet::read(WeightReader& w)
{
    const bool colour = kind == Kind::Colour;
    const auto& widths = colour ? kColourWidths : kBlackWhiteWidths;
    colour_to_grey = Conv::read(w, 3, 1, 1, 1, 0, 1, true);

    int channels = guide_channels;
    for (std::size_t i = 0; i < encoder.size(); ++i) {
        encoder[i].pointwise = Conv::read(w, channels, widths[i], 1, 1, 0, 1, true);
        encoder[i].resample = Conv::read(w, widths[i], widths[i], 4, 2, 1, widths[i], true);
        channels = widths[i];
    }
    for (std::size_t i = 0; i < decoder.size(); ++i) {
        const bool final_stage = i + 1 == decoder.size();
        const int width = final_stage ? (colour ? 3 : 8) : widths[decoder.size() - 2 - i];
        decoder[i].pointwise = Conv::read(w, channels, width, 1, 1, 0, 1, true);
        if (final_stage && !colour)
            decoder[i].resample = Conv::read(w, width, 1, 4, 2, 1, 1, true, true);
        else
            decoder[i].resample = Conv::read(w, width, width, 4, 2, 1, width, true, true);
        decoder[i].has_norm = !final_stage;
        if (!final_stage) {
            decoder[i].norm = BatchNorm::read(w, width);
            channels = 2 * width;
        }
    }

    guided = GuidedFilter::read(w, guide_channels);
    guide_a = Conv::read(w, guide_channels, colour ? 4 : 2, 3, 1, 1, 1, true);
    guide_b = Conv::read(w, colour ? 4 : 2, 1, 1, 1, 0, 1, true);
    detail_a = Conv::read(w, guide_channels, 2, 3, 1, 1, 1, true);
    detail_slopes_a = PReLU::read(w, 2);
    detail_b = Conv::read(w, 2, 4, 3, 1, 1, 1, true);
    detail_slopes_b = PReLU::read(w, 4);
    detail_c = Conv::read(w, 4, 1, 1, 1, 0, 1, true);
    if (colour)
        to_curve_input = Conv::read(w, 3, 2, 3, 1, 1, 1, true);

    constexpr std::array kCurveWidths{16, 32, 64, 64};
    channels = curve_channels;
    for (std::size_t i = 0; i < curve_convs.size(); ++i) {
        curve_convs[i] = Conv::read(w, channels, kCurveWidths[i], 3, 2, 0, 1, true);
        curve_slopes[i] = PReLU::read(w, kCurveWidths[i]);
        channels = kCurveWidths[i];
    }
    curve_fc1 = InnerProduct::read(w, 64, 64);
    curve_fc_slopes = PReLU::read(w, 64);
    curve_fc2 = InnerProduct::read(w, 64, curve_channels * curve_nodes);
    last = Conv::read(w, curve_channels, colour ? 3 : 1, 3, 1, 1, 1, true);
}

int EnhanceNet::interp_index(std::string_view name) const
{
    static constexpr std::array<std::string_view, 2> kColourNames{"214", "225"};
    static constexpr std::array<std::string_view, 2> kBlackWhiteNames{"209", "220"};
    const auto& names = kind == Kind::Colour ? kColourNames : kBlackWhiteNames;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool EnhanceNet::set_interp_size(std::string_view name, cv::Size size)
{
    const int index = interp_index(name);
    if (index < 0)
        return false;
    interp_sizes[index] = size;
    return true;
}

cv::Size EnhanceNet::interp_size(std::string_view name) const
{
    const int index = interp_index(name);
    return index < 0 ? cv::Size() : interp_sizes[index];
}

Planes EnhanceNet::low_resolution(const Planes& guide) const
{
    std::array<Planes, 5> skips;
    Planes x = interp(guide, {low_side, low_side});
    for (std::size_t i = 0; i < encoder.size(); ++i) {
        x = convolve(convolve(x, encoder[i].pointwise), encoder[i].resample);
        leaky_relu(x, kLeakySlope);
        skips[i] = x;
    }
    for (std::size_t i = 0; i < decoder.size(); ++i) {
        x = deconvolve(convolve(x, decoder[i].pointwise), decoder[i].resample);
        if (decoder[i].has_norm) {
            decoder[i].norm.apply(x);
            x = concat(std::move(x), skips[encoder.size() - 2 - i]);
            leaky_relu(x, kLeakySlope);
        }
    }
    tanh_planes(x);
    return x;
}

cv::Mat1f EnhanceNet::curves(const Planes& blob) const
{
    return curves_of_small(interp(blob, {kCurveSide, kCurveSide}));
}

cv::Mat1f EnhanceNet::curves_of_small(Planes x) const
{
    for (auto& plane : x)
        plane -= 0.5f;
    for (std::size_t i = 0; i < curve_convs.size(); ++i) {
        x = convolve(x, curve_convs[i]);
        curve_slopes[i].apply(x);
    }
    std::vector<float> pooled;
    for (const auto& plane : x)
        pooled.push_back(static_cast<float>(cv::mean(plane)[0]));
    std::vector<float> hidden = curve_fc1.apply(pooled);
    for (std::size_t i = 0; i < hidden.size(); ++i)
        if (hidden[i] < 0)
            hidden[i] *= curve_fc_slopes.slopes[i];
    const std::vector<float> nodes = curve_fc2.apply(hidden);
    return cv::Mat1f(curve_channels, curve_nodes, const_cast<float*>(nodes.data())).clone();
}

namespace {

/// Runs `work(top, end, bands)` over bands of `band_rows` rows of the page on the library's threads, each run of
/// bands with bands of its own from `make_bands`.
template <typename MakeBands, typename Work>
void over_bands(int page_rows, int band_rows, MakeBands make_bands, Work work)
{
    parallel_rows((page_rows + band_rows - 1) / band_rows, [&](int first, int end) {
        auto bands = make_bands();
        for (int band = first; band < end; ++band)
            work(band * band_rows, std::min((band + 1) * band_rows, page_rows), bands);
    });
}

} // namespace

Planes EnhanceNet::run(const Planes& rgb, const Planes& maps, int band_rows) const
{
    CV_Assert(rgb.size() == 3 && rgb[0].size() == interp_sizes[0] && rgb[1].size() == rgb[0].size() &&
              rgb[2].size() == rgb[0].size());
    Planes out(kind == Kind::Colour ? 3 : 1);
    for (auto& plane : out)
        plane.create(rgb[0].size());
    const PageIo io{
        [&](int c, int y, float* row) { std::memcpy(row, rgb[c].ptr<float>(y), sizeof(float) * rgb[c].cols); },
        [&](int c, int y, const float* row) { std::memcpy(out[c].ptr<float>(y), row, sizeof(float) * out[c].cols); }};
    forward(io, maps, band_rows);
    return out;
}

cv::Mat EnhanceNet::enhance(const cv::Mat& bgr, const Planes& maps, int band_rows) const
{
    CV_Assert(bgr.depth() == CV_8U && bgr.channels() >= 3 && bgr.size() == interp_sizes[0]);
    const bool colour = kind == Kind::Colour;
    cv::Mat out(bgr.size(), colour ? CV_8UC3 : CV_8UC1);
    const int step = bgr.channels();
    const auto scale = static_cast<float>(1.0 / 255);
    const PageIo io{[&](int c, int y, float* row) {
                        const uchar* pixel = bgr.ptr<uchar>(y) + 2 - c;
                        for (int x = 0; x < bgr.cols; ++x, pixel += step)
                            row[x] = static_cast<float>(*pixel) * scale;
                    },
                    [&](int c, int y, const float* row) {
                        const int channels = out.channels();
                        uchar* pixel = out.ptr<uchar>(y) + (colour ? 2 - c : 0);
                        for (int x = 0; x < out.cols; ++x, pixel += channels)
                            *pixel = cv::saturate_cast<uchar>(row[x] * 255);
                    }};
    forward(io, maps, band_rows);
    return out;
}

void EnhanceNet::forward(const PageIo& io, const Planes& maps, int band_rows) const
{
    CV_Assert(band_rows > 0);
    // Planes of another size than the interpolation layers give cannot be added to theirs.
    const cv::Size page_size = interp_sizes[0];
    CV_Assert(interp_sizes[1] == page_size);
    const bool colour = kind == Kind::Colour;
    CV_Assert(!colour || (maps.size() == 2 && maps[0].size() == page_size && maps[1].size() == page_size));
    const int width = page_size.width, rows = page_size.height;
    Planes grey{cv::Mat1f(page_size)};
    parallel_rows(rows, [&](int first, int end) {
        std::vector<float> in(width);
        for (int y = first; y < end; ++y) {
            float* out = grey[0].ptr<float>(y);
            std::fill(out, out + width, colour_to_grey.b[0]);
            for (int c = 0; c < 3; ++c) {
                io.read_rgb(c, y, in.data());
                for (int x = 0; x < width; ++x)
                    out[x] += colour_to_grey.w[c] * in[x];
            }
        }
    });
    const Planes guide = colour ? concat(grey, maps) : grey;

    // The guided filter's coefficients at low resolution; they are brought to the page's size row by row below.
    cv::Mat1f a;
    Planes b;
    guided.coefficients(interp(guide, {low_side, low_side}), low_resolution(guide), a, b);
    const Planes small_a{a};
    const RowInterp page_a(small_a, page_size), page_b(b, page_size);

    // The page's part of the curves' input (after the colour planes in the colour network, before them in the
    // black-and-white one), band by band: nothing of the page's size is held but its inputs and this.
    const int extra_channels = colour ? 2 : 1;
    Planes extra(extra_channels);
    for (auto& plane : extra)
        plane.create(page_size);
    std::vector<const cv::Mat1f*> guide_planes;
    for (const auto& plane : guide)
        guide_planes.push_back(&plane);
    const std::vector<float> relu(guide_a.out, 0.f);
    const int filtered_margin = colour ? 1 : 0; // the rows above and below that to_curve_input needs
    struct FilterBands {
        Band guide, guide_hidden, full_guide, detail_a, detail_b, detail, filtered, extra;
        std::vector<float> a_row, b_row;
        RowInterp::Cache a_cache, b_cache;
    };
    over_bands(
        rows, band_rows,
        [&] {
            return FilterBands{Band(guide_channels, width),
                               Band(guide_a.out, width),
                               Band(1, width),
                               Band(detail_a.out, width),
                               Band(detail_b.out, width),
                               Band(1, width),
                               Band(static_cast<int>(b.size()), width),
                               Band(extra_channels, width),
                               std::vector<float>(width),
                               std::vector<float>(width),
                               page_a.cache(),
                               page_b.cache()};
        },
        [&](int top, int end, FilterBands& bands) {
            const int first = top - filtered_margin, last = end + filtered_margin;
            bands.guide.place(first - 2, last - first + 4);
            fill_band(guide_planes, bands.guide);
            bands.guide_hidden.place(first, last - first);
            convolve_band(guide_a, bands.guide, bands.guide_hidden, rows, relu);
            bands.full_guide.place(first, last - first);
            convolve_band(guide_b, bands.guide_hidden, bands.full_guide, rows);
            bands.detail_a.place(first - 1, last - first + 2);
            convolve_band(detail_a, bands.guide, bands.detail_a, rows, detail_slopes_a.slopes);
            bands.detail_b.place(first, last - first);
            convolve_band(detail_b, bands.detail_a, bands.detail_b, rows, detail_slopes_b.slopes);
            bands.detail.place(first, last - first);
            convolve_band(detail_c, bands.detail_b, bands.detail, rows);

            // a × guide + b + detail; the black-and-white network also adds its grey channel itself.
            Band& filtered = colour ? bands.filtered : bands.extra;
            filtered.place(first, last - first);
            for (int y = first; y < last; ++y) {
                if (y >= 0 && y < rows)
                    page_a.row(0, y, bands.a_row.data(), bands.a_cache);
                for (int c = 0; c < filtered.channels(); ++c) {
                    float* out = filtered.row(c, y);
                    if (y < 0 || y >= rows) {
                        std::fill(out, out + width, 0.f);
                        continue;
                    }
                    page_b.row(c, y, bands.b_row.data(), bands.b_cache);
                    const float* guide_row = bands.full_guide.row(0, y);
                    const float* detail_row = bands.detail.row(0, y);
                    const float* grey_row = bands.guide.row(0, y);
                    for (int x = 0; x < width; ++x) {
                        out[x] = bands.a_row[x] * guide_row[x] + bands.b_row[x] + detail_row[x];
                        if (!colour)
                            out[x] += grey_row[x];
                    }
                }
            }
            if (colour) {
                bands.extra.place(top, end - top);
                convolve_band(to_curve_input, bands.filtered, bands.extra, rows);
            }
            for (int c = 0; c < extra_channels; ++c)
                for (int y = top; y < end; ++y)
                    std::memcpy(extra[c].ptr<float>(y), bands.extra.row(c, y), sizeof(float) * width);
        });

    // The blob: the colour planes and the part above, in the network's order.
    const int rgb_first = colour ? 0 : extra_channels;
    const auto blob_row = [&](int c, int y, float* row) {
        if (c >= rgb_first && c < rgb_first + 3)
            io.read_rgb(c - rgb_first, y, row);
        else
            std::memcpy(row, extra[c < rgb_first ? c : c - 3].ptr<float>(y), sizeof(float) * width);
    };
    // The curves from the whole blob, then applied to it and the last convolution, band by band.
    const cv::Mat1f nodes = curves_of_small(shrink_rows(blob_row, curve_channels, page_size, {kCurveSide, kCurveSide}));
    struct CurveBands {
        Band curved, out;
        std::vector<float> row;
    };
    over_bands(
        rows, band_rows,
        [&] {
            return CurveBands{Band(curve_channels, width), Band(last.out, width), std::vector<float>(width)};
        },
        [&](int top, int end, CurveBands& bands) {
            bands.curved.place(top - 1, end - top + 2);
            for (int c = 0; c < curve_channels; ++c)
                for (int y = top - 1; y <= end; ++y)
                    if (y < 0 || y >= rows)
                        std::fill(bands.curved.row(c, y), bands.curved.row(c, y) + width, 0.f);
                    else
                        blob_row(c, y, bands.curved.row(c, y));
            piecewise_band(nodes, bands.curved);
            // The curves' values outside the page are not the last convolution's padding: zeros are.
            for (int y : {top - 1, end})
                if (y < 0 || y >= rows)
                    for (int c = 0; c < curve_channels; ++c)
                        std::fill(bands.curved.row(c, y), bands.curved.row(c, y) + width, 0.f);
            bands.out.place(top, end - top);
            convolve_band(last, bands.curved, bands.out, rows);
            for (int c = 0; c < last.out; ++c)
                for (int y = top; y < end; ++y) {
                    float* computed = bands.out.row(c, y);
                    // The colour network adds its input back.
                    if (colour) {
                        io.read_rgb(c, y, bands.row.data());
                        for (int x = 0; x < width; ++x)
                            computed[x] += bands.row[x];
                    }
                    io.write(c, y, computed);
                }
        });
}

} // namespace skcv::rvx
