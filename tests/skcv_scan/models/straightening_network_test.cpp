#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/optional/PageStraightener.h"
#include "tests/skcv_scan/failures.h"
#include "tests/skcv_scan/models/ShippedModels.h"
#include "tests/skcv_scan/tilted_page.h"

namespace skcv {
namespace {

class StraighteningNetwork : public ShippedModels {
protected:
    const cv::Mat level = skrim::sim::renderPage(4).picture;
};

TEST_F(StraighteningNetwork, TiltedPagesComeOutLevel)
{
    for (const double degrees : {-4.5, -3.3, -1.2, 0.0, 0.7, 2.4, 4.5}) {
        cv::Mat page = tilted(level, degrees);
        EXPECT_NEAR(deskew_page_by_text_line(page, 5, 1, 0, 1), degrees, 0.2) << degrees;
        EXPECT_EQ(page.size(), level.size());
        EXPECT_NEAR(lean_degrees(page), 0, 0.25) << degrees;
    }
}

TEST_F(StraighteningNetwork, ASteeperPageIsTurnedByTheMostItKnowsWithoutAnyCheck)
{
    // The text-line method refuses a tilt of 6.3 degrees and leaves the page; the network turns it by its end of 5.
    cv::Mat page = tilted(level, 6.3);
    cv::Mat result;
    float angle = 0;
    EXPECT_EQ(straighten_page(page, result, angle, 1, 0, 0, 5), 6);
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(straighten_page(page, result, angle, 1, 0, 1, 5), 0);
    EXPECT_GE(angle, 4.5);
    EXPECT_LE(angle, 5);
    EXPECT_NEAR(lean_degrees(result), 6.3 - angle, 0.25);
}

TEST_F(StraighteningNetwork, ADamagedNetworkIsNamedAndTheNextCallWorksOnceItIsBack)
{
    const cv::Mat page = tilted(level, 2);
    const auto expect_named_failure = [&](const char* damage) {
        release_all_models();
        cv::Mat work = page.clone();
        const SKCV_Exception failure = failure_of([&] { return deskew_page_by_text_line(work, 5, 1, 0, 1); });
        EXPECT_NE(failure.code, 0) << damage;
        EXPECT_NE(std::string(failure.what()).find(model_path(ModelSlot::PageStraighten)), std::string::npos) << damage;
        EXPECT_EQ(cv::norm(work, page, cv::NORM_INF), 0) << damage;
    };
    for (const auto& [damage, name] :
         {std::pair{Damage::Missing, "missing"}, {Damage::Truncated, "truncated"}, {Damage::Garbage, "garbage"}}) {
        damage_file(ModelSlot::PageStraighten, damage);
        expect_named_failure(name);
    }
    // The contour network, enciphered alike, reads but has no layer of the tilts.
    swap_in(ModelSlot::PageStraighten, ModelSlot::PageContour);
    expect_named_failure("another network");
    restore_files();
    cv::Mat work = page.clone();
    EXPECT_NEAR(deskew_page_by_text_line(work, 5, 1, 0, 1), 2, 0.2);
}

} // namespace
} // namespace skcv
