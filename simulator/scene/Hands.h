#pragma once

#include "simulator/scene/Scene.h"

namespace skrim::sim {

/// Pixels from the fingertip to the right edge of a hand's picture.
inline constexpr int kHandTipMarginPx = 20;

/// A hand from above, its thumb pointing right along the middle row, at the scale of a still. BGRA, premultiplied.
[[nodiscard]] cv::Mat renderHand(Hands kind, const CotPattern& cot);

} // namespace skrim::sim
