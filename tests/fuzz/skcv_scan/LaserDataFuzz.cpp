// A laser calibration file, "laser.data", of either version, read as the image service reads it and then used for
// the heights of three laser lines across the work frame.

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/dewarp/CalibrateParam.h"
#include "skcv_scan/dewarp/line_heights.h"
#include "skcv_scan/dewarp/work_frame.h"

#include <glog/logging.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

const std::string& filePath()
{
    static const std::string path =
        std::filesystem::temp_directory_path() / ("laser-fuzz-" + std::to_string(getpid()) + ".data");
    return path;
}

/// A laser line that dips towards the gutter, one point per work column.
skcv::CurvePoints sagging_line(float row)
{
    skcv::CurvePoints line;
    for (int column = 0; column < skcv::kWorkWidth; column += 8) {
        const float dip = 40 * std::exp(-std::pow((column - skcv::kWorkCentreColumn) / 200.f, 2.f));
        line.emplace_back(float(column), row + dip);
    }
    return line;
}

void use(const skcv::CalibrateParam& calibration)
{
    for (std::size_t line = 0; line < skcv::kLaserLineCount; ++line) {
        const skcv::CurvePoints curve = sagging_line(300.f + 250.f * float(line));
        std::vector<float> heights;
        skcv::calculate_line_heights_v1(calibration, curve, heights, line);
        skcv::calculate_line_heights_v2(calibration, curve, heights, line);
        skcv::CurvePoints projected;
        skcv::project_heights_to_rows(calibration, curve, projected, line, 900.f);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FLAGS_minloglevel = google::GLOG_ERROR;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::ofstream(filePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    try {
        skcv::_LaserConfigInfo info;
        skcv::get_laser_config_info(filePath().c_str(), info);
        skcv::CalibrateParam calibration;
        skcv::read_calibration(filePath().c_str(), calibration);
        use(calibration);
    } catch (const skcv::SKCV_Exception&) {
    }
    std::filesystem::remove(filePath());
    return 0;
}
