#include "skcv_scan/dewarp/CalibrateParam.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/model_paths.h"

#include <glog/logging.h>

#include <bit>
#include <fstream>

namespace skcv {
namespace {

constexpr float kFirstV2Year = 1901;
constexpr float kIntLimit = 2147483648.f;
constexpr float kBoundWidening = 50;

/// A whole file of version 2. In version 1, `year` is the first line's upper bound.
struct Header {
    float version;
    float year, month, day, fourth_date_field;
    std::array<float, 3> accuracy;
    decltype(CalibrateParam::v2_params) coefficients;
};

static_assert(sizeof(Header) == 152 && sizeof(CalibrationV1) == 41508);
static_assert(std::endian::native == std::endian::little);

[[noreturn]] void throw_load_failure(const char* function, int line)
{
    throw SKCV_Exception(kLaserConfigInvalid, "laser config load failed!", function, "innerfile", line);
}

/// False if the file ends too soon, after filling as much of `record` as it has.
template <class Record>
bool read_record(std::ifstream& file, Record& record)
{
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&record), sizeof record));
}

/// Truncated; 0 for what is no int.
int whole(float value)
{
    return value > -kIntLimit && value < kIntLimit ? static_cast<int>(value) : 0;
}

std::string day_of(const Header& header)
{
    return std::to_string(whole(header.year)) + '-' + std::to_string(whole(header.month)) + '-' +
           std::to_string(whole(header.day));
}

void log_header(const Header& header)
{
    LOG(INFO) << "laser ver: " << header.version << '@' << day_of(header);
    LOG(INFO) << "laser acc: " << header.accuracy[0] << " | " << header.accuracy[1] << " | " << header.accuracy[2];
}

} // namespace

void get_laser_config_info(const char* path, _LaserConfigInfo& info)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw_load_failure("get_laser_config_info", 43);
    Header header{};
    read_record(file, header); // What a short file lacks stays 0; loading is what refuses it.

    info.is_v1 = whole(header.year) < kFirstV2Year;
    if (info.is_v1) {
        LOG(INFO) << "laser ver: v1";
        return;
    }
    log_header(header);
    info.accuracy.insert(info.accuracy.end(), header.accuracy.begin(), header.accuracy.end());
    info.calib_date = day_of(header) + '-' + std::to_string(whole(header.fourth_date_field));
}

void read_calibration(const char* path, CalibrateParam& calibration)
{
    _LaserConfigInfo info;
    get_laser_config_info(path, info);
    model_path(ModelSlot::LaserCalibration) = path;

    if (info.is_v1) {
        if (read_calibrate_data_v1(path, calibration.v1_data) != 0)
            throw_load_failure("load_laser_config", 127);
    } else {
        LOG(INFO) << "Using V2 calibrate data";
        std::ifstream file(path, std::ios::binary);
        Header header{};
        if (!read_record(file, header))
            throw_load_failure("load_laser_config", 110);
        log_header(header);
        calibration.v2_params = header.coefficients;
    }
    calibration.is_v2 = !info.is_v1;
}

int read_calibrate_data_v1(const std::string& path, CalibrationV1& record)
{
    std::ifstream file(path, std::ios::binary);
    CalibrationV1 staged{};
    if (!read_record(file, staged))
        return -1;
    for (CalibrationV1::Line& line : staged.lines) {
        line.lower_bound -= kBoundWidening;
        line.upper_bound += kBoundWidening;
    }
    record = staged;
    return 0;
}

} // namespace skcv
