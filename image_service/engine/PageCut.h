#pragma once

#include "image_service/engine/SkrimPageParam.h"
#include "skcv_scan/cut/PageCorners.h"

#include <opencv2/core/mat.hpp>

#include <optional>

namespace skrim::engine {

/// The single page in the job's still: cut out, repaired and turned upright as the job asks; or the whole still when
/// the cut fails. Corners that it detects go into the job's line model. Throws when the still cannot be read.
[[nodiscard]] cv::Mat segmentQTVManual(SkrimPageParam& param, int appType, bool isMultpleRect);

/// The first four of `rectPoints`, given in any order. Nothing when there are fewer.
[[nodiscard]] std::optional<skcv::PageCorners> lineModeExtractSKCVRect4P(const SkrimLineModel& lines);

} // namespace skrim::engine
