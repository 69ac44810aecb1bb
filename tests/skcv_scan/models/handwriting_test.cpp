#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/handwriting/erase_handwriting.h"
#include "tests/skcv_scan/models/ShippedModels.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using Handwriting = ShippedModels;

cv::Mat scanned(const cv::Mat& page)
{
    cv::Mat soft;
    cv::GaussianBlur(page, soft, {}, 0.7);
    return photographed(soft);
}

// The loaded network stays for the life of the process, so the test that starts without it comes first.
TEST_F(Handwriting, ThePageIsIntactUntilTheModelIsBack)
{
    const cv::Mat original = scanned(skrim::sim::renderCard(1));
    cv::Mat page = original.clone();
    const auto expect_refusal = [&](ModelSlot slot) {
        try {
            Handwritten_erase(page, page, true);
            ADD_FAILURE() << "erased with a damaged model";
        } catch (const SKCV_Exception& error) {
            EXPECT_NE(error.message.find(model_path(slot)), std::string::npos) << error.message;
        }
        EXPECT_TRUE(same_pixels(page, original));
    };
    for (const ModelSlot slot : {ModelSlot::Handwriting1, ModelSlot::Handwriting2}) {
        for (const Damage damage : kDamages) {
            damage_file(slot, damage);
            expect_refusal(slot);
        }
    }
    restore_files();
    std::fstream(model_path(ModelSlot::Handwriting2)).seekp(100'000) << std::string(512, 'x');
    expect_refusal(ModelSlot::Handwriting2);

    restore_files();
    EXPECT_NO_THROW(Handwritten_erase(page, page, false));
}

TEST(HandwritingInput, HasAShorterSideOfAtMost2048InStepsOf32)
{
    const std::pair<cv::Size, cv::Size> cases[]{{{3000, 4000}, {2048, 2752}},
                                                {{4000, 3000}, {2752, 2048}},
                                                {{1000, 1000}, {1024, 1024}},
                                                {{5000, 5000}, {2048, 2048}},
                                                {{2048, 4000}, {2048, 4000}}};
    for (const auto& [page, working] : cases)
        EXPECT_EQ(handwriting_working_size(page), working);
}

} // namespace
} // namespace skcv
