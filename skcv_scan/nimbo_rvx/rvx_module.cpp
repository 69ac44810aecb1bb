#include "skcv_scan/nimbo_rvx/rvx_module.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/nimbo_rvx/embedded_weights.h"
#include "skcv_scan/nimbo_rvx/rvx_bands.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>

namespace skcv {
namespace {

using rvx::EnhanceNet;

struct Network {
    EnhanceNet::Kind kind;
    const char* name;
    std::unique_ptr<EnhanceNet> net;
    std::mutex lock;
};

Network& network(EnhanceNet::Kind kind)
{
    static Network colour{EnhanceNet::Kind::Colour, "rvx_auto", nullptr, {}};
    static Network black_white{EnhanceNet::Kind::BlackWhite, "rvx_bw", nullptr, {}};
    return kind == EnhanceNet::Kind::Colour ? colour : black_white;
}

/// With the network's lock held.
void build(Network& network)
{
    if (network.net)
        return;
    const auto bytes = rvx::embedded_weights(network.kind);
    if (bytes.empty())
        throw SKCV_Exception(cv::Error::StsNotImplemented,
                             std::string("the network ") + network.name + " is not available", "rvx_init",
                             "skcv_innerfile", 40);
    std::vector<float> weights(bytes.size() / sizeof(float));
    std::memcpy(weights.data(), bytes.data(), weights.size() * sizeof(float));
    // Only the colour network announces itself.
    if (network.kind == EnhanceNet::Kind::Colour)
        std::cout << "init ...." << std::endl;
    network.net = std::make_unique<EnhanceNet>(network.kind, weights);
}

/// With the network's lock held, from the setting of its interpolation layers to the end of the run. The page goes in
/// and comes out in 8 bits: floating-point copies of a whole page are not made.
cv::Mat run_network(Network& network, const cv::Mat& img)
{
    CV_Assert(img.depth() == CV_8U && img.channels() >= 3);
    rvx::Planes maps;
    if (network.kind == EnhanceNet::Kind::Colour) {
        cv::Mat grey;
        cv::cvtColor(img, grey, cv::COLOR_BGR2GRAY);
        rvx_guidance_maps(grey, maps);
        rvx_resize_interp_layers(*network.net, img.cols, img.rows, {"214", "225"});
    } else
        rvx_resize_interp_layers(*network.net, img.cols, img.rows, {"209", "220"});
    return network.net->enhance(img, maps);
}

cv::Mat1f morphology_mean(const cv::Mat1f& grid, int operation)
{
    cv::Mat1f sum(grid.size(), 0.f);
    for (const int side : {15, 11, 7}) {
        cv::Mat1f level;
        cv::morphologyEx(grid, level, operation, cv::getStructuringElement(cv::MORPH_RECT, {side, side}), {-1, -1}, 1,
                         cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
        sum += level;
    }
    sum *= 1.0 / 3;
    cv::blur(sum, sum, {11, 11}, {-1, -1}, cv::BORDER_REFLECT_101);
    return sum;
}

cv::Mat1f spread(const cv::Mat1f& small, const cv::Mat1f& level)
{
    cv::Mat1f deviation = small - level;
    deviation = deviation.mul(deviation);
    cv::blur(deviation, deviation, {11, 11});
    cv::sqrt(cv::abs(deviation), deviation);
    cv::max(deviation, 60, deviation);
    return deviation;
}

} // namespace

bool rvx_gpu_available()
{
    return false;
}

int rvx_gpu_start()
{
    return 0;
}

int rvx_gpu_stop()
{
    return 0;
}

int rvx_auto_init()
{
    Network& colour = network(EnhanceNet::Kind::Colour);
    const std::lock_guard hold(colour.lock);
    build(colour);
    return 0;
}

int rvx_bw_init()
{
    Network& black_white = network(EnhanceNet::Kind::BlackWhite);
    const std::lock_guard hold(black_white.lock);
    build(black_white);
    return 0;
}

bool rvx_available(EnhanceNet::Kind kind)
{
    Network& chosen = network(kind);
    const std::lock_guard hold(chosen.lock);
    return chosen.net || !rvx::embedded_weights(kind).empty();
}

void rvx_use_weights(EnhanceNet::Kind kind, std::span<const float> weights)
{
    Network& chosen = network(kind);
    auto net = std::make_unique<EnhanceNet>(kind, weights);
    const std::lock_guard hold(chosen.lock);
    chosen.net = std::move(net);
}

int rvx_auto_process(cv::Mat& img, cv::Mat& out)
{
    if (img.cols < kRvxSmallestSide || img.rows < kRvxSmallestSide) {
        out = img;
        return 0;
    }
    rvx_crop_to_multiple_of_4(img);
    Network& colour = network(EnhanceNet::Kind::Colour);
    const std::lock_guard hold(colour.lock);
    build(colour);
    out = run_network(colour, img);
    return 0;
}

int rvx_bw_process(cv::Mat& img, cv::Mat& out)
{
    if (img.cols < kRvxSmallestSide || img.rows < kRvxSmallestSide) {
        cv::cvtColor(img, out, cv::COLOR_BGR2GRAY);
        cv::threshold(out, out, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        return 0;
    }
    rvx_crop_to_multiple_of_4(img);
    Network& black_white = network(EnhanceNet::Kind::BlackWhite);
    const std::lock_guard hold(black_white.lock);
    build(black_white);
    out = run_network(black_white, img);
    return 0;
}

void rvx_auto_release()
{
    Network& colour = network(EnhanceNet::Kind::Colour);
    const std::lock_guard hold(colour.lock);
    colour.net.reset();
}

void rvx_bw_release()
{
    Network& black_white = network(EnhanceNet::Kind::BlackWhite);
    const std::lock_guard hold(black_white.lock);
    black_white.net.reset();
}

void rvx_release_all()
{
    rvx_bw_release();
    rvx_auto_release();
}

void rvx_crop_to_multiple_of_4(cv::Mat& img)
{
    if (img.cols % 4 != 0 || img.rows % 4 != 0)
        img = img(cv::Rect(0, 0, img.cols - img.cols % 4, img.rows - img.rows % 4)).clone();
}

void rvx_image_to_rgb_blob(const cv::Mat& bgr, rvx::Planes& in)
{
    CV_Assert(bgr.depth() == CV_8U && bgr.channels() >= 3);
    in.assign(3, {});
    for (auto& plane : in)
        plane.create(bgr.size());
    const int step = bgr.channels();
    const auto scale = static_cast<float>(1.0 / 255);
    rvx::parallel_rows(bgr.rows, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uchar* pixel = bgr.ptr<uchar>(y);
            float* red = in[0].ptr<float>(y);
            float* green = in[1].ptr<float>(y);
            float* blue = in[2].ptr<float>(y);
            for (int x = 0; x < bgr.cols; ++x, pixel += step) {
                blue[x] = static_cast<float>(pixel[0]) * scale;
                green[x] = static_cast<float>(pixel[1]) * scale;
                red[x] = static_cast<float>(pixel[2]) * scale;
            }
        }
    });
}

void rvx_auto_make_inputs(const cv::Mat& bgr, rvx::Planes& in1, rvx::Planes& in2)
{
    rvx_image_to_rgb_blob(bgr, in1);
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    rvx_guidance_maps(grey, in2);
}

void rvx_resize_interp_layers(EnhanceNet& net, int cols, int rows, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!net.set_interp_size(name, {cols, rows}))
            std::cout << "_net.find_layer_ptr_by_name err for name: " << name << std::endl;
}

void rvx_guidance_maps(const cv::Mat& grey, rvx::Planes& maps)
{
    CV_Assert(grey.type() == CV_8UC1);
    const auto row_of_page = [&](int, int y, float* row) {
        const uchar* page = grey.ptr<uchar>(y);
        std::transform(page, page + grey.cols, row, [](uchar value) { return static_cast<float>(value); });
    };
    cv::Mat1f small = rvx::shrink_rows(row_of_page, 1, grey.size(), {grey.cols / 8, grey.rows / 8})[0];
    cv::Mat1f grid = small.clone();
    for (int y = 0; y < grid.rows; y += 3)
        for (int x = 0; x < grid.cols; x += 3)
            grid(y, x) = 0;
    cv::Mat1f low = morphology_mean(grid, cv::MORPH_ERODE);
    cv::Mat1f high = morphology_mean(grid, cv::MORPH_DILATE);
    const rvx::Planes levels{spread(small, low), low, spread(small, high), high};

    // The levels are brought to the page's size row by row, never as planes of their own.
    maps = {cv::Mat1f(grey.size()), cv::Mat1f(grey.size())};
    const rvx::RowInterp enlarged(levels, grey.size());
    constexpr float kMost = std::numeric_limits<float>::max();
    std::array<std::pair<float, float>, 2> range{{{kMost, -kMost}, {kMost, -kMost}}};
    std::mutex range_lock;
    rvx::parallel_rows(grey.rows, [&](int first, int end) {
        std::array<std::pair<float, float>, 2> run_range{{{kMost, -kMost}, {kMost, -kMost}}};
        rvx::RowInterp::Cache cache = enlarged.cache();
        std::array<std::vector<float>, 4> rows;
        for (auto& row : rows)
            row.resize(grey.cols);
        for (int y = first; y < end; ++y) {
            for (int level = 0; level < 4; ++level)
                enlarged.row(level, y, rows[level].data(), cache);
            const auto& [low_spread, low_level, high_spread, high_level] = rows;
            const uchar* page = grey.ptr<uchar>(y);
            float* below = maps[0].ptr<float>(y);
            float* above = maps[1].ptr<float>(y);
            for (int x = 0; x < grey.cols; ++x) {
                const auto value = static_cast<float>(page[x]);
                above[x] = (value - low_level[x]) * 60 / (low_spread[x] + 1e-7f);
                below[x] = (high_level[x] - value) * 15 / (high_spread[x] + 1e-7f);
            }
            for (int m = 0; m < 2; ++m) {
                const auto [least, most] =
                    std::minmax_element(maps[m].ptr<float>(y), maps[m].ptr<float>(y) + grey.cols);
                run_range[m] = {std::min(run_range[m].first, *least), std::max(run_range[m].second, *most)};
            }
        }
        const std::lock_guard hold(range_lock);
        for (int m = 0; m < 2; ++m)
            range[m] = {std::min(range[m].first, run_range[m].first), std::max(range[m].second, run_range[m].second)};
    });

    // Each map stretched to 0..1 as cv::normalize does with NORM_MINMAX, with the range found above.
    for (int m = 0; m < 2; ++m) {
        const double spread = static_cast<double>(range[m].second) - range[m].first;
        const double scale = spread > DBL_EPSILON ? 1 / spread : 0;
        const auto gain = static_cast<float>(scale), shift = static_cast<float>(-range[m].first * scale);
        rvx::parallel_rows(grey.rows, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                float* row = maps[m].ptr<float>(y);
                for (int x = 0; x < grey.cols; ++x)
                    row[x] = row[x] * gain + shift;
            }
        });
    }
}

void rvx_blob_to_bgr(const rvx::Planes& blob, cv::Mat& out, float scale)
{
    if (blob.size() < 3 || blob[0].empty()) {
        out.release();
        return;
    }
    out.create(blob[0].size(), CV_8UC3);
    rvx::parallel_rows(out.rows, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar* pixel = out.ptr<uchar>(y);
            const float* red = blob[0].ptr<float>(y);
            const float* green = blob[1].ptr<float>(y);
            const float* blue = blob[2].ptr<float>(y);
            for (int x = 0; x < out.cols; ++x, pixel += 3) {
                pixel[0] = cv::saturate_cast<uchar>(blue[x] * scale);
                pixel[1] = cv::saturate_cast<uchar>(green[x] * scale);
                pixel[2] = cv::saturate_cast<uchar>(red[x] * scale);
            }
        }
    });
}

void rvx_blob_channel_to_gray(const rvx::Planes& blob, cv::Mat& out, int channel, float scale)
{
    if (static_cast<int>(blob.size()) <= channel || blob[channel].empty()) {
        out.release();
        return;
    }
    blob[channel].convertTo(out, CV_8U, scale);
}

} // namespace skcv
