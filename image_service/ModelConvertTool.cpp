#include "image_service/ModelConvertTool.h"

namespace skrim::ModelConvertTool {

LineConfModel assembleData(const SkrimLineModel& lines)
{
    LineConfModel record;
    static_cast<GuideLines&>(record) = lines;
    record.rectPoints = lines.rectPoints;
    return record;
}

SkrimLineModel convert2SkrimLineModel(const LineConfModel& record)
{
    SkrimLineModel lines;
    static_cast<GuideLines&>(lines) = record;
    lines.rectPoints = record.rectPoints;
    return lines;
}

PageParamModel assemblePageParam(PageParamModel record, const SkrimLineModel& lines)
{
    static_cast<GuideLines&>(record) = lines;
    static_cast<SampledLaserCurves&>(record) = lines;
    record.pageRectPoints = lines.rectPoints;
    return record;
}

SkrimLineModel pageParam2SkrimLineModel(const PageParamModel& record)
{
    SkrimLineModel lines;
    static_cast<GuideLines&>(lines) = record;
    lines.rectPoints = record.pageRectPoints;
    lines.curveChanged = record.curveChanged;
    return lines;
}

} // namespace skrim::ModelConvertTool
