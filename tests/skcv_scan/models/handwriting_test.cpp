#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/handwriting/erase_handwriting.h"
#include "tests/skcv_scan/failures.h"
#include "tests/skcv_scan/models/ShippedModels.h"
#include "tests/skcv_scan/refusing_allocator.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using Handwriting = ShippedModels;

/// A line of joined-up loops of uneven height, broken into words.
cv::Mat scrawl(cv::Size page, cv::Point start, int width)
{
    cv::RNG random(start.y);
    cv::Mat ink = cv::Mat::zeros(page, CV_8UC1);
    std::vector<cv::Point> word;
    for (double x = 0; x < width;) {
        const double height = random.uniform(0, 4) == 0 ? 48 : random.uniform(14.0, 24.0);
        const double advance = random.uniform(16.0, 30.0);
        const double loop = random.uniform(0.0, 9.0);
        for (double turn = 0; turn < CV_2PI; turn += 0.3) {
            const double rise = height * (1 - std::cos(turn)) / 2;
            word.push_back(start + cv::Point(cv::Point2d(x + advance * turn / CV_2PI + loop * std::sin(turn) + rise / 3,
                                                         4 * std::sin(x / 60) - rise)));
        }
        x += advance;
        if (random.uniform(0, 5) == 0 || x >= width) {
            cv::polylines(ink, std::exchange(word, {}), false, 255, 2);
            x += 35;
        }
    }
    return ink;
}

cv::Mat white_pixels(const cv::Mat& page)
{
    cv::Mat white;
    cv::inRange(page, cv::Scalar::all(255), cv::Scalar::all(255), white);
    return white;
}

cv::Mat dark_pixels(const cv::Mat& page)
{
    cv::Mat grey;
    cv::cvtColor(page, grey, cv::COLOR_BGR2GRAY);
    return grey < 150;
}

cv::Mat scanned(const cv::Mat& page)
{
    cv::Mat soft;
    cv::GaussianBlur(page, soft, {}, 0.7);
    return photographed(soft);
}

// The loaded network stays for the life of the process, so the tests that start without it come first.
// A load that was refused memory is want of memory, which the page's caller is to hear of: it was told as a damaged
// model, which a try with more memory does not mend. The next test loads it.
TEST_F(Handwriting, ALoadRefusedMemoryIsWantOfMemoryAndTheNextPageLoadsTheNetwork)
{
    const cv::Mat original = scanned(skrim::sim::renderCard(1));
    cv::Mat page = original.clone();
    cv::Mat result;
    const SKCV_Exception refused = failure_of([&] {
        const RefusedAllocations refusing(64 << 10);
        Handwritten_erase(page, result, false);
    });
    EXPECT_EQ(refused.code, cv::Error::StsNoMem) << refused.message;
    EXPECT_TRUE(same_pixels(page, original));
}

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
    page.setTo(cv::Scalar(150, 60, 30), scrawl(page.size(), {page.cols / 10, page.rows / 2}, page.cols * 8 / 10));
    const cv::Mat written = page.clone();
    EXPECT_NO_THROW(Handwritten_erase(page, page, false));
    EXPECT_FALSE(same_pixels(page, written)) << "the network is back, but nothing was erased";
}

TEST_F(Handwriting, EveryPenGoesBesideAndOverThePrintWhichStays)
{
    cv::Mat paper = skrim::sim::renderPage(2).picture;
    const cv::Mat printed = dark_pixels(paper);
    struct Note {
        cv::Scalar colour;
        int row;
        double least_erased;
    };
    // Where a stroke touches print, a stub of it stays.
    constexpr double kBeside = 0.85, kOver = 0.65;
    const Note notes[]{{{25, 25, 25}, 80, kBeside},
                       {{150, 60, 30}, 700, kOver},
                       {{60, 50, 200}, 1130, kOver},
                       {{120, 120, 120}, 2250, kBeside}};
    std::vector<cv::Mat> lines;
    for (const Note& note : notes) {
        lines.push_back(scrawl(paper.size(), {150, note.row}, 1300) & ~printed);
        paper.setTo(note.colour, lines.back());
    }
    cv::Mat page = scanned(paper);
    const cv::Mat before = page.clone();

    cv::Mat result;
    Handwritten_erase(page, result, false);
    const cv::Mat erased = white_pixels(result);
    EXPECT_LT(share(erased, printed), 0.01);
    for (std::size_t pen = 0; pen < lines.size(); ++pen)
        EXPECT_GT(share(erased, lines[pen]), notes[pen].least_erased) << "pen " << pen;
    EXPECT_TRUE(same_pixels(page, before));
    EXPECT_EQ(cv::norm(result, before, cv::NORM_INF, ~erased), 0);
}

TEST_F(Handwriting, APictureAndAStampStayAndPreprocessingWhitensThePaper)
{
    const cv::Mat paper = skrim::sim::renderPage(3).picture;
    cv::Mat page = scanned(paper);
    cv::Mat result;
    Handwritten_erase(page, result, false);
    EXPECT_LT(share(white_pixels(result), dark_pixels(paper)), 0.01);

    cv::Mat corner = page(cv::Rect(0, 0, 500, 700));
    Handwritten_erase(corner, result, true);
    EXPECT_EQ(corner.at<cv::Vec3b>(20, 20), cv::Vec3b::all(255));
    EXPECT_LT(share(white_pixels(result), ~white_pixels(corner)), 0.01);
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
