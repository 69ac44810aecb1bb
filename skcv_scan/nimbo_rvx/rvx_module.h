#pragma once

#include "skcv_scan/nimbo_rvx/rvx_networks.h"

#include <opencv2/core/mat.hpp>

#include <initializer_list>

namespace skcv {

/// Pages narrower or lower than this are not given to the networks.
inline constexpr int kRvxSmallestSide = 128;

/// The GPU hooks: there is no GPU here.
bool rvx_gpu_available();
int rvx_gpu_start();
int rvx_gpu_stop();

/// Build the network from the library's own weights, once. Throws -213 while the library has none.
int rvx_auto_init();
int rvx_bw_init();

/// Whether the network is built, or the library has weights to build it from.
bool rvx_available(rvx::EnhanceNet::Kind kind);

/// Builds the network from `weights` in place of the library's own (the training's check of an export, and tests).
void rvx_use_weights(rvx::EnhanceNet::Kind kind, std::span<const float> weights);

/// Runs the colour network on an 8-bit BGR page and gives an 8-bit BGR one. A page under 128 pixels on a side comes
/// back as it is. Each run holds the network's lock from the start to the end, so runs of one network never overlap;
/// the network is built on first use. `img` may be replaced by its top-left part cut to multiples of 4. `out` is
/// empty if the network gave nothing.
int rvx_auto_process(cv::Mat& img, cv::Mat& out);

/// The same with the black-and-white network, which gives one 8-bit channel. A page under 128 pixels on a side gets
/// Otsu's threshold instead.
int rvx_bw_process(cv::Mat& img, cv::Mat& out);

void rvx_auto_release();
void rvx_bw_release();
void rvx_release_all();

/// Cuts `img` to its top-left part with sides that are multiples of 4, when they are not.
void rvx_crop_to_multiple_of_4(cv::Mat& img);

/// Planes R, G, B of an 8-bit BGR image, in 0..1. Throws -215 for an image of another depth or fewer channels.
void rvx_image_to_rgb_blob(const cv::Mat& bgr, rvx::Planes& in);

/// The colour network's inputs: the page as RGB and its guidance maps.
void rvx_auto_make_inputs(const cv::Mat& bgr, rvx::Planes& in1, rvx::Planes& in2);

/// Sets each named interpolation layer of `net` to give `cols` x `rows`. A name that the network lacks is reported on
/// standard output, and that layer keeps the size that it had.
void rvx_resize_interp_layers(rvx::EnhanceNet& net, int cols, int rows, std::initializer_list<const char*> names);

/// The two guidance maps of the colour network from an 8-bit grey page: how far each pixel lies above the local dark
/// level and below the local bright level, each in units of the local spread and stretched to 0..1 (bright first).
void rvx_guidance_maps(const cv::Mat& grey, rvx::Planes& maps);

void rvx_blob_to_bgr(const rvx::Planes& blob, cv::Mat& out, float scale);
void rvx_blob_channel_to_gray(const rvx::Planes& blob, cv::Mat& out, int channel, float scale);

} // namespace skcv
