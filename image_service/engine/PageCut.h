#pragma once

#include "image_service/engine/SkrimPageParam.h"
#include "skcv_scan/api_v2/skcv_cut.h"
#include "skcv_scan/cut/PageCorners.h"

#include <opencv2/core/mat.hpp>

#include <optional>

namespace skrim::engine {

/// The single page in the job's still: cut out, repaired and turned upright as the job asks; or the whole still when
/// the cut fails. Corners that it detects go into the job's line model. Throws when the still cannot be read.
[[nodiscard]] cv::Mat segmentQTVManual(SkrimPageParam& param, int appType, bool isMultpleRect);

/// What the library's cut is told for a job on a scanner of `appType`: its kind of device, the margins and whether
/// to whiten rounded corners. The user's own corners (`givenCorners` with `isAssist`) are cut just inside.
[[nodiscard]] skcv::_CutParams cutParamsFor(const SkrimPageParam& param, int appType, bool givenCorners);

/// The first four of `rectPoints`, given in any order. Nothing when there are fewer.
[[nodiscard]] std::optional<skcv::PageCorners> lineModeExtractSKCVRect4P(const SkrimLineModel& lines);

} // namespace skrim::engine
