#include "simulator/scene/Calibration.h"

#include "simulator/scene/Geometry.h"

#include <opencv2/core.hpp>

#include <bit>
#include <cmath>
#include <cstring>

namespace skrim::sim {
namespace {

constexpr int kHighestFittedMm = 60;
constexpr int kV1Entries = 1152;

/// Least-squares coefficients, lowest power first, of a line's height as a polynomial in `scale * (row - origin)`.
std::vector<float> fitHeight(double deskRowWork, int degree, double origin, double scale)
{
    cv::Mat1d powers(kHighestFittedMm + 1, degree + 1);
    cv::Mat1d heights(kHighestFittedMm + 1, 1);
    for (int z = 0; z <= kHighestFittedMm; ++z) {
        heights(z) = z;
        for (int power = 0; power <= degree; ++power)
            powers(z, power) = std::pow(scale * (laserRowWork(deskRowWork, z) - origin), power);
    }
    cv::Mat1d coefficients;
    cv::solve(powers, heights, coefficients, cv::DECOMP_QR);
    return cv::Mat1f(coefficients);
}

std::vector<float> versionOneRecord()
{
    std::vector<float> record;
    for (const double deskRow : kLaserDeskRowsWork) {
        const auto fit = fitHeight(deskRow, 2, 0, 0.75);
        record.insert(record.end(), {0, kV1Entries - 1});
        for (int entry = 0; entry < kV1Entries; ++entry)
            record.insert(record.end(), fit.rbegin(), fit.rend());
    }
    record.resize(record.size() + 3);
    return record;
}

std::vector<float> versionTwoRecord()
{
    // Version, year, month, day, hour, and the accuracy of each line.
    std::vector<float> record{2, 2024, 1, 1, 0, 0.01f, 0.01f, 0.01f};
    for (const double deskRow : kLaserDeskRowsWork) {
        const auto fit = fitHeight(deskRow, 3, kCentreRowWork, 1 / kCentreRowWork);
        const std::array<float, 10> line{0, fit[1], 0, fit[0], 0, 1, 0, 0, fit[3], fit[2]};
        record.insert(record.end(), line.begin(), line.end());
    }
    return record;
}

} // namespace

std::vector<unsigned char> laserCalibration(CalibrationVersion version)
{
    static_assert(std::endian::native == std::endian::little);
    const auto record = version == CalibrationVersion::V1 ? versionOneRecord() : versionTwoRecord();
    std::vector<unsigned char> bytes(record.size() * sizeof(float));
    std::memcpy(bytes.data(), record.data(), bytes.size());
    return bytes;
}

} // namespace skrim::sim
