#include "skcv_scan/api_v2/skcv_cut.h"

#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/cut/corner_white.h"
#include "skcv_scan/cut/mobile_scan.h"
#include "skcv_scan/cut/ov_cut_page.h"
#include "skcv_scan/cut/page_detectors.h"

namespace skcv {
namespace {

constexpr const char* kFileTag = "skcv_cut.sourcefile";
constexpr EntryPoint kPipeline{"single_cut_pipeline", kFileTag, 128};
constexpr EntryPoint kDetect{"page_keypoints_detect", kFileTag, 253};
constexpr EntryPoint kCut{"cut_page_by_keypoints", kFileTag, 344};

bool through_mobile_scan()
{
    return cfg::read_param("_single_cut_pipeline_wild_", false);
}

std::vector<cv::Point2f> whole_image_corners(const cv::Mat& image)
{
    return PageCorners::of_rect(cv::Rect(0, 0, image.cols - 1, image.rows - 1)).clockwise();
}

void apply_cut_mode(cv::Mat& page, const _CutParams& params)
{
    const bool extended = params.extend_h != 0 || params.extend_v != 0;
    if (params.cut_mode == CutMode::FillBlackEdge && !extended)
        page_filling_black_egde(page, page, SKCV_EdgeSensitivity::Auto, 0.1f, 0.2f);
    else if (params.cut_mode == CutMode::FillBlackBackground && !extended)
        page_filling_black_background(page, page);
    else if (params.cut_mode == CutMode::FillHoles)
        page_filling_black_hole(page, page, 20, 120, 12.0f);
    else if (params.cut_mode == CutMode::RoundCornersByTemplate)
        whiten_corners_by_template(page);
}

/// The colour mode, then the page into `out` and its size into the output fields.
void finish_page(cv::Mat& page, cv::Mat& out, _CutParams& params)
{
    apply_color_mode(page, params.color_mode);
    out = page;
    params.out_width = page.cols;
    params.out_height = page.rows;
    params.out_channels = page.channels();
}

/// Detects and cuts in one call of the outside library. A page without four corners is the whole working image.
void mobile_scan_pipeline(cv::Mat& image, cv::Mat& out, _CutParams& params)
{
    const cv::Rect area = page_detection_area(image);
    cv::Mat working = image(area);
    cv::Mat page;
    std::vector<cv::Point2f> corners;
    mobile_single_page_detect_cut(working, page, corners);
    if (corners.size() < 4) {
        corners = whole_image_corners(working);
        page = working.clone();
    }
    params.pages.push_back(PageCorners::from_clockwise(corners).mapped({1, 1}, area.tl()));
    finish_page(page, out, params);
}

void cut_between_buffers(const EntryPoint& entry, void (*cut)(cv::Mat&, cv::Mat&, _CutParams&),
                         const unsigned char* input, unsigned char*& output, _CutParams& params)
{
    run_entry_point(entry, [&] {
        cv::Mat image = image_from_buffer(input, params);
        cut(image, image, params);
        imwrite(output, params.out_width, params.out_height, params.out_channels, image, params.row_padded);
    });
}

} // namespace

void page_keypoints_detect(cv::Mat& image, _CutParams& params)
{
    run_entry_point(kDetect, [&] {
        check_image(image, kDetect.function, 148);
        const bool rounded = params.cut_mode == CutMode::RoundCornersBySegmentation ||
                             params.cut_mode == CutMode::RoundCornersByTemplate;
        const std::vector<PageCorners> pages = find_pages(image, {params.multi_page, params.device_type, rounded});
        params.pages.insert(params.pages.end(), pages.begin(), pages.end());
    });
}

void page_keypoints_detect(unsigned char* input, _CutParams& params)
{
    run_entry_point(kDetect, [&] {
        cv::Mat image = image_from_buffer(input, params);
        page_keypoints_detect(image, params);
    });
}

void cut_page_by_keypoints(cv::Mat& image, cv::Mat& out, _CutParams& params)
{
    run_entry_point(kCut, [&] {
        check_image(image, kCut.function, 270);
        if (params.pages.empty()) {
            out = image;
            return;
        }
        cv::Mat page;
        std::vector<cv::Point2f> corners = params.pages.front().clockwise();
        if (through_mobile_scan())
            mobile_single_page_cut(image, page, corners);
        else
            ov_cut_single_page_by_keypoints(
                image, corners, page, cfg::read_param("_single_cut_sensitivity_", kDefaultCutSensitivity),
                params.extend_h, params.extend_v, params.cut_mode == CutMode::RoundCornersBySegmentation);
        if (cfg::read_param("_single_cut_auto_rotate_by_text_b_", false))
            recog_text_rotation(page, true);
        apply_cut_mode(page, params);
        finish_page(page, out, params);
    });
}

void cut_page_by_keypoints(unsigned char* input, unsigned char*& output, _CutParams& params)
{
    cut_between_buffers(kCut, cut_page_by_keypoints, input, output, params);
}

void single_cut_pipeline(cv::Mat& image, cv::Mat& out, _CutParams& params)
{
    run_entry_point(kPipeline, [&] {
        if (through_mobile_scan()) {
            check_image(image, kPipeline.function, 128);
            mobile_scan_pipeline(image, out, params);
            return;
        }
        page_keypoints_detect(image, params);
        cut_page_by_keypoints(image, out, params);
    });
}

void single_cut_pipeline(unsigned char* input, unsigned char*& output, _CutParams& params)
{
    cut_between_buffers(kPipeline, single_cut_pipeline, input, output, params);
}

} // namespace skcv
