#include "skcv_scan/color_filter/GrayColorFilter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/color_filter/dehaze.h"
#include "skcv_scan/color_filter/stretch.h"

#include <algorithm>
#include <string>

namespace skcv {
namespace {

constexpr const char* kFunctionTag = "GrayColorFilter::run";
constexpr int kLine = 889;

constexpr int kStretchGainPercent = 99;
constexpr float kLightSigmaPx = 551;
constexpr float kGammaBase = 0.6f;

/// The blur of the light is worked out on a copy so small that its sigma is this there.
constexpr float kReducedSigma = 35;

constexpr float kTransmissionScale = 0.125f;
constexpr float kClippingPenalty = 20;
constexpr float kRefinementScale = 0.2f;
constexpr int kRefinementWindowPx = 160;
constexpr double kRefinementEpsilon = 0.001;

cv::Mat scaled(const cv::Mat& image, float factor, cv::InterpolationFlags interpolation = cv::INTER_LINEAR)
{
    const cv::Size size(static_cast<int>(static_cast<float>(image.cols) * factor),
                        static_cast<int>(static_cast<float>(image.rows) * factor));
    cv::Mat result;
    cv::resize(image, result, size, 0, 0, interpolation);
    return result;
}

/// A one-channel plane shrunk by `factor` as `cv::resize` shrinks it bilinearly in floats, whatever its depth, without
/// a float copy of the whole plane: only the two rows that each new row is blended from are taken to floats, shrunk
/// across, and blended as the resize blends them.
cv::Mat shrunk_in_floats(const cv::Mat& plane, float factor)
{
    const cv::Size size(static_cast<int>(static_cast<float>(plane.cols) * factor),
                        static_cast<int>(static_cast<float>(plane.rows) * factor));
    CV_Assert(plane.channels() == 1 && !size.empty());
    const double rows_per_row = static_cast<double>(plane.rows) / size.height;
    cv::Mat_<float> pairs(2 * size.height, plane.cols);
    std::vector<float> shares(size.height);
    for (int row = 0; row < size.height; ++row) {
        // The resize's own positions, in single precision; at the last row both rows are the last one.
        const auto position = static_cast<float>((row + 0.5) * rows_per_row - 0.5);
        const int above = cvFloor(position);
        shares[row] = position - static_cast<float>(above);
        plane.row(std::clamp(above, 0, plane.rows - 1)).convertTo(pairs.row(2 * row), CV_32F);
        plane.row(std::clamp(above + 1, 0, plane.rows - 1)).convertTo(pairs.row(2 * row + 1), CV_32F);
    }
    cv::resize(pairs, pairs, {size.width, pairs.rows});
    cv::Mat_<float> shrunk(size);
    for (int row = 0; row < size.height; ++row) {
        const float below_share = shares[row];
        const float above_share = 1 - below_share;
        std::transform(pairs[2 * row], pairs[2 * row] + size.width, pairs[2 * row + 1], shrunk[row],
                       [&](float above, float below) { return above * above_share + below * below_share; });
    }
    return shrunk;
}

/// A Gaussian blur of `sigma_px`, worked out on a copy so small that sigma is 35 there.
EnlargedMap illumination_of(const cv::Mat& value, float sigma_px)
{
    constexpr double kMinLight = 1e-3;
    cv::Mat light = shrunk_in_floats(value, kReducedSigma / sigma_px);
    convolve_dft(light, gaussian_kernel(kReducedSigma), light);
    return {cv::max(light, kMinLight), value.size()};
}

/// Stretches the HSV value and divides it by the square root of the light that falls there.
void light_uniform_in_v_channel(cv::Mat& img, const std::vector<float>& scales)
{
    cv::Mat value = value_plane(img);
    stretch_v_by_hist(value, value, kStretchGainPercent);
    illumination_normalize(value, scales);

    cv::Mat even = img.channels() == 3 ? img : cv::Mat(img.size(), CV_8UC3);
    edit_in_hsv(img, even, ChannelOrder::Bgr,
                [&](HsvPlanes& hsv, const cv::Range& rows) { value.rowRange(rows).copyTo(hsv[kValuePlane]); });
    img = even;
}

/// Whether the page has a pixel in each of the shrunk copies that the default variant works on: the smallest is that of
/// the light, 35/551 of the page, which a side of 15 pixels leaves without one.
bool is_large_enough_for_dehaze(const cv::Mat& page)
{
    const auto shrunk_side = [](int side, float factor) { return static_cast<int>(static_cast<float>(side) * factor); };
    const float smallest = std::min({kReducedSigma / kLightSigmaPx, kTransmissionScale, kRefinementScale});
    return shrunk_side(page.cols, smallest) >= 1 && shrunk_side(page.rows, smallest) >= 1;
}

cv::Mat gray_dehaze_enhance(cv::Mat& src, float gamma_base)
{
    // A picture from outside may be of any size; the page is left as it was, and the call fails as the library's do.
    if (!is_large_enough_for_dehaze(src))
        throw SKCV_Exception(cv::Error::StsBadSize,
                             "a page of " + std::to_string(src.cols) + " x " + std::to_string(src.rows) +
                                 " pixels is too small for the grey filter",
                             kFunctionTag, kFilterFileTag, kLine);
    light_uniform_in_v_channel(src, {kLightSigmaPx});
    const cv::Mat small = scaled(src, kTransmissionScale);
    const cv::Vec3i airlight = estimate_airlight(small);
    const cv::Mat transmission =
        refine_transmission(src, estimate_transmission_blocks(small, 1, kClippingPenalty, airlight));

    const cv::Mat gamma = make_gamma_table(gamma_base);
    cv::Mat gray(src.size(), CV_8U);
    for_each_strip(src.rows, [&](const cv::Range& rows) {
        cv::cvtColor(restore_with_transmission(src.rowRange(rows), transmission.rowRange(rows), gamma, airlight),
                     gray.rowRange(rows), cv::COLOR_BGR2GRAY);
    });
    return gray;
}

} // namespace

cv::Mat refine_transmission(const cv::Mat& page, const cv::Mat& rough)
{
    std::array<cv::Mat, 3> channels;
    cv::split(scaled(page, kRefinementScale, cv::INTER_AREA), channels.data());
    cv::Mat transmission;
    cv::resize(rough, transmission, channels[0].size());
    parallel_for_each(3, [&](int i) {
        channels[i] = guided_filter(channels[i], transmission, kRefinementWindowPx, kRefinementEpsilon);
    });
    // A third of each, added in order: a sum divided by three, or OpenCV's scaling by a third, rounds otherwise.
    cv::Mat_<float> refined(transmission.size());
    std::transform(channels[0].begin<float>(), channels[0].end<float>(), channels[1].begin<float>(), refined.begin(),
                   [](float first, float second) { return first / 3 + second / 3; });
    std::transform(refined.begin(), refined.end(), channels[2].begin<float>(), refined.begin(),
                   [](float sum, float third) { return sum + third / 3; });
    cv::resize(refined, transmission, page.size(), 0, 0, cv::INTER_CUBIC);
    return transmission;
}

int stretch_v_by_hist(const cv::Mat& in, cv::Mat& out, int gain_percent)
{
    cv::LUT(in, percentile_stretch_table(in, static_cast<float>(gain_percent / 100.0)), out);
    return 0;
}

void illumination_normalize(cv::Mat& v, const std::vector<float>& scales)
{
    for (const float sigma_px : scales) {
        const EnlargedMap light = illumination_of(v, sigma_px);
        for_each_strip(v.rows, [&](const cv::Range& rows) {
            cv::Mat gain = light.strip(rows);
            cv::divide(255, gain, gain);
            cv::sqrt(gain, gain);
            cv::Mat strip = v.rowRange(rows);
            cv::multiply(strip, gain, strip, 1, v.depth());
        });
    }
}

cv::Mat gaussian_kernel(double sigma)
{
    const int n = static_cast<int>((sigma - 0.8) / 0.3 + 1);
    const auto spread = static_cast<float>(2 * sigma * sigma);
    cv::Mat_<float> kernel(2 * n + 1, 2 * n + 1);
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j)
            kernel(i + n, j + n) = static_cast<float>(std::exp(-(i * i + j * j) / static_cast<double>(spread)));
    kernel /= cv::sum(kernel)[0];
    return kernel;
}

int convolve_dft(const cv::Mat& src, const cv::Mat& kernel, cv::Mat& dst)
{
    const int margin = (kernel.cols - 1) / 2;
    cv::Mat padded;
    cv::copyMakeBorder(src, padded, margin, margin, margin, margin, cv::BORDER_REFLECT);
    const cv::Size size(cv::getOptimalDFTSize(padded.cols + kernel.cols - 1),
                        cv::getOptimalDFTSize(padded.rows + kernel.rows - 1));
    cv::Mat spectrum = cv::Mat::zeros(size, src.type());
    padded.copyTo(spectrum(cv::Rect({}, padded.size())));
    cv::Mat kernel_spectrum = cv::Mat::zeros(size, kernel.type());
    kernel.copyTo(kernel_spectrum(cv::Rect({}, kernel.size())));

    cv::dft(spectrum, spectrum, 0, padded.rows);
    cv::dft(kernel_spectrum, kernel_spectrum, 0, kernel.rows);
    cv::mulSpectrums(spectrum, kernel_spectrum, spectrum, 0);
    cv::dft(spectrum, spectrum, cv::DFT_INVERSE | cv::DFT_SCALE | cv::DFT_REAL_OUTPUT);
    // The full convolution is ahead of the source by the border and by the kernel's own half.
    const int x = static_cast<int>((kernel.cols + 0.5) * 0.5 + margin);
    const int y = static_cast<int>((kernel.rows + 0.5) * 0.5 + margin);
    spectrum(cv::Rect(x, y, src.cols, src.rows)).copyTo(dst);
    return 0;
}

void split_bgr_to_int(const cv::Mat& image, int width, int height, std::array<cv::Mat, 3>& planes)
{
    CV_Assert(image.type() == CV_8UC3 && image.cols == width && image.rows == height);
    cv::split(image, planes.data());
    for (cv::Mat& plane : planes)
        plane.convertTo(plane, CV_32S);
}

void GrayColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    run_entry_point({kFunctionTag, kFilterFileTag, kLine}, [&] {
        cv::Mat gray;
        if (cfg::read_param<std::string>(_options, "gray_filter.mode", "default") == "normal")
            cv::cvtColor(src, gray, cv::COLOR_BGR2GRAY);
        else
            gray = gray_dehaze_enhance(src, kGammaBase);
        dst = gray;
    });
}

} // namespace skcv
