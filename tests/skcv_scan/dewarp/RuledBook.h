#pragma once

// A book printed for measuring, and the measurements on its flattened picture.

#include "simulator/scene/Scene.h"

namespace skrim::test {

/// The reference book. Each page has five horizontal rules, and a row of uprights 20 mm apart below the middle one.
sim::Scene ruledBook();

/// The worst values of a flattened ruled book. Infinite if a rule or an upright is missing.
struct Flatness {
    double bowPx = 0;         ///< From the highest to the lowest point of a rule, across one page.
    double slopeDeg = 0;      ///< Of a rule from end to end.
    double cellVariation = 0; ///< The widest distance between uprights over the narrowest, less 1.
    double splitErrorPx = 0;  ///< Of the split from the middle between the innermost uprights.
    double darkestBorder = 0; ///< The grey level of the darkest stretch of the picture's border.
};
Flatness measureFlatness(const cv::Mat& spread, int splitColumn);

} // namespace skrim::test
