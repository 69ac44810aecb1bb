#include "skcv_scan/nimbo_rvx/rvx_module.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/nimbo_rvx/embedded_weights.h"

#include <opencv2/imgproc.hpp>

#include <cstring>
#include <iostream>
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

/// With the network's lock held, from the setting of its interpolation layers to the end of the run.
rvx::Planes run_network(Network& network, const cv::Mat& img)
{
    rvx::Planes rgb, maps;
    if (network.kind == EnhanceNet::Kind::Colour) {
        rvx_auto_make_inputs(img, rgb, maps);
        rvx_resize_interp_layers(*network.net, img.cols, img.rows, {"214", "225"});
    } else {
        rvx_image_to_rgb_blob(img, rgb);
        rvx_resize_interp_layers(*network.net, img.cols, img.rows, {"209", "220"});
    }
    return network.net->run(rgb, maps);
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
    rvx_blob_to_bgr(run_network(colour, img), out, 255);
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
    rvx_blob_channel_to_gray(run_network(black_white, img), out, 0, 255);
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
    std::vector<cv::Mat> channels;
    cv::split(bgr, channels);
    in.assign(3, {});
    for (int c = 0; c < 3; ++c)
        channels[2 - c].convertTo(in[c], CV_32F, 1.0 / 255);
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
    cv::Mat1f page;
    grey.convertTo(page, CV_32F);
    cv::Mat1f small;
    cv::resize(page, small, {page.cols / 8, page.rows / 8}, 0, 0, cv::INTER_LINEAR);
    cv::Mat1f grid = small.clone();
    for (int y = 0; y < grid.rows; y += 3)
        for (int x = 0; x < grid.cols; x += 3)
            grid(y, x) = 0;
    cv::Mat1f low = morphology_mean(grid, cv::MORPH_ERODE);
    cv::Mat1f high = morphology_mean(grid, cv::MORPH_DILATE);
    cv::Mat1f low_spread = spread(small, low);
    cv::Mat1f high_spread = spread(small, high);
    for (cv::Mat1f* level : {&low_spread, &low, &high_spread, &high})
        cv::resize(*level, *level, page.size(), 0, 0, cv::INTER_LINEAR);

    cv::Mat1f above = (page - low) * 60 / (low_spread + 1e-7);
    cv::Mat1f below = (high - page) * 15 / (high_spread + 1e-7);
    cv::normalize(below, below, 0, 1, cv::NORM_MINMAX);
    cv::normalize(above, above, 0, 1, cv::NORM_MINMAX);
    maps = {below, above};
}

void rvx_blob_to_bgr(const rvx::Planes& blob, cv::Mat& out, float scale)
{
    if (blob.size() < 3 || blob[0].empty()) {
        out.release();
        return;
    }
    std::vector<cv::Mat> channels(3);
    for (int c = 0; c < 3; ++c)
        blob[2 - c].convertTo(channels[c], CV_8U, scale);
    cv::merge(channels, out);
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
