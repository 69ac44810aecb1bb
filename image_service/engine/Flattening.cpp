#include "image_service/engine/Flattening.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "image_service/engine/Points.h"
#include "skcv_scan/api_v2/skcv_dewarp.h"
#include "skcv_scan/api_v2/skcv_edge_dewarp.h"
#include "skcv_scan/api_v2/skcv_optional.h"

#include <QFileInfo>
#include <opencv2/core/utility.hpp>

namespace skrim::engine {
namespace {

constexpr const char* kFailureText = "展平模式处理异常";

skcv::SKCV_FingerType fingerModeOf(int curedMethod)
{
    constexpr int kBareFingers = 3;
    if (curedMethod == 0)
        return skcv::SKCV_FingerType::Default;
    return curedMethod == kBareFingers ? skcv::SKCV_FingerType::RawSkin : skcv::SKCV_FingerType::Cot;
}

skcv::_DewarpParams dewarpParamsFor(const SkrimPageParam& param)
{
    skcv::_DewarpParams params;
    params.extend_width = param.horizontalExtendPixel;
    params.extend_height = param.verticalExtendPixel;
    params.finger_type = fingerModeOf(param.curedMethod);
    return params;
}

/// The still's decoding in bands saves a spread some 14 ms on four cores, where it needs them to stay within its time.
/// With more cores a spread has time to spare, and the bands' stepping and their second thread cost it more processor
/// time there: spreads taking turns, 25 of each on 15 cores, took 592 to 646 ms of it with the still on one thread
/// against 621 to 679 in bands, for 196 to 199 ms a spread against 186 to 195.
Decoding stillDecoding()
{
    constexpr int kCoresThatNeedTheBands = 4;
    return cv::getNumberOfCPUs() > kCoresThatNeedTheBands ? Decoding::OneThread : Decoding::InBands;
}

/// A still and its laser image, decoded side by side.
struct Shot {
    Shot(const QString& stillPath, const QString& laserPath)
    {
        auto decoding = std::async(std::launch::async, [&] { return readImage(laserPath); });
        still = readImage(stillPath, Channels::AlwaysThree, stillDecoding());
        laser = decoding.get();
    }

    cv::Mat still;
    cv::Mat laser;
};

/// From the file, since finger removal has worked on the still in memory.
Spread unflattened(const SkrimPageParam& param)
{
    const cv::Mat still = readImage(param.originalImage);
    return {still, still.cols / 2, false};
}

void keepErrorImages(const SkrimPageParam& param)
{
    if (param.laserImage.isEmpty())
        return;
    const QString folder = QFileInfo(param.laserImage).path();
    attempt("cannot keep the still", [&] { writeUnchanged(param.originalImage, folder + "/original_error.jpg"); });
    attempt("cannot keep the laser image", [&] { writeUnchanged(param.laserImage, folder + "/laser_error.jpg"); });
}

Spread autoUnfold(const SkrimPageParam& param)
{
    try {
        Shot shot(param.originalImage, param.laserImage);
        skcv::_DewarpParams params = dewarpParamsFor(param);
        cv::Mat flat;
        skcv::dewarp_by_laser(shot.still, shot.laser, flat, params);
        return {flat, params.split_column};
    } catch (const std::exception&) {
        logError("Image dewarp_by_laser error");
        keepErrorImages(param);
        throw;
    }
}

Spread manualUnfold(const SkrimPageParam& param)
{
    const SkrimLineModel& lines = param.lineModel;
    const PointVector centre = array2Vector({lines.centLineTop, lines.centLineBottom});
    skcv::DewarpInfoExtractParamsCV guides;
    guides.centerLine = {centre[0].x, centre[0].y, centre[1].x, centre[1].y};
    guides.leftPageLaserControlPtss = arrays2Vectors({lines.leftTop, lines.leftMiddle, lines.leftBottom});
    guides.rightPageLaserControlPtss = arrays2Vectors({lines.rightTop, lines.rightMiddle, lines.rightBottom});

    Shot shot(param.originalImage, param.laserImage);
    skcv::_DewarpParams params = dewarpParamsFor(param);
    cv::Mat flat;
    skcv::dewarp_by_laser_info(shot.still, shot.laser, flat, params, guides);
    return {flat, params.split_column};
}

Spread finished(Spread spread, const SkrimPageParam& param)
{
    if (spread.middleLine < 0)
        return unflattened(param);
    if (param.isRepair) {
        // The fill crops, which moves the spine.
        cv::Rect kept;
        skcv::page_filling_black_background(spread.image, spread.image, kept);
        spread.middleLine = std::clamp(spread.middleLine - kept.x, 0, spread.image.cols);
    }
    return spread;
}

cv::Vec4f lineOf(const PointList& points)
{
    const PointVector ends = array2Vector(points);
    if (ends.size() < 2)
        return {};
    return {ends[0].x, ends[0].y, ends[1].x, ends[1].y};
}

PointVector pointsAt(const QList<PointList>& sets, qsizetype index)
{
    return index < sets.size() ? array2Vector(sets[index]) : PointVector();
}

Spread foldByEdges(const SkrimPageParam& param)
{
    cv::Mat still = readImage(param.originalImage);
    skcv::_DewarpParams params;
    params.finger_type = fingerModeOf(param.curedMethod);
    cv::Mat flat;
    if (param.isAssist) {
        const SkrimLineModel& lines = param.lineModel;
        skcv::DewarpInfoExtractParamsCV guides;
        guides.leftLine = lineOf(lines.leftSide);
        guides.centerLine = lineOf(lines.centerSide);
        guides.rightLine = lineOf(lines.rightSide);
        guides.leftPageLaserControlPtss = {pointsAt(lines.curves_points, 2), pointsAt(lines.curves_points, 3)};
        guides.rightPageLaserControlPtss = {pointsAt(lines.curves_points, 0), pointsAt(lines.curves_points, 1)};
        skcv::dewarp_by_egde_info(still, flat, params, guides);
    } else {
        skcv::dewarp_by_edge_a3(still, flat, params);
    }
    return {flat, params.split_column};
}

void addSets(QList<PointList>& lists, const std::vector<PointVector>& sets)
{
    for (size_t i = 0; i < std::min<size_t>(sets.size(), 2); ++i)
        lists.append(vector2Array(sets[i]));
}

void takeLines(const std::vector<PointVector>& sets, PointList& top, PointList& middle, PointList& bottom)
{
    const std::array lists{&top, &middle, &bottom};
    for (size_t i = 0; i < std::min(sets.size(), lists.size()); ++i)
        *lists[i] = vector2Array(sets[i]);
}

} // namespace

Spread processByAutoUnfold(const SkrimPageParam& param)
{
    Spread spread;
    if (!attempt(kFailureText, [&] { spread = finished(autoUnfold(param), param); }))
        spread = unflattened(param);
    return spread;
}

Spread processByManualUnfold(const SkrimPageParam& param)
{
    Spread spread;
    if (!attempt(kFailureText, [&] { spread = finished(manualUnfold(param), param); }))
        spread = {unflattened(param).image, 0, false};
    return spread;
}

Spread foldWithPageParam(const SkrimPageParam& param)
{
    Spread spread;
    if (!attempt(kFailureText, [&] { spread = foldByEdges(param); }))
        spread = unflattened(param);
    return spread;
}

SkrimLineModel getImageEdgeInfo(const QString& image)
{
    SkrimLineModel lines;
    attempt("获取边缘信息异常", [&] {
        cv::Mat still = readImage(image);
        skcv::DewarpInfoExtractParamsCV guides;
        skcv::edge_info_extract(still, guides);
        for (const auto& [side, line] :
             {std::pair{&lines.leftSide, guides.leftLine}, std::pair{&lines.rightSide, guides.rightLine},
              std::pair{&lines.centerSide, guides.centerLine}})
            *side = {QPointF(line[0], line[1]), QPointF(line[2], line[3])};
        addSets(lines.curves, guides.rightPageLaserCurvePtss);
        addSets(lines.curves, guides.leftPageLaserCurvePtss);
        addSets(lines.curves_points, guides.rightPageLaserControlPtss);
        addSets(lines.curves_points, guides.leftPageLaserControlPtss);
    });
    return lines;
}

SkrimLineModel getCurveImageLaserInfo(const QString& image, const QString& laserFile)
{
    SkrimLineModel lines;
    attempt("提取激光线异常", [&] {
        Shot shot(image, laserFile);
        skcv::DewarpInfoExtractParamsCV guides;
        skcv::laser_info_extract(shot.still, shot.laser, guides, {});
        lines.centLineTop = {guides.centerLine[0], guides.centerLine[1]};
        lines.centLineBottom = {guides.centerLine[2], guides.centerLine[3]};
        takeLines(guides.leftPageLaserControlPtss, lines.leftTop, lines.leftMiddle, lines.leftBottom);
        takeLines(guides.rightPageLaserControlPtss, lines.rightTop, lines.rightMiddle, lines.rightBottom);
        takeLines(guides.leftPageLaserCurvePtss, lines.leftTopLinePoints, lines.leftMiddleLinePoints,
                  lines.leftBottomLinePoints);
        takeLines(guides.rightPageLaserCurvePtss, lines.rightTopLinePoints, lines.rightMiddleLinePoints,
                  lines.rightBottomLinePoints);
    });
    return lines;
}

} // namespace skrim::engine
