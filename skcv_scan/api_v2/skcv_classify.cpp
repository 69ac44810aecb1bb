#include "skcv_scan/api_v2/skcv_classify.h"

#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/classify/blank_page_model.h"
#include "skcv_scan/classify/text_orientation.h"

#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

constexpr const char* kFileTag = "skcv_classify.sourcefile";

cv::Mat black_and_white_copy(cv::Mat& image)
{
    _ColorFilterParams params;
    params.bgr_order = true;
    params.row_padded = true;
    params.channels = 3;
    params.mode = ColorMode::BlackWhite;
    cv::Mat copy;
    color_filter(image, copy, params);
    if (copy.channels() == 1)
        cv::cvtColor(copy, copy, cv::COLOR_GRAY2BGR);
    return copy;
}

} // namespace

bool is_blank_page(cv::Mat& image)
{
    return run_entry_point({"is_blank_page mat interface", "classify.sourcefile", 97}, [&] {
        const tobrask::BlankPageDetector detector = loaded_blank_page_detector();
        return !detector.is_loaded() || detector.detect(image) != tobrask::BlankPageDetector::kBlank;
    });
}

bool is_blank_page(unsigned char* data, _InputDataInfo& info)
{
    return run_entry_point({"is_blank_page data buffer interface", kFileTag, 118}, [&] {
        cv::Mat image = image_from_buffer(data, info);
        return is_blank_page(image);
    });
}

bool is_blank_page(std::string path)
{
    return run_entry_point({"is_blank_page file path interface", kFileTag, 136}, [&] {
        cv::Mat image;
        read_image_file(path, image);
        return is_blank_page(image);
    });
}

int recog_text_rotation(cv::Mat& image, bool rotate)
{
    return run_entry_point({"recog_text_rotation mat interface", kFileTag, 203}, [&] {
        cv::dnn::Net net;
        if (load_text_rotation_net(model_path(ModelSlot::TextRotation), net) != 0) {
            LOG(ERROR) << "blank page model error ";
            return 0;
        }
        const int quarter_turns = classify_text_orientation(black_and_white_copy(image), net);
        const int turn_back = quarter_turns > 0 ? 4 - quarter_turns : 0;
        if (rotate)
            rotate_image(image, SKCV_Rotation(turn_back));
        return turn_back;
    });
}

int recog_text_rotation(unsigned char* data, _InputDataInfo& info)
{
    return run_entry_point({"recog_text_rotation data buffer interface", kFileTag, 223}, [&] {
        cv::Mat image = image_from_buffer(data, info);
        return recog_text_rotation(image, false);
    });
}

int recog_text_rotation(std::string path, _InputDataInfo&)
{
    return run_entry_point({"recog_text_rotation file path interface", kFileTag, 239}, [&] {
        cv::Mat image;
        read_image_file(path, image);
        return recog_text_rotation(image, false);
    });
}

} // namespace skcv
