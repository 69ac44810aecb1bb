#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/optional/PageStraightener.h"
#include "tests/skcv_scan/failures.h"
#include "tests/skcv_scan/models/ShippedModels.h"
#include "tests/skcv_scan/tilted_page.h"

#include <fstream>
#include <iterator>
#include <thread>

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
    // The contour network, enciphered alike, reads but has no layer of the tilts.
    expect_each_damage_named(ModelSlot::PageStraighten, ModelSlot::PageContour, page,
                             [](cv::Mat& work) { deskew_page_by_text_line(work, 5, 1, 0, 1); });
    cv::Mat work = page.clone();
    EXPECT_NEAR(deskew_page_by_text_line(work, 5, 1, 0, 1), 2, 0.2);
}

TEST_F(StraighteningNetwork, CallsAtOnceFindWhatEachFindsAlone)
{
    const std::vector<cv::Mat> pages{tilted(level, -3.3), tilted(level, -1.2), tilted(level, 0.7), tilted(level, 2.4)};
    std::vector<float> alone;
    for (const cv::Mat& page : pages) {
        cv::Mat work = page.clone();
        alone.push_back(deskew_page_by_text_line(work, 5, 1, 0, 1));
    }
    std::vector<std::vector<float>> found(pages.size());
    {
        std::vector<std::jthread> calls;
        for (size_t i = 0; i < pages.size(); ++i) {
            calls.emplace_back([&, i] {
                for (int call = 0; call < 4; ++call) {
                    cv::Mat work = pages[i].clone();
                    found[i].push_back(deskew_page_by_text_line(work, 5, 1, 0, 1));
                }
            });
        }
    }
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(found[i], std::vector<float>(4, alone[i])) << i;
}

TEST_F(StraighteningNetwork, WeightsDamagedIntoScoresThatAreNoNumbersAreNamed)
{
    // Each block of the enciphered file deciphers on its own, so a damaged block within the weights still reads and
    // runs, into other weights. Some of those give no numbers; look for such a block.
    const std::string& path = model_path(ModelSlot::PageStraighten);
    std::ifstream file(path, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(file), {}};
    const cv::Mat blank = cv::dnn::blobFromImage(cv::Mat::zeros(320, 320, CV_8UC1));
    const cv::Mat page = tilted(level, 2);
    bool found = false;
    for (size_t block = whole.size() / 2; !found && block + 16 < whole.size(); block += 16 * 997) {
        std::string damaged = whole;
        for (size_t i = block; i < block + 16; ++i)
            damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
        std::ofstream(path, std::ios::binary) << damaged;
        release_all_models();
        cv::dnn::Net net;
        PageStraightener().load_model(net);
        net.setInput(blank);
        if (cv::checkRange(net.forward("650")))
            continue;
        found = true;
        cv::Mat work = page.clone();
        const SKCV_Exception failure = failure_of([&] { return deskew_page_by_text_line(work, 5, 1, 0, 1); });
        EXPECT_NE(failure.code, 0);
        EXPECT_NE(std::string(failure.what()).find(path), std::string::npos);
        EXPECT_EQ(cv::norm(work, page, cv::NORM_INF), 0);
    }
    ASSERT_TRUE(found);
    restore_files();
    cv::Mat work = page.clone();
    EXPECT_NEAR(deskew_page_by_text_line(work, 5, 1, 0, 1), 2, 0.2);
}

} // namespace
} // namespace skcv
