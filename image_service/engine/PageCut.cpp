#include "image_service/engine/PageCut.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "image_service/engine/Points.h"
#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/api_v2/skcv_cut.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"

#include <algorithm>
#include <stdexcept>

namespace skrim::engine {
namespace {

constexpr int kCornerCount = 4;
/// The cut runs just inside the corners that the user has placed.
constexpr int kAssistedExtendPx = -1;
constexpr float kBlackEdgeThresholds[] = {0.1f, 0.2f};

int deviceKindOf(int appType)
{
    constexpr std::array kKindByAppType{0, 1, 2, 2, 1, 2};
    return unsigned(appType) < kKindByAppType.size() ? kKindByAppType[appType] : 0;
}

cv::Mat cutPage(cv::Mat& still, SkrimPageParam& param, int appType, bool isMultpleRect)
{
    const auto given = isMultpleRect || param.isAssist ? lineModeExtractSKCVRect4P(param.lineModel) : std::nullopt;
    skcv::_CutParams params = cutParamsFor(param, appType, given.has_value());
    cv::Mat page;
    if (given) {
        params.pages = {*given};
        skcv::cut_page_by_keypoints(still, page, params);
    } else {
        skcv::single_cut_pipeline(still, page, params);
        if (!params.pages.empty())
            param.lineModel.rectPoints = vector2Array(params.pages.front().clockwise());
    }
    return page;
}

void logLibraryFailure(const skcv::SKCV_Exception& error)
{
    logError("单页处理算法异常（%d）：%s", error.code, error.what());
    noteFailure(error);
}

/// A good cut is worth more than any refinement of it: after a failure the page is as it was.
template <class Step>
void refine(cv::Mat& page, Step step)
{
    try {
        cv::Mat refined = page.clone();
        step(refined);
        page = refined;
    } catch (const skcv::SKCV_Exception& error) {
        logLibraryFailure(error);
    }
}

/// As a refinement, without the copy: the repair leaves the page that it reads as it was and gives a new one.
void repairBackground(cv::Mat& page)
{
    try {
        cv::Mat repaired;
        skcv::page_filling_black_background(page, repaired);
        page = repaired;
    } catch (const skcv::SKCV_Exception& error) {
        logLibraryFailure(error);
    }
}

void fillBlackEdges(cv::Mat& page)
{
    skcv::page_filling_black_egde(page, page, skcv::SKCV_EdgeSensitivity::Auto, kBlackEdgeThresholds[0],
                                  kBlackEdgeThresholds[1]);
}

/// For a page that is turned so far that two corners share a quadrant.
skcv::PageCorners cornersByAngle(PointVector points, cv::Point2f centre)
{
    // With y downwards, rising angles run clockwise from due left.
    std::ranges::sort(points, {},
                      [&](cv::Point2f point) { return std::atan2(point.y - centre.y, point.x - centre.x); });
    return skcv::PageCorners::from_clockwise(points);
}

} // namespace

skcv::_CutParams cutParamsFor(const SkrimPageParam& param, int appType, bool givenCorners)
{
    skcv::_CutParams params;
    params.device_type = deviceKindOf(appType);
    params.extend_h = param.isAssist ? 0 : param.horizontalExtendPixel;
    params.extend_v = param.isAssist ? 0 : param.verticalExtendPixel;
    if (param.isAssist && givenCorners)
        params.extend_h = params.extend_v = kAssistedExtendPx;
    params.cut_mode = param.isRoundedCorners ? skcv::CutMode::RoundCornersByTemplate : skcv::CutMode::None;
    return params;
}

cv::Mat segmentQTVManual(SkrimPageParam& param, int appType, bool isMultpleRect)
{
    cv::Mat page;
    try {
        cv::Mat still = readImage(param.originalImage);
        page = cutPage(still, param, appType, isMultpleRect);
    } catch (const skcv::SKCV_Exception& error) {
        logLibraryFailure(error);
        return readImage(param.originalImage);
    } catch (const std::invalid_argument& error) {
        // Given corners that are no numbers, which would have cut by a corner at the picture's edge.
        logError("单页处理异常：%s", error.what());
        return readImage(param.originalImage);
    }

    if (param.isRepair)
        repairBackground(page);
    else if (param.isRemoveBlackEdges)
        refine(page, fillBlackEdges);
    if (param.pageWordOrientation)
        refine(page, [](cv::Mat& image) { std::ignore = skcv::recog_text_rotation(image, true); });
    return page;
}

std::optional<skcv::PageCorners> lineModeExtractSKCVRect4P(const SkrimLineModel& lines)
{
    if (lines.rectPoints.size() < kCornerCount)
        return std::nullopt;
    const PointVector points = array2Vector(lines.rectPoints.first(kCornerCount));
    const cv::Point2f centre = (points[0] + points[1] + points[2] + points[3]) / kCornerCount;

    PointVector corners(kCornerCount);
    std::array<bool, kCornerCount> filled{};
    for (const cv::Point2f& point : points) {
        if (point.x == centre.x || point.y == centre.y)
            continue;
        const int place = (point.x > centre.x ? 2 : 0) + (point.y > centre.y ? 1 : 0);
        corners[place] = point;
        filled[place] = true;
    }
    if (!std::ranges::all_of(filled, std::identity()))
        return cornersByAngle(points, centre);
    return skcv::PageCorners{corners[0], corners[1], corners[2], corners[3]};
}

} // namespace skrim::engine
