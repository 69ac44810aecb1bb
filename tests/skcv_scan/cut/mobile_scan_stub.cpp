// A stand-in for the outside page-cutting library, over our own detector and cut, so that the binding can be tried.
// Built in three forms: whole, without the detect-and-cut entry (MOBILE_SCAN_STUB_WITHOUT_DETECT_CUT), and with a
// creator that fails (MOBILE_SCAN_STUB_FAILS_TO_CREATE). Besides the four entries it tells the tests what it saw.

#include "skcv_scan/cut/ov_cut_page.h"
#include "skcv_scan/cut/page_detectors.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Stub {
    std::vector<std::string> models;
    std::string last_call;
    std::size_t corner_limit = 4;
};
Stub stub;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void* skcv_mobile_get_single_page_detect_cut_alg(std::vector<std::string> models)
{
    stub.models = std::move(models);
#ifdef MOBILE_SCAN_STUB_FAILS_TO_CREATE
    return nullptr;
#else
    return &stub;
#endif
}

__attribute__((visibility("default"))) int skcv_mobile_single_page_detect(void* alg, cv::Mat& image,
                                                                          std::vector<cv::Point2f>& corners)
{
    static_cast<Stub*>(alg)->last_call = "detect";
    return skcv::ov_detect_single_page_keypoints(image, corners, 100, false, 0);
}

__attribute__((visibility("default"))) int skcv_mobile_single_page_cut(void* alg, cv::Mat& image, cv::Mat& out,
                                                                       std::vector<cv::Point2f>& corners)
{
    static_cast<Stub*>(alg)->last_call = "cut";
    return skcv::ov_cut_single_page_by_keypoints(image, corners, out, 0, 0, 0, false);
}

#ifndef MOBILE_SCAN_STUB_WITHOUT_DETECT_CUT
/// Gives back at most as many corners as the tests allow, to show what the caller does with fewer than four.
__attribute__((visibility("default"))) int skcv_mobile_single_page_detect_cut(void* alg, cv::Mat& image, cv::Mat& out,
                                                                              std::vector<cv::Point2f>& corners)
{
    Stub& self = *static_cast<Stub*>(alg);
    self.last_call = "detect_cut";
    std::vector<cv::Point2f> found;
    const int result = skcv::ov_detect_single_page_keypoints(image, found, 100, false, 0);
    if (self.corner_limit < 4)
        found.resize(std::min(found.size(), self.corner_limit));
    else
        skcv::ov_cut_single_page_by_keypoints(image, found, out, 0, 0, 0, false);
    corners.insert(corners.end(), found.begin(), found.end());
    return result;
}
#endif

__attribute__((visibility("default"))) const char* mobile_scan_stub_last_call()
{
    return stub.last_call.c_str();
}

__attribute__((visibility("default"))) void mobile_scan_stub_limit_corners(int count)
{
    stub.corner_limit = static_cast<std::size_t>(count);
}

__attribute__((visibility("default"))) const char* mobile_scan_stub_model(int index)
{
    return stub.models.at(static_cast<std::size_t>(index)).c_str();
}
}
