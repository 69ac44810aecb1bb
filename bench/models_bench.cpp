// The trained models on a 4608 x 3456 still, each as a multiple of one JPEG decode plus encode of that still.

#include "bench/support/Bench.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/model_paths.h"
#include "tests/skcv_scan/drawn_portrait.h"
#include "tests/support/Sandbox.h"

#include <string>

int main()
{
    using namespace skrim;
    skcv::set_model_directory(test::buildDirectory() / "share/skrim-scanner/models/");
    cv::Mat book = sim::renderFrame(*sim::sceneNamed("book"));
    cv::Mat held = sim::renderFrame(*sim::sceneNamed("thumbs"));
    const double floorMs = bench::floorMs(sim::encodeJpeg(book));
    bench::report("models.floor_ms", floorMs);

    const auto measure = [&](const std::string& name, const std::function<void()>& work) {
        bench::report("models." + name + "_floors", bench::medianMs(work, 3) / floorMs);
    };
    cv::Mat result;
    measure("blank_page", [&] { std::ignore = skcv::is_blank_page(book); });
    measure("text_rotation", [&] { skcv::recog_text_rotation(book, false); });
    measure("no_hands", [&] { skcv::remove_finger(book, result, skcv::SKCV_FingerType::RawSkin); });
    measure("two_hands", [&] { skcv::remove_finger(held, result, skcv::SKCV_FingerType::RawSkin); });
    measure("handwriting", [&] { skcv::Handwritten_erase(book, result, false); });
    // Two portraits in the middle of the book, where the face cascade and then the portrait-box network look at them.
    cv::Mat portraits = book.clone();
    for (const cv::Rect box : {cv::Rect(1500, 1200, 560, 728), cv::Rect(2600, 1500, 480, 624)})
        skcv::drawn_portrait(box.width, {200, 190, 180}).copyTo(portraits(box));
    measure("resume_photo", [&] {
        result = portraits.clone();
        skcv::apply_color_mode(result, skcv::ColorMode::ResumeIcon);
    });
    // The straightener's network method on the whole still; its page is turned in place, so each run turns a copy.
    measure("straightening_network", [&] {
        result = book.clone();
        skcv::deskew_page_by_text_line(result, 5, 1, 0, 1);
    });
    bench::report("models.peak_mb", bench::peakResidentMb());
}
