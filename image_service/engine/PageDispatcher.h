#pragma once

#include "image_service/engine/SkrimPageParam.h"

namespace skrim::engine {

/// Runs one page job: the road that `process` names, then the colour step. The still is decoded once, and the pixels
/// stay in memory from step to step; all files are on the disk when this returns.
///
/// A step that fails hands on what it was given, so there is a page whenever the still can be read and the output
/// written. Otherwise the failure is logged and the output stays as it was.
void pageAppType(int appType, bool isMultpleRect, EngineProcess process, EngineColor color, SkrimPageParam& param);

} // namespace skrim::engine
