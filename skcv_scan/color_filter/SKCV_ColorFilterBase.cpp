#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

#include "skcv_scan/color_filter/lab_background.h"
#include "skcv_scan/color_filter/stretch.h"

namespace skcv {
namespace {

/// A picture on the page: too large for the medians to remove, too small to be the page's own shading.
bool is_picture(const std::vector<cv::Point>& outline)
{
    constexpr int kWholeArea = kBackgroundSidePx * kBackgroundSidePx;
    const double area = cv::contourArea(outline);
    const cv::Point end = cv::boundingRect(outline).br();
    return area > kWholeArea / 50.0 && area < kWholeArea / 4.0 && end.x < kBackgroundSidePx &&
           end.y < kBackgroundSidePx;
}

cv::Mat paper_by_medians(const cv::Mat& lightness)
{
    constexpr int kSmoothingPx = 35;
    return estimate_paper(lightness, is_picture, kSmoothingPx, [](cv::Mat& padded) {
        cv::medianBlur(padded, padded, kSmoothingPx);
        cv::medianBlur(padded, padded, kSmoothingPx);
    });
}

/// A pixel's saturation changed about its HSL lightness. The lightness is a share of 255 in single precision and the
/// new values are worked in double precision, so that those which lie near a half round as the filters' tables of
/// results expect.
class Saturation {
public:
    explicit Saturation(float increment) : _increment(increment) {}

    [[nodiscard]] cv::Vec3b operator()(const cv::Vec3b& pixel) const
    {
        const float greatest = std::max({float(pixel[0]), float(pixel[1]), float(pixel[2])});
        const float least = std::min({float(pixel[0]), float(pixel[1]), float(pixel[2])});
        const auto lightness = static_cast<float>((greatest + least) * 0.5 / 255);
        const double pivot = 255.0 * lightness;
        const bool raises = _increment > 0;
        const double factor = raises ? raise(greatest, least, lightness) : 1 + _increment;
        cv::Vec3b changed;
        for (int channel = 0; channel < 3; ++channel) {
            const double value = pixel[channel];
            changed[channel] =
                cv::saturate_cast<uchar>(raises ? value + (value - pivot) * factor : (value - pivot) * factor + pivot);
        }
        return changed;
    }

private:
    /// How much further from the pivot a positive increment takes each value, as a share of its distance: it stops
    /// where the pixel would be fully saturated.
    [[nodiscard]] float raise(float greatest, float least, float lightness) const
    {
        constexpr float kMinDivisor = 1e-3f;
        const double half_range = (greatest - least) / 255.0f * 0.5;
        // A grey has no saturation, and black and white would give 0 / 0.
        const auto saturation =
            half_range == 0 ? 0.0f
                            : static_cast<float>(std::max(half_range / lightness, half_range / (1.0 - lightness)));
        return 1 / std::max({1 - _increment, kMinDivisor, saturation}) - 1;
    }

    float _increment;
};

} // namespace

void SKCV_ColorFilterBase::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    dst = src;
}

void SKCV_ColorFilterBase::fill_hole(cv::Mat& img, const cv::Mat& mask, const std::vector<cv::Point>& contour)
{
    constexpr int kSmoothingPx = 11;
    const cv::Rect box = cv::boundingRect(contour);
    cv::Mat_<uchar> region = img(box);
    cv::Mat_<uchar> smooth;
    cv::medianBlur(region.clone(), smooth, kSmoothingPx);

    for (int row = 0; row < box.height; ++row) {
        const cv::Rect span = cv::boundingRect(mask(box).row(row).clone());
        const int first = span.x;
        const int last = span.x + span.width - 1;
        for (int col = first; col < last; ++col) {
            const float left = smooth(row, first);
            const float right = smooth(row, last);
            const float share = static_cast<float>(col - first) / static_cast<float>(last - first);
            region(row, col) = static_cast<uchar>(std::round(left + (right - left) * share));
        }
    }
}

void SKCV_ColorFilterBase::brighten_by_hist_in_v_channel(const cv::Mat& src, cv::Mat& dst, float strength)
{
    const cv::Mat table = percentile_stretch_table(value_histogram(src), strength);
    cv::Mat bright(src.size(), CV_8UC3);
    struct BrightStrip;
    for_each_strip(src.rows, [&](const cv::Range& rows) {
        cv::Mat hsv = kept_image<BrightStrip>({src.cols, rows.size()}, CV_8UC3);
        cv::cvtColor(src.rowRange(rows), hsv, cv::COLOR_RGB2HSV);
        // The value goes through the table where it lies among hue and saturation: splitting each strip into planes
        // and joining them again took twice as long as the table itself.
        const uchar* const entries = table.ptr<uchar>();
        uchar* const pixels = hsv.ptr<uchar>();
        for (std::size_t i = 0, count = hsv.total(); i < count; ++i)
            pixels[3 * i + kValuePlane] = entries[pixels[3 * i + kValuePlane]];
        cv::cvtColor(hsv, bright.rowRange(rows), cv::COLOR_HSV2RGB);
    });
    dst = bright;
}

void SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel(const cv::Mat& src, cv::Mat& dst, int strength)
{
    constexpr double kLiftPerStrength = 5;
    dst = flatten_lab_background(src, paper_by_medians, kLiftPerStrength * strength);
}

void SKCV_ColorFilterBase::saturaten_in_rgb_channel(const cv::Mat& src, cv::Mat& dst, float increment)
{
    CV_Assert(src.type() == CV_8UC3);
    if (&dst != &src)
        dst = src.clone();
    const Saturation change(increment);
    for_each_strip(dst.rows, [&](const cv::Range& rows) {
        for (int row = rows.start; row < rows.end; ++row) {
            auto* const pixels = dst.ptr<cv::Vec3b>(row);
            std::transform(pixels, pixels + dst.cols, pixels, change);
        }
    });
}

void SKCV_ColorFilterBase::calculate_gray_img_hist(const cv::Mat& gray, std::vector<int>& hist, int bins)
{
    constexpr int kLevels = 256;
    CV_Assert(bins >= kLevels);
    cv::Mat counts;
    // The bins span [0, 255): white is not counted.
    constexpr float kTop = 255;
    cv::calcHist(std::vector{gray}, {0}, cv::noArray(), counts, {bins}, {0, kTop});
    counts.rowRange(0, kLevels).convertTo(counts, CV_32S);
    hist.assign(counts.begin<int>(), counts.end<int>());
}

} // namespace skcv
