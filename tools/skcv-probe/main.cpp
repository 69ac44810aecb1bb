// Runs the image library on files: its trained models for training/measure.py, and cutting and flattening for
// trying a page by hand.

#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/api_v2/skcv_cut.h"
#include "skcv_scan/api_v2/skcv_dewarp.h"
#include "skcv_scan/api_v2/skcv_edge_dewarp.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/classify/BlankPageDetector.h"
#include "skcv_scan/color_filter/SealEnhanceColorFilter.h"
#include "skcv_scan/color_filter/tile_contrast.h"
#include "skcv_scan/color_filter/twain_auto.h"
#include "skcv_scan/dewarp/dewarp_with_calib.h"
#include "skcv_scan/edge_dewarp/contour_network.h"
#include "skcv_scan/edge_dewarp/edge_extraction.h"
#include "skcv_scan/img_repair_v2/earlier_finger_remover.h"
#include "skcv_scan/optional/PersonIcons.h"
#include "skcv_scan/raw_skin/FingerRemoveRawSkin.h"

#include <array>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* kUsage = R"(usage: skcv-probe MODEL_FOLDER < REQUESTS
Answers each line of the input with one line:
  blank IMAGE               "blank" or "content", then "rule" or "svm" for what decided
  rotation IMAGE            the clockwise quarter turns that set it upright
  hands IMAGE MASK          the number of hands; writes their mask
  fingers IMAGE RESULT      writes the picture without bare fingers
  fingers-fast IMAGE RESULT writes the picture without finger cots, by the earlier remover; answers its result
  handwriting IMAGE RESULT  writes the page without handwriting
  corners IMAGE             the corners of the page that the cut finds, clockwise from the top-left
  cut IMAGE RESULT          writes the page cut upright
  cards IMAGE PREFIX        writes each card, in reading order and with rounded corners, to PREFIX-N.png;
                            answers their number
  filter IMAGE MODE LEVEL RESULT
                            writes the page through colour mode MODE, whose level LEVEL takes the place of the
                            black-and-white, seal and credential levels; answers its channels and size
  whiten-page IMAGE RESULT  writes the page through the older form of the automatic colour filter; answers its
                            result, 0 or -1
  tile-contrast IMAGE TILES RESULT
                            writes the page in grey with its contrast raised where it is darker than on average, in
                            TILES x TILES tiles
  seal-trial FOLDER         writes 1.jpg to 10.jpg of FOLDER through a raised local contrast and the red seal push,
                            each to N_dst.jpg beside it; answers how many it wrote
  straighten IMAGE RESULT   writes the page levelled by its text lines; answers the tilt it found, in degrees,
                            anticlockwise positive as OpenCV turns: the turn that levels it. A tilt over 5 degrees, or
                            lines that disagree, leave the page as it was; too little text answers 0
  straighten-network IMAGE RESULT
                            the same by the straightening network, which always turns the page, by at most 5
                            degrees either way in tenths
  icons IMAGE               the portrait boxes, each as x y width height, one for each face: 0 0 0 0 for a face
                            without a portrait
  idcard IMAGE RESULT       writes the person of a portrait on white with a transparent background
  flatten IMAGE LASER CALIBRATION RESULT
                            writes the spread flattened by its laser frame; answers the column where the right
                            page begins
  auto-flatten IMAGE LASER CALIBRATION RESULT
                            the same by the older flattening, from a calibration of version 1; answers its result
  edges IMAGE RESULT        writes the spread flattened by its page edges, two pages side by side; answers the
                            column where the right page begins
  edge-info IMAGE           the left, centre and right line (x1 y1 x2 y2 each), then the right top, right bottom,
                            left top and left bottom edge, each as its count and points, then their control points
                            the same way
  contour-maps IMAGE PREFIX writes the contour network's seven maps (left top, right top, left bottom, right bottom,
                            left side, spine, right side), a pixel for two of its 512 x 512 frame, to PREFIX-0.png
                            to PREFIX-6.png; answers the pixels of each above one half
  edge-lines IMAGE RESULT   the same found without the contour network, from the page's outline and its upright
                            lines; writes the spread turned upright as they were found in it
)";

std::string blank_verdict(cv::Mat& image)
{
    using Detector = tobrask::BlankPageDetector;
    const bool by_rule = Detector::verdict_by_rules(Detector::thumbnail_of(image)).has_value();
    return std::string(skcv::is_blank_page(image) ? "content" : "blank") + (by_rule ? " rule" : " svm");
}

using PointSets = std::vector<std::vector<cv::Point2f>>;

/// The three lines, then the point sets, each as its count and points.
std::string edge_text(const std::array<cv::Vec4f, 3>& lines, std::initializer_list<const PointSets*> sets)
{
    std::ostringstream text;
    for (const cv::Vec4f& line : lines)
        text << line[0] << ' ' << line[1] << ' ' << line[2] << ' ' << line[3] << ' ';
    for (const PointSets* set : sets) {
        for (const std::vector<cv::Point2f>& points : *set) {
            text << points.size();
            for (const cv::Point2f& point : points)
                text << ' ' << point.x << ' ' << point.y;
            text << ' ';
        }
    }
    return text.str();
}

std::string edge_info(cv::Mat& image)
{
    skcv::DewarpInfoExtractParamsCV guides;
    skcv::edge_info_extract(image, guides);
    return edge_text({guides.leftLine, guides.centerLine, guides.rightLine},
                     {&guides.rightPageLaserCurvePtss, &guides.leftPageLaserCurvePtss,
                      &guides.rightPageLaserControlPtss, &guides.leftPageLaserControlPtss});
}

std::string edge_lines(cv::Mat& image, std::istream& rest)
{
    std::vector<cv::Point2f> left;
    std::vector<cv::Point2f> centre;
    std::vector<cv::Point2f> right;
    PointSets curves;
    PointSets controls;
    skcv::a3_edge_extract(image, left, centre, right, curves, controls, true, false, true);
    const auto line_of = [](const std::vector<cv::Point2f>& ends) {
        return cv::Vec4f(ends.at(0).x, ends.at(0).y, ends.at(1).x, ends.at(1).y);
    };
    std::string result_path;
    rest >> result_path;
    skcv::write_image_file(result_path, image);
    return edge_text({line_of(left), line_of(centre), line_of(right)}, {&curves, &controls});
}

std::string answer(const std::string& operation, cv::Mat& image, std::istream& rest)
{
    if (operation == "edge-info")
        return edge_info(image);
    if (operation == "edge-lines")
        return edge_lines(image, rest);
    if (operation == "blank")
        return blank_verdict(image);
    if (operation == "rotation")
        return std::to_string(skcv::recog_text_rotation(image, false));

    std::string reply = "done";
    cv::Mat result = cv::Mat::zeros(image.size(), CV_8UC1);
    if (operation == "corners") {
        skcv::_CutParams params;
        skcv::page_keypoints_detect(image, params);
        std::ostringstream corners;
        for (const cv::Point2f& corner : params.pages.at(0).clockwise())
            corners << corner.x << ' ' << corner.y << ' ';
        return corners.str();
    }
    if (operation == "icons") {
        cv::dnn::Net net = skcv::person_icon_network();
        std::vector<cv::Rect> icons;
        skcv::detect_person_icons(image, net, icons);
        std::ostringstream boxes;
        for (const cv::Rect& icon : icons)
            boxes << icon.x << ' ' << icon.y << ' ' << icon.width << ' ' << icon.height << ' ';
        return boxes.str();
    }
    if (operation == "contour-maps") {
        std::string prefix;
        rest >> prefix;
        std::vector<cv::Mat> maps;
        skcv::run_contour_network(image, maps);
        std::ostringstream counts;
        for (std::size_t map = 0; map < maps.size(); ++map) {
            skcv::write_image_file(prefix + "-" + std::to_string(map) + ".png", maps[map]);
            counts << cv::countNonZero(maps[map] > 127) << ' ';
        }
        return counts.str();
    }
    if (operation == "cards") {
        std::string prefix;
        rest >> prefix;
        skcv::_CutParams params{.multi_page = true};
        skcv::page_keypoints_detect(image, params);
        const std::vector<skcv::PageCorners> cards = params.pages;
        for (std::size_t card = 0; card < cards.size(); ++card) {
            params = {.cut_mode = skcv::CutMode::RoundCornersByTemplate, .pages = {cards[card]}};
            skcv::cut_page_by_keypoints(image, result, params);
            skcv::write_image_file(prefix + "-" + std::to_string(card + 1) + ".png", result);
        }
        return std::to_string(cards.size());
    }
    if (operation == "filter") {
        int mode = 0;
        int level = 0;
        rest >> mode >> level;
        for (const char* key : {"_bw_mode_level_i_", "_seal_mode_level_i_", "_credential_model_level_i_"})
            skcv::cfg::set_param(key, skcv::Any(level));
        skcv::_ColorFilterParams params{.mode = static_cast<skcv::ColorMode>(mode)};
        skcv::color_filter(image, result, params);
        reply =
            std::to_string(result.channels()) + " " + std::to_string(result.cols) + " " + std::to_string(result.rows);
    } else if (operation == "whiten-page") {
        reply = std::to_string(skcv::twain::whiten_page(image, result));
    } else if (operation == "tile-contrast") {
        int tiles = 0;
        rest >> tiles;
        cv::cvtColor(image, result, cv::COLOR_BGR2GRAY);
        result = skcv::tile_contrast_equalize(result, tiles);
    } else if (operation == "straighten" || operation == "straighten-network") {
        result = image.clone();
        const int use_network = operation == "straighten-network" ? 1 : 0;
        reply = std::to_string(skcv::deskew_page_by_text_line(result, 5, 1, 0, use_network));
    } else if (operation == "idcard") {
        skcv::idcard_icon_segmentation(image, result);
    } else if (operation == "cut") {
        skcv::_CutParams params;
        skcv::single_cut_pipeline(image, result, params);
    } else if (operation == "flatten") {
        std::string laser_path;
        std::string calibration_path;
        rest >> laser_path >> calibration_path;
        cv::Mat laser;
        skcv::read_image_file(laser_path, laser);
        skcv::load_laser_config(calibration_path.c_str(), image.cols, image.rows);
        skcv::_DewarpParams params;
        skcv::dewarp_by_laser(image, laser, result, params);
        reply = std::to_string(params.split_column);
    } else if (operation == "edges") {
        skcv::_DewarpParams params;
        skcv::dewarp_by_edge_a3(image, result, params);
        reply = std::to_string(params.split_column);
    } else if (operation == "auto-flatten") {
        std::string laser_path;
        std::string calibration_path;
        rest >> laser_path >> calibration_path;
        cv::Mat laser;
        skcv::read_image_file(laser_path, laser);
        skcv::CalibrationV1 record;
        if (skcv::read_calibrate_data_v1(calibration_path, record) != 0)
            throw std::runtime_error("not a calibration of version 1: " + calibration_path);
        cv::Mat frame;
        std::vector<cv::Vec4f> guide_lines;
        std::vector<skcv::CurvePoints> left_points;
        std::vector<skcv::CurvePoints> right_points;
        reply = std::to_string(
            skcv::auto_dewarp(frame, record, image, laser, result, guide_lines, left_points, right_points));
    } else if (operation == "hands") {
        reply = std::to_string(skcv::FingerRemoveRawSkin().process(image, result));
        result *= 255;
    } else if (operation == "fingers") {
        skcv::remove_finger(image, result, skcv::SKCV_FingerType::RawSkin);
    } else if (operation == "fingers-fast") {
        reply = std::to_string(ov_remove_finger_fast(image, result, 1));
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
    // Some of the library's steps write lines of their own to standard output; they go to standard error here, so
    // that each request has exactly one line of answer.
    std::ostream answers(std::cout.rdbuf());
    std::cout.rdbuf(std::cerr.rdbuf());
    for (std::string operation, path; std::cin >> operation >> path;) {
        if (operation == "seal-trial") {
            answers << skcv::red_seal_trial(path) << std::endl;
            continue;
        }
        cv::Mat image;
        skcv::read_image_file(path, image);
        answers << answer(operation, image, std::cin) << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << error.what();
    return 1;
}
