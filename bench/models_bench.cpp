// The trained models on a 4608 x 3456 still, each as a multiple of one JPEG decode plus encode of that still.

#include "bench/support/Bench.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/model_paths.h"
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
    bench::report("models.peak_mb", bench::peakResidentMb());
}
