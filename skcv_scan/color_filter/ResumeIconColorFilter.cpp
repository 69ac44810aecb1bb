#include "skcv_scan/color_filter/ResumeIconColorFilter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/model_registry.h"
#include "skcv_scan/color_filter/document_tone.h"
#include "skcv_scan/optional/PersonIcons.h"

namespace skcv {

void ResumeIconColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    constexpr float kWhitening = 0.7f;
    run_entry_point({"ResumeIconColorFilter::run", kFilterFileTag, 56}, [&] {
        cv::Mat page;
        light_uniform_by_backgroud_sub_in_L_channel(src, page, 1);
        balance_and_stretch(page, kDocumentBlackFraction);
        whiten_background_by_luma(page, kWhitening);
        brighten_border_band(page);

        cv::dnn::Net net = person_icon_network();
        std::vector<cv::Rect> icons;
        detect_person_icons(src, net, icons);
        if (cfg::read_param("_model_always_reload_", false))
            release_model(kPersonIconModelKey);

        for (const cv::Rect& icon : icons) {
            // A face without a portrait has the empty box, which keeps nothing (and which `copyTo` refuses).
            if (!icon.empty())
                src(icon).copyTo(page(icon));
        }
        dst = page;
    });
}

} // namespace skcv
