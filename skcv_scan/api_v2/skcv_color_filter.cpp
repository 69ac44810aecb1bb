#include "skcv_scan/api_v2/skcv_color_filter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/color_filter/SKCV_ColorFilterFactory.h"
#include "skcv_scan/color_filter/strips.h"

#include <opencv2/core.hpp>

namespace skcv {
namespace {

struct Adjustment {
    float contrast = cfg::read_param("_contrast_value_f_", 1.0f);
    int lighten = cfg::read_param("_lighten_value_i_", 0);

    [[nodiscard]] cv::Mat applied_to(const cv::Mat& image) const
    {
        cv::Mat adjusted;
        image.convertTo(adjusted, CV_8U, contrast, lighten);
        return adjusted;
    }
};

cv::Mat adjust_in_hsv(const cv::Mat& src, const Adjustment& adjustment)
{
    CV_Assert(!src.empty() && src.depth() == CV_8U);
    cv::Mat adjusted(src.size(), CV_8UC3);
    edit_in_hsv(src, adjusted, ChannelOrder::Bgr,
                [&](HsvPlanes& hsv, const cv::Range&) { hsv[kValuePlane] = adjustment.applied_to(hsv[kValuePlane]); });
    return adjusted;
}

/// Against a zero colour image, so that a page of any other type fails in OpenCV's own terms.
cv::Mat adjust_in_rgb(const cv::Mat& src, const Adjustment& adjustment)
{
    cv::Mat adjusted;
    cv::addWeighted(src, adjustment.contrast, cv::Mat::zeros(src.size(), CV_8UC3), 0, adjustment.lighten, adjusted);
    return adjusted;
}

} // namespace

void color_filter(cv::Mat& src, cv::Mat& dst, _ColorFilterParams& params)
{
    run_entry_point({"color_filter mat interface", kFilterFileTag, 101}, [&] {
        check_image(src, "color_filter", 92, params.channels);
        SKCV_ColorFilterFactory factory;
        factory.create(params.mode);
        ParamMap call_options;
        factory.process(src, dst, call_options);
        params.out_channels = dst.channels();
    });
}

void color_filter(unsigned char* src, unsigned char*& dst, _ColorFilterParams& params)
{
    run_entry_point({"color_filter data buffer interface", kFilterFileTag, 128}, [&] {
        cv::Mat image = image_from_buffer(src, params, params.channels);
        color_filter(image, image, params);
        imwrite(dst, params.width, params.height, params.out_channels, image, params.row_padded);
    });
}

void color_filter(const std::string& src_path, const std::string& dst_path, _ColorFilterParams& params)
{
    run_entry_point({"color_filter file path interface", kFilterFileTag, 151}, [&] {
        cv::Mat image;
        read_image_file(src_path, image);
        color_filter(image, image, params);
        write_image_file(dst_path, image);
    });
}

bool color_filter_keeps_its_input(ColorMode mode)
{
    switch (mode) {
    case ColorMode::None:
    case ColorMode::Default:
    case ColorMode::BlackWhite:
    case ColorMode::RedSeal:
    case ColorMode::BlueSeal:
    case ColorMode::Credential:
    case ColorMode::AncientBook:
        return true;
    default:
        return false;
    }
}

void apply_color_mode(cv::Mat& image, ColorMode mode)
{
    _ColorFilterParams params{.channels = image.channels(), .mode = mode};
    color_filter(image, image, params);
}

void color_filter_extend(cv::Mat& src, cv::Mat& dst)
{
    run_entry_point({"color_filter_extend mat interface", "color_filter_extend.sourcefile", 71}, [&] {
        const auto method = cfg::read_param<std::string>("_color_filter_extend_method_s_", "nothing");
        if (method == "nothing")
            dst = src;
        else if (method == "light_and_contrast_in_hsv")
            dst = adjust_in_hsv(src, Adjustment());
        else if (method == "light_and_contrast_in_rgb")
            dst = adjust_in_rgb(src, Adjustment());
    });
}

} // namespace skcv
