#pragma once

#include "image_service/engine/SkrimLineModel.h"
#include "protocol/LineConfModel.h"
#include "protocol/PageParamModel.h"

/// Copies lines and points between the records that travel and the engine's line model.
namespace skrim::ModelConvertTool {

[[nodiscard]] LineConfModel assembleData(const SkrimLineModel& lines);
[[nodiscard]] SkrimLineModel convert2SkrimLineModel(const LineConfModel& record);

/// `record` with all its lines and points replaced, also by empty ones.
[[nodiscard]] PageParamModel assemblePageParam(PageParamModel record, const SkrimLineModel& lines);
/// The sampled laser curves are left behind.
[[nodiscard]] SkrimLineModel pageParam2SkrimLineModel(const PageParamModel& record);

} // namespace skrim::ModelConvertTool
