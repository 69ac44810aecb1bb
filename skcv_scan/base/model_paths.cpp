#include "skcv_scan/base/model_paths.h"

namespace skcv {
namespace {

/// By slot; null where the slot is not a file of the model directory.
constexpr std::array<const char*, kModelSlotCount> kModelFiles = {
    "/skcv0001_02.xml",
    nullptr,
    "/skcv0001_01.bin",
    nullptr,
    "/skcv0002_02.bin",
    "/skcv0002_02.ex",
    "/skcv0002_01.bin",
    "/skcv0002_01.ex",
    "/skcv0003_01.bin",
    "/skcv0004_01.bin",
    "/avg_light.m",
    "/corner_templ.m",
    "/skcv0005_01.bin",
    "/skcv0005_02.bin",
    "/skcv0005_03.bin",
    "/skcv0005_04.bin",
    "/libskcv_mobile_scan.so",
    "/skcv0006_01.bin",
    "/skcv0006_02.bin",
    "/skcv0006_03.bin",
    "/skcv0006_04.bin",
    "skcv0008_01.bin",
    "skcv0008_02.bin",
};

} // namespace

std::array<std::string, kModelSlotCount> model_paths;

void set_model_directory(const std::string& model_dir)
{
    for (std::size_t slot = 0; slot < kModelSlotCount; ++slot) {
        const char* file = kModelFiles[slot];
        if (!file)
            continue;
        const bool separated = file[0] == '/' || model_dir.ends_with('/');
        model_paths[slot] = model_dir + (separated ? "" : "/") + file;
    }
}

} // namespace skcv
