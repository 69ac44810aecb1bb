#pragma once

#include "image_service/engine/SkrimLineModel.h"
#include "protocol/PageParamModel.h"

namespace skrim {

/// One page job as the engine sees it. The page road writes what it finds into `lineModel`.
struct SkrimPageParam : PageJob {
    SkrimLineModel lineModel;
    bool isRoundedCorners = false;
};

enum class EngineProcess { Cut = 0, Flatten = 1, Clip = 2, Copy = 5 };

enum class EngineColor {
    Color = 0,
    Pattern = 1,
    Stamp = 2,
    Gray = 3,
    BlackAndWhite = 4,
    WhitenBackground = 5,
    AncientBook = 6,
    Unchanged = 7,
};

} // namespace skrim
