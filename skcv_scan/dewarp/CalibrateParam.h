#pragma once

// The scanner's laser calibration and its file, "laser.data": raw little-endian floats in one of two versions.

#include <array>
#include <string>
#include <vector>

namespace skcv {

/// A whole file of version 1.
struct CalibrationV1 {
    static constexpr int kGridColumns = 1152;

    /// height = a t^2 + b t + c, for the row t on the grid's scale.
    struct Quadratic {
        float a, b, c;
    };
    struct Line {
        float lower_bound;
        float upper_bound;
        std::array<Quadratic, kGridColumns> columns;
    };

    std::array<Line, 3> lines;
    std::array<float, 3> horizontal_scale;
};

/// What turns the position of a laser point into its height above the desk.
struct CalibrateParam {
    static constexpr std::size_t kV2CoefficientsPerLine = 10;

    CalibrationV1 v1_data{};
    std::array<float, 3 * kV2CoefficientsPerLine> v2_params{};
    bool is_v2 = false;
};

/// What a file's header says. A file of version 1 has no date and no accuracy.
struct _LaserConfigInfo {
    bool is_v1 = false;
    std::string calib_date; ///< "2021-6-15-10"
    std::vector<float> accuracy;
};

/// Logs the header and puts it into `info`, appending to its accuracies. Throws -302 if the file cannot be opened.
void get_laser_config_info(const char* path, _LaserConfigInfo& info);

/// Replaces the data of the file's version in `calibration`. Throws -302 for a file that is missing or cut off, and
/// `calibration` is then unchanged.
void read_calibration(const char* path, CalibrateParam& calibration);

/// Reads a file of version 1 and widens its bounds by 50. Returns 0, or -1 with `record` unchanged.
[[nodiscard]] int read_calibrate_data_v1(const std::string& path, CalibrationV1& record);

} // namespace skcv
