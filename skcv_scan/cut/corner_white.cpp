#include "skcv_scan/cut/corner_white.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"
#include "skcv_scan/cut/page_detectors.h"

#include <glog/logging.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

constexpr float kMinCardRatio = 1.4f;
constexpr float kMaxCardRatio = 1.8f;
constexpr int kPatchDivisor = 20;
constexpr int kCornerMarginPx = 8;
constexpr double kMinBackgroundShare = 0.05;
constexpr int kDarkestTemplateMark = 31;

const cv::Scalar kWhite = cv::Scalar::all(255);

struct Corner {
    bool right;
    bool bottom;
};

/// Marks what GrabCut takes for background, starting from the patch's darker pixels.
cv::Mat segment_background(const cv::Mat& patch)
{
    constexpr int kIterations = 3;
    cv::Mat dark;
    cv::cvtColor(patch, dark, cv::COLOR_BGR2GRAY);
    cv::threshold(dark, dark, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    cv::Mat labels(patch.size(), CV_8U, cv::Scalar(cv::GC_PR_FGD));
    labels.setTo(cv::GC_PR_BGD, dark);
    try {
        cv::Mat background_model;
        cv::Mat foreground_model;
        cv::grabCut(patch, labels, {}, background_model, foreground_model, kIterations, cv::GC_INIT_WITH_MASK);
    } catch (const cv::Exception&) {
        // A patch of one colour has samples of one kind only: it is all card.
        labels = cv::GC_FGD;
    }
    return labels == cv::GC_PR_BGD;
}

bool fills_corner(const cv::Rect& box, cv::Size patch, Corner corner)
{
    const int gap_x = corner.right ? patch.width - box.br().x : box.x;
    const int gap_y = corner.bottom ? patch.height - box.br().y : box.y;
    return gap_x < kCornerMarginPx && gap_y < kCornerMarginPx && box.area() > patch.area() * kMinBackgroundShare;
}

void whiten_corner_patch(cv::Mat patch, Corner corner)
{
    const cv::Mat background = segment_background(patch);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(background, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    for (const auto& contour : contours) {
        const cv::Rect box = cv::boundingRect(contour);
        if (!fills_corner(box, patch.size(), corner))
            continue;
        cv::Mat region = cv::Mat::zeros(patch.size(), CV_8U);
        background(box).copyTo(region(box));
        cv::dilate(region, region, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
        patch.setTo(kWhite, region);
        return;
    }
}

} // namespace

void set_corner_white(cv::Mat& page)
{
    run_entry_point({"set_corner_white", kCutFileTag, 1118}, [&] {
        const float ratio = float(std::max(page.rows, page.cols)) / float(std::min(page.rows, page.cols));
        const cv::Size patch = page.size() / kPatchDivisor;
        if (ratio < kMinCardRatio || ratio > kMaxCardRatio || patch.empty())
            return;
        for (const Corner corner : {Corner{false, false}, {true, false}, {false, true}, {true, true}}) {
            const cv::Point origin(corner.right ? page.cols - patch.width : 0,
                                   corner.bottom ? page.rows - patch.height : 0);
            whiten_corner_patch(page(cv::Rect(origin, patch)), corner);
        }
    });
}

void whiten_corners_by_template(cv::Mat& page)
{
    const std::string& path = model_path(ModelSlot::CornerTemplate);
    cv::Mat marks = is_regular_model_file(path) ? cv::imread(path, cv::IMREAD_GRAYSCALE) : cv::Mat();
    if (marks.empty()) {
        google::LogMessage("skcv_cut", 319, google::GLOG_ERROR).stream() << "corner_templ.m model not found!";
        return;
    }
    cv::resize(marks, marks, page.size());
    page.setTo(kWhite, marks >= kDarkestTemplateMark);
}

} // namespace skcv
