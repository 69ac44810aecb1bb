// Runs the image library's trained models on files, for training/measure.py and for trying a page by hand.

#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/classify/BlankPageDetector.h"
#include "skcv_scan/raw_skin/FingerRemoveRawSkin.h"

#include <iostream>

namespace {

constexpr const char* kUsage = R"(usage: skcv-probe MODEL_FOLDER < REQUESTS
Answers each line of the input with one line:
  blank IMAGE               "blank" or "content", then "rule" or "svm" for what decided
  rotation IMAGE            the clockwise quarter turns that set it upright
  hands IMAGE MASK          the number of hands; writes their mask
  fingers IMAGE RESULT      writes the picture without bare fingers
  handwriting IMAGE RESULT  writes the page without handwriting
)";

std::string blank_verdict(cv::Mat& image)
{
    using Detector = tobrask::BlankPageDetector;
    const bool by_rule = Detector::verdict_by_rules(Detector::thumbnail_of(image)).has_value();
    return std::string(skcv::is_blank_page(image) ? "content" : "blank") + (by_rule ? " rule" : " svm");
}

std::string answer(const std::string& operation, cv::Mat& image, std::istream& rest)
{
    if (operation == "blank")
        return blank_verdict(image);
    if (operation == "rotation")
        return std::to_string(skcv::recog_text_rotation(image, false));

    std::string reply = "done";
    cv::Mat result = cv::Mat::zeros(image.size(), CV_8UC1);
    if (operation == "hands") {
        reply = std::to_string(skcv::FingerRemoveRawSkin().process(image, result));
        result *= 255;
    } else if (operation == "fingers") {
        skcv::remove_finger(image, result, skcv::SKCV_FingerType::RawSkin);
    } else if (operation == "handwriting") {
        skcv::Handwritten_erase(image, result, false);
    } else {
        throw std::invalid_argument(kUsage);
    }
    std::string result_path;
    rest >> result_path;
    skcv::write_image_file(result_path, result);
    return reply;
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument(kUsage);
    skcv::set_model_directory(std::string(argv[1]) + "/");
    for (std::string operation, path; std::cin >> operation >> path;) {
        cv::Mat image;
        skcv::read_image_file(path, image);
        std::cout << answer(operation, image, std::cin) << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << error.what();
    return 1;
}
