#include "skcv_scan/classify/blank_page_model.h"

#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"

#include <glog/logging.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace skcv {
namespace {

std::mutex detector_mutex;
tobrask::BlankPageDetector blank_page_detector;

void load_blank_page_model()
{
    std::ostringstream text;
    if (is_regular_model_file(model_path(ModelSlot::BlankPageSvm)))
        text << std::ifstream(model_path(ModelSlot::BlankPageSvm)).rdbuf();
    if (text.view().empty()) {
        LOG(ERROR) << "blank page model empty ";
        return;
    }
    blank_page_detector.load_model_from_text(text.str());
    LOG_IF(ERROR, !blank_page_detector.is_loaded()) << "blank page model error ";
}

} // namespace

tobrask::BlankPageDetector loaded_blank_page_detector()
{
    const std::lock_guard lock(detector_mutex);
    if (!blank_page_detector.is_loaded())
        load_blank_page_model();
    return blank_page_detector;
}

void release_blank_page_model()
{
    const std::lock_guard lock(detector_mutex);
    blank_page_detector = {};
}

} // namespace skcv
