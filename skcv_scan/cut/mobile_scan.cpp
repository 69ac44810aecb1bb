#include "skcv_scan/cut/mobile_scan.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"

#include <dlfcn.h>
#include <glog/logging.h>

#include <array>
#include <mutex>
#include <string>

namespace skcv {
namespace {

using CreateAlg = void* (*)(std::vector<std::string>);
using Detect = int (*)(void*, cv::Mat&, std::vector<cv::Point2f>&);
using Cut = int (*)(void*, cv::Mat&, cv::Mat&, std::vector<cv::Point2f>&);
using DetectCut = int (*)(void*, cv::Mat&, cv::Mat&, std::vector<cv::Point2f>&);

/// Kept once found, also when a later step fails.
struct MobileScanLibrary {
    void* alg = nullptr;
    CreateAlg create = nullptr;
    Detect detect = nullptr;
    Cut cut = nullptr;
    DetectCut detect_cut = nullptr;
};

MobileScanLibrary library;
std::mutex opening;

struct EntryName {
    const char* name;
    int line;
};
constexpr std::array<EntryName, 4> kEntries = {{
    {"skcv_mobile_get_single_page_detect_cut_alg", 1667},
    {"skcv_mobile_single_page_detect", 1668},
    {"skcv_mobile_single_page_cut", 1669},
    {"skcv_mobile_single_page_detect_cut", 1670},
}};

// Error lines of the log carry this binding's own source tag and line, by which they are known in the logs.
constexpr const char* kLogTag = "ov_cut_page";

bool resolve_entries(void* handle, const std::string& path)
{
    void** slots[] = {reinterpret_cast<void**>(&library.create), reinterpret_cast<void**>(&library.detect),
                      reinterpret_cast<void**>(&library.cut), reinterpret_cast<void**>(&library.detect_cut)};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        void* entry = dlsym(handle, kEntries[i].name);
        if (!entry) {
            google::LogMessage(kLogTag, kEntries[i].line, google::GLOG_ERROR).stream()
                << "load func " << kEntries[i].name << " from " << path << " failed!\n";
            return false;
        }
        *slots[i] = entry;
    }
    return true;
}

void* alg_or_throw(const char* function)
{
    void* alg = get_mobile_scan_alg();
    if (!alg)
        throw SKCV_Exception(kMobileScanUnavailable, "the mobile scan library is not available", function, "innerfile",
                             1653);
    return alg;
}

} // namespace

void* get_mobile_scan_alg()
{
    const std::lock_guard lock(opening);
    if (library.alg)
        return library.alg;

    const std::string& path = model_path(ModelSlot::MobileScanLibrary);
    void* handle = is_regular_model_file(path) ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle) {
        google::LogMessage(kLogTag, 1653, google::GLOG_ERROR).stream() << "load " << path << " failed";
        return nullptr;
    }
    if (!resolve_entries(handle, path))
        return nullptr;
    library.alg = library.create({model_path(ModelSlot::MobileScanModel1), model_path(ModelSlot::MobileScanModel2),
                                  model_path(ModelSlot::MobileScanModel3), model_path(ModelSlot::MobileScanModel4)});
    return library.alg;
}

int mobile_single_page_detect(cv::Mat& image, std::vector<cv::Point2f>& corners)
{
    void* alg = alg_or_throw("mobile_single_page_detect");
    return library.detect(alg, image, corners);
}

int mobile_single_page_cut(cv::Mat& image, cv::Mat& out, std::vector<cv::Point2f>& corners)
{
    void* alg = alg_or_throw("mobile_single_page_cut");
    return library.cut(alg, image, out, corners);
}

int mobile_single_page_detect_cut(cv::Mat& image, cv::Mat& out, std::vector<cv::Point2f>& corners)
{
    void* alg = alg_or_throw("mobile_single_page_detect_cut");
    return library.detect_cut(alg, image, out, corners);
}

} // namespace skcv
