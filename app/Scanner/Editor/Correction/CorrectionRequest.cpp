#include "app/Scanner/Editor/Correction/CorrectionRequest.h"

#include "app/Managers/FileManager/PageRequest.h"

namespace skrim {

PageParamModel correctionRequest(const SKImageModel& entry, const LineConfModel& edited)
{
    PageParamModel request = entry.paramModel;
    request.isAssist = true;
    fillPageRequest(entry, request);
    static_cast<GuideLines&>(request) = edited;
    request.pageRectPoints = edited.rectPoints;
    request.curveChanged |= edited.curveChanged;
    return request;
}

CorrectionPreview::CorrectionPreview(const SKImageModel& entry, const LineConfModel& edited)
    : request_(correctionRequest(entry, edited))
{
    auto file = files_.begin();
    for (QString* output : request_.outputs())
        *output = file++->path();

    if (!request_.cutPage)
        pagePaths_ = {request_.colorModeOut};
    else if (entry.isOfPair())
        pagePaths_ = {request_.colorModeOut1, request_.colorModeOut2};
    else
        pagePaths_ = {entry.isLeftHalf() ? request_.colorModeOut1 : request_.colorModeOut2};
}

} // namespace skrim
