#pragma once

#include "simulator/scene/Geometry.h"

#include <opencv2/core.hpp>

#include <vector>

namespace skrim::sim {

/// A picture on something that bends in one direction only: a sheet, a page, a leaf in the air, a hand.
struct Surface {
    /// (X, z) in the surface's own frame, at equal steps of arc length from the picture's left edge to its right.
    std::vector<cv::Point2d> profileMm;
    double heightMm = 0; ///< Along Y, centred on the origin.
    cv::Point2d originMm;
    double tiltRad = 0;
    cv::Mat picture; ///< BGR, or BGRA with premultiplied alpha.
    /// A page's inner edge joins the facing page, so no mat may shine through there.
    enum class Bound { Nowhere, Left, Right } bound = Bound::Nowhere;

    /// The place above the desk of a point of the picture, whose corners are (0, 0) and (1, 1).
    cv::Point3d pointMm(cv::Point2d onPicture) const;
};

[[nodiscard]] cv::Point2d rotated(cv::Point2d point, double angleRad);

/// Paints the surface over a BGR frame, shaded by its slope. `heightsMm`, unless empty, takes z where it is covered.
void paintSurface(const Surface& surface, cv::Mat& frame, cv::Mat1f& heightsMm);

} // namespace skrim::sim
