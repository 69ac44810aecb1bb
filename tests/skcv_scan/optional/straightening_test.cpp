#include "simulator/scene/Font.h"
#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/optional/PageStraightener.h"
#include "skcv_scan/optional/TextLineFinder.h"
#include "tests/skcv_scan/tilted_page.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <mutex>
#include <vector>

namespace skcv {
namespace {

/// White paper with long black bars, which pass for lines of text, at these angles.
cv::Mat ruled_page(const std::vector<double>& degrees)
{
    cv::Mat page(1000, 800, CV_8UC3, cv::Scalar::all(235));
    int y = 100;
    for (const double angle : degrees) {
        cv::line(page, {250, y}, {550, y + cvRound(300 * std::tan(angle * CV_PI / 180))}, cv::Scalar::all(20), 8);
        y += 120;
    }
    return page;
}

TEST(Straightening, TiltedTextComesOutLevel)
{
    // Body text only. OpenCV's line detector misreads the hairline under the running head at a tilt near -1 degree.
    const cv::Mat whole = skrim::sim::renderPage(4).picture;
    const cv::Mat level = whole.rowRange(whole.rows / 11, whole.rows);
    for (const double degrees : {-4.0, -3.0, -2.0, -1.0, 1.0, 2.0, 3.0, 4.0}) {
        cv::Mat page = tilted(level, degrees);
        EXPECT_NEAR(deskew_page_by_text_line(page, 5, 1, 0, 0), degrees, 0.3);
        EXPECT_EQ(page.size(), level.size());
        EXPECT_NEAR(lean_degrees(page), 0, 0.3) << degrees;
    }
    EXPECT_NEAR(PageStraightener::get_text_line_angle(tilted(level, 2), 5), 2, 0.3);
}

TEST(Straightening, ADoubtfulPageIsLeftAloneAndNeverReportedAsTurned)
{
    struct Case {
        const char* what;
        cv::Mat page;
        float max_angle;
        int status;
        float angle;
    };
    const std::vector<Case> cases{
        {"empty", {}, 5, PageStraightener::kEmptyImage, 0},
        {"blank", ruled_page({}), 5, PageStraightener::kTooLittleText, 0},
        {"one line", ruled_page({2}), 5, PageStraightener::kTooLittleText, 0},
        {"no angle under the limit", ruled_page({4, 4}), 0.01f, PageStraightener::kTooLittleText, 0},
        {"too steep", ruled_page({6.5, 6.5, 6.5}), 5, 6, 6.5f},
        {"scattered about a small mean", ruled_page({5, -4, 5, -4}), 5, 1, 0.5f},
        {"scattered by a little more than 3 degrees", ruled_page({3.4, -3.4, 3.4, -3.4}), 5, 1, 0},
    };
    for (const Case& c : cases) {
        cv::Mat result;
        float angle = 0;
        EXPECT_EQ(straighten_page(c.page, result, angle, 1, 0, 0, c.max_angle), c.status) << c.what;
        EXPECT_TRUE(result.empty()) << c.what;
        cv::Mat page = c.page;
        EXPECT_NEAR(deskew_page_by_text_line(page, c.max_angle, 1, 0, 0), c.angle, 0.3) << c.what;
    }
}

/// A page of a camera's size with one line of print across its middle, in OpenCV's plain font or in `font`.
cv::Mat single_line_page(const std::string& font, const std::string& text)
{
    cv::Mat page(3456, 2592, CV_8UC3, cv::Scalar::all(235));
    const cv::Scalar ink = cv::Scalar::all(20);
    if (font.empty()) {
        const int width = cv::getTextSize(text, cv::FONT_HERSHEY_SIMPLEX, 2.2, 5, nullptr).width;
        cv::putText(page, text, {(page.cols - width) / 2, page.rows / 2}, cv::FONT_HERSHEY_SIMPLEX, 2.2, ink, 5,
                    cv::LINE_AA);
    } else {
        skrim::sim::Font(font, 80).drawCentred(page, text, {page.cols / 2, page.rows / 2}, ink);
    }
    return page;
}

TEST(Straightening, ASingleLineOfPrintIsLeftAlone)
{
    // The short words' axes tip by their ascenders and descenders, so such a line chains into two or three pieces,
    // which were taken for lines of their own: the page was turned, by up to a degree more or less than its tilt.
    const std::string fox = "The quick brown fox jumps over the lazy dog again";
    const std::string jugs = "Pack my box with five dozen liquor jugs, said Jim";
    const struct {
        std::string font;
        const std::string& text;
        double degrees;
    } cases[] = {
        {"", fox, 3},
        {"", fox, -1},
        {"", fox, 4.5},
        {"DejaVu Serif", fox, -2},
        {"DejaVu Serif", fox, 1.5},
        {"DejaVu Serif", jugs, 3},
        {"DejaVu Serif", jugs, -1},
        {"Liberation Sans", fox, -2},
    };
    for (const auto& c : cases) {
        const cv::Mat page = tilted(single_line_page(c.font, c.text), c.degrees);
        cv::Mat result;
        float angle = 99;
        EXPECT_EQ(straighten_page(page, result, angle, 1, 0, 0, 5), PageStraightener::kTooLittleText)
            << c.font << " " << c.text << " " << c.degrees;
        EXPECT_EQ(angle, 99);
        EXPECT_TRUE(result.empty());
    }
}

TEST(Straightening, PiecesSideBySideOnTwoRowsAreTwoLines)
{
    // A straight line passes through the centres of any two pieces: they lie on one row only if they also run along it.
    cv::Mat page(1000, 800, CV_8UC3, cv::Scalar::all(235));
    const int rise = cvRound(250 * std::tan(2 * CV_PI / 180));
    cv::line(page, {80, 300}, {330, 300 + rise}, cv::Scalar::all(20), 8);
    cv::line(page, {450, 420}, {700, 420 + rise}, cv::Scalar::all(20), 8);
    cv::Mat result;
    float angle = 0;
    EXPECT_EQ(straighten_page(page, result, angle, 1, 0, 0, 5), 0);
    EXPECT_NEAR(angle, 2, 0.3);
}

TEST(Straightening, CornersTakeTheEdgeOrTheFillValue)
{
    for (const int replicate : {0, 1}) {
        cv::Mat page = ruled_page({3, 3, 3});
        deskew_page_by_text_line(page, 5, replicate, 77, 0);
        EXPECT_EQ(page.at<cv::Vec3b>(0, 0), cv::Vec3b::all(replicate != 0 ? 235 : 77));
    }
}

TEST(Straightening, APageWithinALargerPictureIsLevelledWhereItLies)
{
    const cv::Mat page = ruled_page({3, 3, 3});
    cv::Mat alone;
    float angle = 0;
    ASSERT_EQ(straighten_page(page, alone, angle, 1, 0, 0, 5), 0);

    cv::Mat spread(page.rows, 2 * page.cols, CV_8UC3, cv::Scalar::all(99));
    cv::Mat right = spread.colRange(page.cols, spread.cols);
    page.copyTo(right);
    deskew_page_by_text_line(right, 5, 1, 0, 0);
    EXPECT_EQ(right.data, spread.ptr(0, page.cols));
    EXPECT_EQ(cv::norm(spread.colRange(page.cols, spread.cols), alone, cv::NORM_INF), 0);
    EXPECT_EQ(cv::countNonZero(spread.colRange(0, page.cols).reshape(1) != 99), 0);

    // A result of another size is not cut to it: it takes the whole page.
    cv::Mat small(10, 10, CV_8UC3);
    ASSERT_EQ(straighten_page(page, small, angle, 1, 0, 0, 5), 0);
    EXPECT_EQ(cv::norm(small, alone, cv::NORM_INF), 0);
}

TEST(Straightening, SeveralPagesComeOutAsEachDoesAlone)
{
    const cv::Mat text = skrim::sim::renderPage(4).picture;
    cv::Mat twoChannels(200, 200, CV_8UC2, cv::Scalar::all(200)); // the colour conversion refuses it
    std::vector<cv::Mat> pages{tilted(text, 2), twoChannels, ruled_page({6.5, 6.5, 6.5}), cv::Mat(), tilted(text, -3)};
    std::vector<cv::Mat> before;
    for (const cv::Mat& page : pages)
        before.push_back(page.clone());
    std::vector<float> angles(pages.size(), 99);
    std::vector<std::exception_ptr> failures(pages.size());
    // Each page is handed over once, as it ends, failed or not.
    std::mutex handing;
    std::vector<std::vector<cv::Mat>> handed(pages.size());
    deskew_pages_by_text_line(pages, angles, failures, 5, 1, 0, [&](std::size_t page) {
        const std::scoped_lock lock(handing);
        handed.at(page).push_back(pages[page].clone());
    });

    for (size_t i = 0; i < pages.size(); ++i) {
        ASSERT_EQ(handed[i].size(), 1u) << i;
        EXPECT_EQ(handed[i][0].size(), pages[i].size()) << i;
        if (!pages[i].empty()) {
            EXPECT_EQ(cv::norm(handed[i][0], pages[i], cv::NORM_INF), 0) << i;
        }
        cv::Mat alone = before[i].clone();
        if (i == 1) {
            EXPECT_THROW(deskew_page_by_text_line(alone, 5, 1, 0, 0), cv::Exception);
            ASSERT_TRUE(failures[i]);
            EXPECT_THROW(std::rethrow_exception(failures[i]), cv::Exception);
            EXPECT_EQ(cv::norm(pages[i], before[i], cv::NORM_INF), 0) << "a page that failed stays as it was";
            continue;
        }
        EXPECT_FALSE(failures[i]) << i;
        EXPECT_EQ(angles[i], deskew_page_by_text_line(alone, 5, 1, 0, 0)) << i;
        ASSERT_EQ(pages[i].size(), alone.size()) << i;
        if (!alone.empty()) {
            EXPECT_EQ(cv::norm(pages[i], alone, cv::NORM_INF), 0) << i;
        }
    }
    EXPECT_NE(cv::norm(pages[0], before[0], cv::NORM_INF), 0) << "the tilted page was turned";
}

TEST(TextBlobs, InkIsWhatLies25BelowTheMeanOfIts55By55Neighbourhood)
{
    // A square of 150 on paper of 200 takes a share of its middle's neighbourhood of 55 x 55. At 38 across that
    // neighbourhood's mean is 176, 26 above the middle, which is ink; at 40 across it is 174, only 24 above.
    for (const auto& [side, ink] : {std::pair{38, true}, {40, false}}) {
        cv::Mat page(200, 200, CV_8UC1, cv::Scalar(200));
        page(cv::Rect(100 - side / 2, 100 - side / 2, side, side)).setTo(150);
        EXPECT_EQ(PageStraightener::binarize(page).at<uchar>(100, 100), ink ? 255 : 0) << side;
    }
}

TEST(TextBlobs, OnlyWordShapesWithAnAreaCount)
{
    cv::Mat two_level = cv::Mat::zeros(300, 300, CV_8UC1);
    const cv::Rect word(10, 10, 20, 10);
    const cv::Rect thick_word(10, 120, 200, 48); // columns of 48 set pixels; one more and it is no word
    for (const cv::Rect& shape : {word, cv::Rect(50, 10, 20, 11), cv::Rect(10, 50, 200, 49), thick_word})
        two_level(shape).setTo(255);
    cv::line(two_level, {10, 200}, {60, 200}, 255);
    cv::line(two_level, {61, 201}, {65, 205}, 255);

    std::vector<TextBlob> blobs;
    ASSERT_EQ(PageStraightener::extract_text_blobs(two_level, blobs), 0);
    ASSERT_EQ(blobs.size(), 2u);
    EXPECT_NE(std::ranges::find(blobs, word, &TextBlob::rect), blobs.end());
    EXPECT_NE(std::ranges::find(blobs, thick_word, &TextBlob::rect), blobs.end());
}

TEST(TextBlobs, AMaskFillsTheOutlineRoundedToWholePixels)
{
    // A rectangle from column 12 to 31 and row 21 to 24 in whole pixels, its corners given a little off them.
    const cv::Rect rect(10, 20, 24, 6);
    const std::vector<cv::Point2f> points{{11.6f, 20.6f}, {31.4f, 20.6f}, {31.4f, 24.4f}, {11.6f, 24.4f}};
    const std::vector<cv::Point> outline{{12, 21}, {31, 21}, {31, 24}, {12, 24}};
    cv::Mat expected = cv::Mat::zeros(rect.size(), CV_8UC1);
    expected(cv::Rect(2, 1, 20, 4)).setTo(1);
    for (const cv::Mat& mask :
         {TextLineFinder::contour_mask(points, rect), TextLineFinder::contour_mask(outline, rect)}) {
        ASSERT_EQ(mask.size(), rect.size());
        EXPECT_EQ(cv::norm(mask, expected, cv::NORM_INF), 0);
    }
}

TEST(TextBlobs, AChainIsALineWhenItsWordsReachFurtherThanAnEighthOfThePage)
{
    // On a page 800 wide, two words side by side whose axes add up to 100, an eighth of it, are dropped; 101 is a line.
    // A word's axis runs from its first column to its last, so it is one shorter than the word is wide.
    for (const auto& [second_width, lines_found] : {std::pair{51, 0u}, {52, 1u}}) {
        cv::Mat two_level = cv::Mat::zeros(100, 800, CV_8UC1);
        two_level(cv::Rect(10, 40, 51, 10)).setTo(255);
        two_level(cv::Rect(71, 40, second_width, 10)).setTo(255);
        std::vector<TextBlob> blobs;
        std::vector<TextLine> lines;
        ASSERT_EQ(PageStraightener::extract_text_blobs(two_level, blobs), 0);
        ASSERT_EQ(PageStraightener::group_text_lines(two_level, blobs, lines), 0);
        EXPECT_EQ(lines.size(), lines_found) << second_width;
    }
}

TEST(TextBlobs, WordsChainAcrossAGapOfAtMostFifty)
{
    for (const int gap : {50, 51}) {
        cv::Mat two_level = cv::Mat::zeros(100, 800, CV_8UC1);
        two_level(cv::Rect(10, 40, 61, 10)).setTo(255);
        two_level(cv::Rect(70 + gap, 40, 61, 10)).setTo(255);
        std::vector<TextBlob> blobs;
        std::vector<TextLine> lines;
        ASSERT_EQ(PageStraightener::extract_text_blobs(two_level, blobs), 0);
        ASSERT_EQ(PageStraightener::group_text_lines(two_level, blobs, lines), 0);
        EXPECT_EQ(lines.size(), gap == 50 ? 1u : 0u);
    }
}

TEST(TextBlobs, WordsChainWhenTheyOverlapByAPixelAtMostAndBendBy6Point5DegreesAtMost)
{
    // Two words 300 wide and 10 high, the second higher by `rise`, so that it is the later of the two. One that starts
    // at column 308 shares a pixel of the first's axis, at 307 two; 33 higher, the line between their middles bends
    // by 6.3 degrees, 36 higher by 6.9. Each word alone is long enough to be a line, so a word that does not chain
    // makes a second one.
    const struct {
        int start;
        int rise;
        std::size_t lines;
    } cases[] = {{308, 11, 1}, {307, 11, 2}, {310, 33, 1}, {310, 36, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ", " << c.rise << " higher");
        cv::Mat two_level = cv::Mat::zeros(120, 800, CV_8UC1);
        two_level(cv::Rect(10, 60, 300, 10)).setTo(255);
        two_level(cv::Rect(c.start, 60 - c.rise, 300, 10)).setTo(255);
        std::vector<TextBlob> blobs;
        std::vector<TextLine> lines;
        ASSERT_EQ(PageStraightener::extract_text_blobs(two_level, blobs), 0);
        ASSERT_EQ(blobs.size(), 2u);
        ASSERT_EQ(PageStraightener::group_text_lines(two_level, blobs, lines), 0);
        EXPECT_EQ(lines.size(), c.lines);
    }
}

TEST(TextBlobs, AWordChainsToTheNeighbourThatCostsTenADegreeOfBendPlusTheGap)
{
    // Words 300 wide and 10 high. Beside the first, a far one starts 47 columns on and 11 rows higher: a bend of 1.8
    // degrees and a gap of 48.3, cost 66.5. A near one starts 7 columns on: 24 rows higher it bends by 4.5 degrees
    // across a gap of 25, cost 69.8, and loses; 22 rows higher, 4.1 degrees and 23.1, cost 64.2, it wins. Below 8.7
    // a degree the first near one would win too, above 11 the second would lose, and without the gap both would.
    for (const auto& [rise, chained_x] : {std::pair{24, 356}, {22, 316}}) {
        SCOPED_TRACE(rise);
        cv::Mat two_level = cv::Mat::zeros(120, 800, CV_8UC1);
        two_level(cv::Rect(10, 60, 300, 10)).setTo(255);
        two_level(cv::Rect(316, 60 - rise, 300, 10)).setTo(255);
        two_level(cv::Rect(356, 49, 300, 10)).setTo(255);
        std::vector<TextBlob> blobs;
        std::vector<TextLine> lines;
        ASSERT_EQ(PageStraightener::extract_text_blobs(two_level, blobs), 0);
        ASSERT_EQ(blobs.size(), 3u);
        ASSERT_EQ(PageStraightener::group_text_lines(two_level, blobs, lines), 0);
        ASSERT_EQ(lines.size(), 2u);
        const TextLine& chained = lines[0].size() == 2 ? lines[0] : lines[1];
        ASSERT_EQ(chained.size(), 2u);
        EXPECT_EQ(chained[0].rect.x, 10);
        EXPECT_EQ(chained[1].rect.x, chained_x);
    }
}

TEST(TextBlobs, DebugDrawingsGoOnACopyWithOrWithoutSmoothing)
{
    const cv::Mat blank(40, 40, CV_8UC3, cv::Scalar::all(0));
    const Segments green{{0, 0, 30, 10.9f}};
    const Segments red{{0, 20, 30, 29}};
    struct Case {
        const char* name;
        cv::Mat drawing;
        bool smoothed;
    };
    const Case cases[] = {{"segment lists", draw_segment_lists(blank, green, red), false},
                          {"text-line segments", TextLineFinder::draw_segments(blank, green, red), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cv::countNonZero(blank.reshape(1)), 0);
        cv::Mat inBetween = (c.drawing > 0) & (c.drawing < 255);
        EXPECT_EQ(cv::countNonZero(inBetween.reshape(1)) > 0, c.smoothed);
        EXPECT_GT(c.drawing.at<cv::Vec3b>(10, 30)[1], 100); // the end at 10.9 is drawn at row 10
        EXPECT_EQ(c.drawing.at<cv::Vec3b>(10, 30)[2], 0);
        EXPECT_GT(c.drawing.at<cv::Vec3b>(29, 30)[2], 100);
        EXPECT_EQ(c.drawing.at<cv::Vec3b>(29, 30)[1], 0);
    }
}

TEST(RotateImage, TurnsByQuarters)
{
    const cv::Mat1b original({2, 3}, {1, 2, 3, 4, 5, 6});
    for (const auto& [rotation, top_left] : {std::pair{0, 1}, {1, 4}, {2, 6}, {3, 3}, {4, 1}}) {
        cv::Mat image = original.clone();
        rotate_image(image, static_cast<SKCV_Rotation>(rotation));
        EXPECT_EQ(image.at<uchar>(0, 0), top_left) << rotation;
        EXPECT_EQ(image.cols, rotation % 2 == 1 ? 2 : 3) << rotation;
    }
}

} // namespace
} // namespace skcv
