#pragma once

#include <opencv2/core/types.hpp>

#include <array>

/// The camera and the lasers, from which both the pictures and the calibration follow. "Work" pixels are those of the
/// 1536 x 1152 frame; z is the height above the desk.
namespace skrim::sim {

inline constexpr double kCameraHeightMm = 381.5;
inline constexpr double kFocalLengthWork = 703;
inline constexpr double kCentreColumnWork = 768;
inline constexpr double kCentreRowWork = 576;
inline constexpr std::array<double, 3> kLaserDeskRowsWork{376, 636, 896};
inline constexpr double kLaserParallaxWork = 400;

/// The row in which the laser line that meets the desk in `deskRowWork` meets a surface of height z.
constexpr double laserRowWork(double deskRowWork, double zMm)
{
    return deskRowWork - kLaserParallaxWork * zMm / (kCameraHeightMm - zMm);
}

/// The camera for one frame size. A ray is (X, Y) / (camera height - z), the same for every point that it passes.
struct Camera {
    explicit Camera(cv::Size frame)
    {
        const double scale = frame.width / (2 * kCentreColumnWork);
        focalLengthPx = kFocalLengthWork * scale;
        // Pixel centres scale about the frame's edge: work pixel x is pixel 3x + 1 of a frame three times as wide.
        centrePx = {(frame.width + scale - 1) / 2, (frame.height + scale - 1) / 2};
    }

    cv::Point2d project(cv::Point3d pointMm) const
    {
        return centrePx + cv::Point2d(pointMm.x, pointMm.y) * (focalLengthPx / (kCameraHeightMm - pointMm.z));
    }
    cv::Point2d ray(cv::Point2d pixel) const { return (pixel - centrePx) / focalLengthPx; }

    double focalLengthPx;
    cv::Point2d centrePx;
};

} // namespace skrim::sim
