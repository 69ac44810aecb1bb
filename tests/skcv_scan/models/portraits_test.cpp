#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/base/model_registry.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"
#include "skcv_scan/color_filter/document_tone.h"
#include "skcv_scan/optional/PersonIcons.h"
#include "tests/skcv_scan/color_filter/lit_pages.h"
#include "tests/skcv_scan/drawn_portrait.h"
#include "tests/skcv_scan/failures.h"
#include "tests/skcv_scan/models/ShippedModels.h"

namespace skcv {
namespace {

class Portraits : public ShippedModels {
protected:
    /// A printed page with two portraits, one of them in a frame.
    Portraits() : page(skrim::sim::renderPage(4).picture.clone())
    {
        drawn_portrait(boxes[0].width, {200, 190, 180}).copyTo(page(boxes[0]));
        drawn_portrait(boxes[1].width, {230, 230, 235}).copyTo(page(boxes[1]));
        cv::rectangle(page, boxes[1] - cv::Point(8, 8) + cv::Size(16, 16), cv::Scalar::all(40), 3);
    }

    static cv::Mat filtered(const cv::Mat& input)
    {
        cv::Mat result = input.clone();
        apply_color_mode(result, ColorMode::ResumeIcon);
        return result;
    }

    /// Mode 15 where it keeps no portrait: the darkest 30 % of the range turned black, whitened by 0.7.
    static cv::Mat cleaned_as_a_whole(const cv::Mat& input)
    {
        cv::Mat cleaned;
        SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel(input, cleaned, 1);
        balance_and_stretch(cleaned, 0.3);
        whiten_background_by_luma(cleaned, 0.7f);
        brighten_border_band(cleaned);
        return cleaned;
    }

    const std::array<cv::Rect, 2> boxes{cv::Rect(1050, 300, 420, 546), cv::Rect(150, 1300, 500, 650)};
    cv::Mat page;
};

double overlap(const cv::Rect& a, const cv::Rect& b)
{
    return static_cast<double>((a & b).area()) / (a | b).area();
}

TEST_F(Portraits, EachPortraitIsBoxed)
{
    cv::dnn::Net net = person_icon_network();
    std::vector<cv::Rect> icons;
    detect_person_icons(page, net, icons);
    ASSERT_EQ(icons.size(), boxes.size());
    for (const cv::Rect& box : boxes) {
        const auto best = std::ranges::max(icons, {}, [&](const cv::Rect& icon) { return overlap(icon, box); });
        EXPECT_GT(overlap(best, box), 0.8) << best << " for " << box;
    }
}

TEST_F(Portraits, ModeFifteenKeepsThePortraitsAndCleansTheRest)
{
    const cv::Mat result = filtered(page);
    ASSERT_EQ(result.type(), CV_8UC3);
    ASSERT_EQ(result.size(), page.size());
    const cv::Rect inner(20, 20, -40, -40);
    for (const cv::Rect& box : boxes)
        EXPECT_EQ(
            cv::norm(result(box + inner.tl() + inner.size()), page(box + inner.tl() + inner.size()), cv::NORM_INF), 0);
    // The paper between the lines goes whiter.
    const cv::Rect paper(200, 200, 600, 100);
    EXPECT_GT(cv::mean(result(paper))[1], cv::mean(page(paper))[1] + 5);

    // Without faces the page is cleaned as a whole.
    const cv::Mat plain = skrim::sim::renderPage(4).picture;
    EXPECT_EQ(cv::norm(filtered(plain), cleaned_as_a_whole(plain), cv::NORM_INF), 0);
}

TEST_F(Portraits, AFaceWhoseWindowShowsNoPortraitKeepsNothing)
{
    // A network that is never sure of a box, at 0.4, made in torch as `window.mean() * 0 + torch.tensor([0, 1, 0.4,
    // 0.25, 0.25, 0.75, 0.75]).view(1, 1, 1, 7)` for a window of 1 x 3 x 300 x 300: each face has the empty box.
    std::filesystem::copy_file(SKRIM_SOURCE_DIR "/tests/skcv_scan/models/unsure_portrait_boxes.onnx",
                               model_path(ModelSlot::PersonIcon), std::filesystem::copy_options::overwrite_existing);
    std::vector<cv::Rect> faces;
    ASSERT_EQ(detect_faces(page, faces, 80), 0);
    ASSERT_EQ(faces.size(), boxes.size());
    EXPECT_EQ(cv::norm(filtered(page), cleaned_as_a_whole(page), cv::NORM_INF), 0);
}

TEST_F(Portraits, ABlankPageComesOutWhite)
{
    // An even sheet, one with the sensor's noise and one lit unevenly: nothing on them may be stretched into ink.
    const cv::Mat flat(600, 450, CV_8UC3, cv::Scalar(200, 200, 200));
    for (const cv::Mat& blank : {flat, with_noise(flat), in_uneven_light(flat)}) {
        cv::Mat grey;
        cv::cvtColor(filtered(blank), grey, cv::COLOR_BGR2GRAY);
        EXPECT_GE(cv::mean(grey)[0], 245);
    }
}

TEST_F(Portraits, TheNetworkIsKeptUnlessAlwaysReloaded)
{
    const cv::Mat plain(200, 300, CV_8UC3, cv::Scalar(200, 210, 220));
    for (const bool always_reload : {true, false}) {
        cfg::set_param("_model_always_reload_", always_reload);
        filtered(plain);
        EXPECT_EQ(is_model_registered(kPersonIconModelKey), !always_reload) << always_reload;
    }
}

TEST_F(Portraits, ADamagedNetworkIsNamedAndTheNextRunWorksOnceItIsBack)
{
    // The text-rotation network reads as well, but sees another picture and answers no boxes.
    expect_each_damage_named(ModelSlot::PersonIcon, ModelSlot::TextRotation, page,
                             [](cv::Mat& work) { apply_color_mode(work, ColorMode::ResumeIcon); });
    EXPECT_EQ(failure_of([&] { return filtered(page); }).code, 0);
}

} // namespace
} // namespace skcv
