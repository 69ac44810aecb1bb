#include "image_service/engine/LiveDetection.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "image_service/engine/Points.h"
#include "protocol/RastraProtocol.h"
#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/api_v2/skcv_curve_fitting.h"
#include "skcv_scan/api_v2/skcv_cut.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/params.h"

#include <opencv2/imgproc.hpp>

namespace skrim::engine {
namespace {

struct LayoutShape {
    int channels;
    int halfRowsPerRow;
    cv::ColorConversionCodes toBgr;
};

constexpr LayoutShape shapeOf(FrameLayout layout)
{
    constexpr std::array kShapes{LayoutShape{3, 2, cv::COLOR_RGB2BGR}, LayoutShape{4, 2, cv::COLOR_BGRA2BGR},
                                 LayoutShape{1, 3, cv::COLOR_YUV2BGR_NV21}};
    return kShapes[size_t(layout)];
}

/// The frame's own bytes, read only.
cv::Mat wrapped(const Frame& frame)
{
    const LayoutShape shape = shapeOf(frame.layout);
    const qint64 rows = qint64(frame.height) * shape.halfRowsPerRow / 2;
    if (frame.width <= 0 || frame.height <= 0 || frame.bytes.size() / shape.channels / frame.width < rows)
        throw std::invalid_argument("the frame's bytes do not fill its size");
    return {int(rows), frame.width, CV_8UC(shape.channels), const_cast<char*>(frame.bytes.data())};
}

cv::Mat bgrOf(const Frame& frame)
{
    cv::Mat bgr;
    cv::cvtColor(wrapped(frame), bgr, shapeOf(frame.layout).toBgr);
    return bgr;
}

/// The frame as the page-turn detector reads it: one with red first in its own bytes, which the detector reads in
/// their order to the same figures, the others turned to blue first.
std::pair<cv::Mat, skcv::FrameColours> turnFrameOf(const Frame& frame)
{
    if (frame.layout == FrameLayout::Rgb)
        return {wrapped(frame), skcv::FrameColours::RedFirst};
    return {bgrOf(frame), skcv::FrameColours::BlueFirst};
}

std::vector<skcv::PageCorners> detectPages(const Frame& frame, bool multiPage)
{
    cv::Mat image = bgrOf(frame);
    skcv::_CutParams params;
    params.multi_page = multiPage;
    skcv::page_keypoints_detect(image, params);
    return params.pages;
}

} // namespace

int PageTurnDetection::pageTurningDetectorWork(const Frame& frame, int forceInit, qint64 appType)
{
    int answer = rastra::kPageTurnFailed;
    attempt("检测翻页视频预览异常", [&] {
        // A forced start that fails is still owed, to the next frame.
        pageTurningInit_ = pageTurningInit_ && forceInit != 1;
        auto [image, colours] = turnFrameOf(frame);
        if (!pageTurningInit_) {
            skcv::init_page_turning(image, skcv::ScanDeviceType(appType == 1 || appType == 2 ? appType : 0), colours);
            pageTurningInit_ = true;
        }
        answer = skcv::has_detect_page_turning(image, colours) ? rastra::kPageTurned : rastra::kNoPageTurn;
    });
    return answer;
}

SkrimLineModel detectSinglePagePoints(const Frame& frame, bool singleWild)
{
    SkrimLineModel lines;
    attempt("检测框选框失败", [&] {
        skcv::cfg::set_param("_single_cut_pipeline_wild_", singleWild);
        if (const auto pages = detectPages(frame, false); !pages.empty())
            lines.rectPoints = vector2Array(pages.front().clockwise());
    });
    return lines;
}

SkrimLineModel detectMultipluRectPoints(const Frame& frame)
{
    SkrimLineModel lines;
    attempt("多目标裁剪框，检测失败", [&] {
        for (const skcv::PageCorners& corners : detectPages(frame, true))
            lines.rectPoints += vector2Array(corners.clockwise());
    });
    return lines;
}

PointList computeLineWithCtrlPoint(const PointList& controlPoints)
{
    PointList line;
    attempt("cannot fit a curve", [&] {
        PointVector points = array2Vector(controlPoints);
        PointVector curve;
        skcv::bsample_curve_fitting(points, curve);
        line = vector2Array(curve);
    });
    return line;
}

int dectBlankPage(const QString& image)
{
    int answer = rastra::kPageHasContent;
    attempt("cannot tell whether the page is blank", [&] {
        cv::Mat page = readImage(image);
        const bool hasContent = skcv::is_blank_page(page); // In spite of its name.
        answer = hasContent ? rastra::kPageHasContent : rastra::kBlankPage;
    });
    return answer;
}

} // namespace skrim::engine
