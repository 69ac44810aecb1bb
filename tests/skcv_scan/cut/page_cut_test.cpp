#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_cut.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/cut/book_center_line.h"
#include "skcv_scan/cut/ov_cut_page.h"
#include "skcv_scan/cut/ov_rect_cut.h"
#include "skcv_scan/cut/page_detectors.h"
#include "skcv_scan/cut/page_sides.h"
#include "tests/skcv_scan/failures.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <functional>

namespace skcv {
namespace {

namespace sim = skrim::sim;

const cv::Size kFrame(2304, 1728);
const cv::Scalar kMat = cv::Scalar::all(25);
const cv::Scalar kPaper = cv::Scalar::all(200);

template <class Corners>
double worst_corner_error(const PageCorners& found, const Corners& clockwise_truth)
{
    double worst = 0;
    for (std::size_t i = 0; i < 4; ++i)
        worst = std::max(worst, cv::norm(cv::Point2d(found.clockwise()[i]) - cv::Point2d(clockwise_truth[i])));
    return worst;
}

double darkest_edge_value(const cv::Mat& page)
{
    cv::Mat grey;
    cv::cvtColor(page, grey, cv::COLOR_BGR2GRAY);
    grey(cv::Rect(1, 1, grey.cols - 2, grey.rows - 2)) = 255;
    double darkest = 0;
    cv::minMaxLoc(grey, &darkest);
    return darkest;
}

cv::Mat mat_with_sheets(cv::Size size, const std::vector<cv::Rect>& sheets)
{
    cv::Mat picture(size, CV_8UC3, kMat);
    for (const cv::Rect& sheet : sheets)
        picture(sheet) = kPaper;
    return picture;
}

enum class Desk { Plain, Wood, Cluttered };

struct DeskPhoto {
    cv::Mat picture;
    std::vector<cv::Point2f> corners; ///< The sheet's, clockwise from the top-left.
};

/// A sheet with lines of print, turned by `degrees` and seen a little from below (its top edge 28 pixels shorter), on
/// a desk with crumbs about 16 x 12 pixels, under light that falls off across the picture, through JPEG. 1920 x 1440.
DeskPhoto sheet_on_desk(Desk desk, const cv::Scalar& paper, double degrees, unsigned seed)
{
    const cv::Size size(1920, 1440);
    cv::RNG rng(seed);
    cv::Mat picture(size, CV_32FC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            // Grain: bands some 20 pixels apart that wander slowly, too soft to be edges.
            const double grain = std::sin(2 * CV_PI * (y + 30 * std::sin(x / 230.0 + seed)) / 21);
            picture.at<cv::Vec3f>(y, x) =
                desk == Desk::Wood ? cv::Vec3f(30, 52, 84) * float(1 + 0.16 * grain) : cv::Vec3f(38, 40, 44);
        }

    cv::Mat sheet(1120, 860, CV_32FC3, paper);
    for (int row = 90; row < 1040; row += 34)
        sheet(cv::Rect(80, row, rng.uniform(300, 700), 9)) = cv::Scalar::all(60);
    const cv::Point2f flat[4] = {{0, 0}, {860, 0}, {860, 1120}, {0, 1120}};
    const cv::Point2f seen[4] = {{14, 0}, {846, 0}, {860, 1120}, {0, 1120}};
    DeskPhoto photo;
    for (const cv::Point2f& corner : seen) {
        const cv::Point2f centred(corner.x - 430, corner.y - 560);
        const auto cosine = static_cast<float>(std::cos(degrees * CV_PI / 180));
        const auto sine = static_cast<float>(std::sin(degrees * CV_PI / 180));
        photo.corners.emplace_back(960 + centred.x * cosine - centred.y * sine,
                                   720 + centred.x * sine + centred.y * cosine);
    }
    const cv::Mat to_desk = cv::getPerspectiveTransform(flat, photo.corners.data());
    cv::Mat on_desk;
    cv::Mat cover;
    cv::warpPerspective(sheet, on_desk, to_desk, size);
    cv::warpPerspective(cv::Mat(sheet.size(), CV_32FC3, cv::Scalar::all(1)), cover, to_desk, size);
    picture = picture.mul(cv::Scalar::all(1) - cover) + on_desk;

    const int crumbs = desk == Desk::Cluttered ? 14 : 3;
    const cv::Rect sheet_box = cv::boundingRect(photo.corners) + cv::Size(80, 80) - cv::Point(40, 40);
    for (int placed = 0; placed < crumbs;) {
        const cv::Point centre(rng.uniform(60, size.width - 60), rng.uniform(60, size.height - 60));
        if (sheet_box.contains(centre))
            continue;
        cv::ellipse(picture, centre, {rng.uniform(6, 10), rng.uniform(4, 7)}, rng.uniform(0, 180), 0, 360,
                    cv::Scalar::all(rng.uniform(110, 150)), cv::FILLED, cv::LINE_AA);
        ++placed;
    }

    cv::Mat light(size, CV_32FC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            light.at<cv::Vec3f>(y, x) =
                cv::Vec3f::all(float(1.05 - 0.3 * (x + 0.5 * y) / (size.width + 0.5 * size.height)));
    picture = picture.mul(light);
    cv::Mat noise(size, CV_32FC3);
    rng.fill(noise, cv::RNG::NORMAL, 0, 3);
    picture += noise;
    picture.convertTo(picture, CV_8UC3);
    photo.picture = cv::imdecode(sim::encodeJpeg(picture, 80), cv::IMREAD_COLOR);
    return photo;
}

TEST(PageCut, ATiltedSheetIsFoundAndCutUprightWithoutMat)
{
    for (const double tilt : {0.0, 7.0, -7.0, 30.0}) {
        const sim::Scene scene{.kind = sim::SceneKind::Sheet, .page = 27, .tiltDeg = tilt};
        cv::Mat picture = sim::renderFrame(scene, kFrame);
        for (const int device_type : {0, 2}) {
            SCOPED_TRACE(testing::Message() << tilt << " degrees, device type " << device_type);
            _CutParams params{.device_type = device_type};
            cv::Mat page;
            single_cut_pipeline(picture, page, params);

            ASSERT_EQ(params.pages.size(), 1u);
            EXPECT_LT(worst_corner_error(params.pages[0], sim::sceneTruth(scene, kFrame).corners[0]),
                      0.005 * kFrame.width);
            EXPECT_EQ(sim::readPageNumber(page), 27);
            EXPECT_GT(darkest_edge_value(page), 150);
            EXPECT_EQ(cv::Size(params.out_width, params.out_height), page.size());
        }
    }
}

TEST(PageCut, AUniformPictureIsOneWholePage)
{
    for (_CutParams params : {_CutParams{}, _CutParams{.device_type = 2}, _CutParams{.multi_page = true}}) {
        cv::Mat picture(600, 800, CV_8UC3, kMat);
        page_keypoints_detect(picture, params);
        ASSERT_EQ(params.pages.size(), 1u);
        EXPECT_LT(worst_corner_error(params.pages[0], PageCorners::of_rect({0, 0, 800, 600}).clockwise()), 1.5);
    }
}

TEST(PageCut, CrumbsOnTheDeskAreNoPartOfThePage)
{
    // Each crumb's edge is a contour of its own, well apart from the sheet and from its straight edges.
    const cv::Scalar white(235, 238, 240);
    const cv::Scalar cream(188, 222, 238);
    struct Case {
        Desk desk;
        cv::Scalar paper;
        double degrees;
    };
    const Case cases[] = {{Desk::Plain, white, 2}, {Desk::Plain, cream, -1},    {Desk::Wood, cream, -3},
                          {Desk::Wood, white, 0},  {Desk::Cluttered, white, 6}, {Desk::Cluttered, cream, -8}};
    unsigned seed = 1;
    for (const Case& c : cases) {
        const DeskPhoto photo = sheet_on_desk(c.desk, c.paper, c.degrees, seed++);
        for (const bool refine : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.desk) << " desk, " << c.paper << ", " << c.degrees
                                            << " degrees, refined " << refine);
            std::vector<cv::Point2f> corners;
            ASSERT_EQ(ov_detect_single_page_keypoints(photo.picture, corners, kMinContourArea, refine, 0), 0);
            EXPECT_LT(worst_corner_error(PageCorners::from_clockwise(corners), photo.corners), 8);
        }
    }
}

TEST(PageCut, ALineInTheOuterHundredthOfThePictureIsNoPartOfThePage)
{
    // A sheet, and an upright line of the desk left of it, 5 columns wide. It counts when it lies 29 columns (1.5 %)
    // in from the left, and the page then reaches it; it does not when it lies 10 columns (0.5 %) in.
    struct Case {
        int line_x;
        float left;
    };
    for (const Case& c : {Case{29, 27}, Case{10, 400}}) {
        cv::Mat picture = mat_with_sheets({1920, 1440}, {{400, 300, 1100, 800}});
        cv::line(picture, {c.line_x, 200}, {c.line_x, 1240}, cv::Scalar::all(230), 5);
        std::vector<cv::Point2f> corners;
        ASSERT_EQ(ov_detect_single_page_keypoints(picture, corners, 1000, false, 0), 0);
        ASSERT_EQ(corners.size(), 4u);
        EXPECT_NEAR(std::min(corners[0].x, corners[3].x), c.left, 3) << c.line_x;
        EXPECT_NEAR(std::max(corners[1].x, corners[2].x), 1500, 2) << c.line_x;
    }
}

TEST(PageCut, ASideFollowsAStraightEdgeWithinItsAngleAndOverThreeTenthsOfItsLength)
{
    // A sheet whose right edge, 800 rows high, leans outward toward the bottom. The rectangle around it stands upright
    // at the edge's lowest point; its right side follows the edge when they differ by less than 1.3 degrees and the
    // edge is over 0.3 of the side's length. A notch breaks the edge into two pieces of `piece` rows.
    struct Case {
        double degrees;
        int piece;
        bool follows;
    };
    for (const Case& c : {Case{1.0, 800, true}, {1.6, 800, false}, {1.0, 220, false}, {1.0, 260, true}}) {
        const float lean = 800 * static_cast<float>(std::tan(c.degrees * CV_PI / 180));
        cv::Mat picture(1440, 1920, CV_8UC3, kMat);
        const std::vector<cv::Point> sheet{{400, 300}, {1500, 300}, {1500 + cvRound(lean), 1100}, {400, 1100}};
        cv::fillConvexPoly(picture, sheet, kPaper);
        if (c.piece < 400)
            picture(cv::Rect(1440, 300 + c.piece, 100, 800 - 2 * c.piece)) = kMat;
        std::vector<cv::Point2f> corners;
        ASSERT_EQ(ov_detect_single_page_keypoints(picture, corners, 1000, false, 0), 0);
        ASSERT_EQ(corners.size(), 4u);
        EXPECT_NEAR(corners[1].x, c.follows ? 1500 : 1500 + lean, 3) << c.degrees << " " << c.piece;
        EXPECT_NEAR(corners[2].x, 1500 + lean, 3) << c.degrees << " " << c.piece;
    }
}

TEST(PageCut, TheAngleOfTwoSidesIsTakenInWholePixelsFromWhereTheyMeet)
{
    // Each side counts from the rounded meeting point to its farther end, truncated to whole pixels, so a short
    // segment that crosses a side reads its angle from the part beyond the crossing, not from its own two ends.
    struct Case {
        cv::Vec4f a, b;
        double degrees;
    };
    const cv::Vec4f side(100, 100, 700, 100);
    for (const Case& c : {Case{side, {371.2f, 99.6f, 431.2f, 100.6f}, std::atan(1.0 / 36) * 180 / CV_PI},
                          {side, {400.7f, 50.2f, 400.7f, 150.9f}, std::acos(1 / std::sqrt(2501.0)) * 180 / CV_PI},
                          {{0, 0, 100, 0}, {0, 10, 100, 10.1f}, 0}})
        EXPECT_NEAR(segment_angle_bounded(c.a, c.b), c.degrees, 1e-3) << c.b;
}

TEST(PageCut, TheEstimatesOfThePageKeepToTheirThresholds)
{
    // Each picture holds a sheet at (400, 300) to (1500, 1100); `left` is where the page is found to begin.
    struct Case {
        const char* what;
        std::function<void(cv::Mat&)> draw;
        float left;
    };
    const auto sheet_of = [](int contrast) {
        return
            [contrast](cv::Mat& picture) { picture(cv::Rect(400, 300, 1100, 800)) = kMat + cv::Scalar::all(contrast); };
    };
    const auto sheet_and_bar = [](int length) {
        return [length](cv::Mat& picture) {
            picture(cv::Rect(400, 300, 1100, 800)) = kPaper;
            picture(cv::Rect(200, 700, 8, length)) = kPaper;
        };
    };
    // A sheet on a faint pad turned by some degrees: the pad's edges are segments but too weak for the contours.
    const auto sheet_on_pad = [](float degrees) {
        return [degrees](cv::Mat& picture) {
            cv::Point2f pad[4];
            cv::RotatedRect({960, 720}, {1500, 1100}, degrees).points(pad);
            cv::fillConvexPoly(picture, std::vector<cv::Point>(pad, pad + 4), kMat + cv::Scalar::all(22));
            picture(cv::Rect(560, 420, 800, 600)) = kPaper;
        };
    };
    // A faint sheet, which makes segments but no contour, and two specks below it, which make contours only.
    const auto faint_sheet_and_specks = [](cv::Mat& picture) {
        picture(cv::Rect(400, 300, 1100, 800)) = kMat + cv::Scalar::all(22);
        for (const int x : {100, 200})
            picture(cv::Rect(x, 1250, 40, 30)) = kPaper;
    };
    const Case cases[] = {
        // A step of 30 grey levels has a gradient of 60, which is not yet an edge: the page is the whole picture.
        {"a step of 30", sheet_of(30), 0},
        {"a step of 31", sheet_of(31), 399},
        // A bar beside the sheet widens the page when its sides make segments of more than 50 pixels.
        {"a bar of 46", sheet_and_bar(46), 399},
        {"a bar of 60", sheet_and_bar(60), 199},
        // The larger rectangle of the segments is taken while it is turned less than 3 degrees from the contours',
        // either way: a rectangle a little off upright is as near to an upright one as it is turned.
        {"a pad turned by 2.5", sheet_on_pad(-2.5f), 186},
        {"a pad turned by 3.5", sheet_on_pad(-3.5f), 559},
        {"a pad turned back by 2.5", sheet_on_pad(2.5f), 234},
        {"a pad turned back by 3.5", sheet_on_pad(3.5f), 559},
        // Edges that all lie apart from the segments' rectangle still count, else the page were the whole picture.
        {"a faint sheet and specks", faint_sheet_and_specks, 399},
    };
    for (const Case& c : cases) {
        cv::Mat picture(1440, 1920, CV_8UC3, kMat);
        c.draw(picture);
        std::vector<cv::Point2f> corners;
        ASSERT_EQ(ov_detect_single_page_keypoints(picture, corners, 1000, false, 0), 0);
        ASSERT_EQ(corners.size(), 4u);
        EXPECT_NEAR(corners[0].x, c.left, 8) << c.what;
    }
}

TEST(PageCut, CardsComeInReadingOrder)
{
    const sim::Scene scene{.kind = sim::SceneKind::Cards};
    cv::Mat picture = sim::renderFrame(scene, kFrame);
    _CutParams params{.multi_page = true};
    page_keypoints_detect(picture, params);

    const auto truth = sim::sceneTruth(scene, kFrame).corners;
    ASSERT_EQ(params.pages.size(), 4u);
    for (std::size_t card = 0; card < 4; ++card)
        EXPECT_LT(worst_corner_error(params.pages[card], truth[card]), 0.005 * kFrame.width) << card;
}

TEST(PageCut, ARowOfCardsIsMeasuredFromItsHighest)
{
    // Each top is within 100 pixels of the next, but the third is not within 100 of the first.
    cv::Mat picture = mat_with_sheets(
        {1000, 600}, {{700, 100, 200, 120}, {400, 160, 200, 120}, {100, 220, 200, 120}, {20, 20, 30, 30}});
    _CutParams params{.multi_page = true};
    page_keypoints_detect(picture, params);

    std::vector<int> lefts;
    for (const PageCorners& page : params.pages)
        lefts.push_back(cvRound(page.top_left.x));
    EXPECT_EQ(lefts, (std::vector{400, 700, 100}));
}

TEST(PageCut, PagesWhoseTopsLieWithin100PixelsAreReadFromTheLeft)
{
    struct Case {
        cv::Rect a;
        cv::Rect b;
        bool a_first;
    };
    const Case cases[] = {
        {{600, 100, 200, 300}, {100, 140, 200, 300}, false}, // one row: the left one first, though lower
        {{100, 140, 200, 300}, {600, 100, 200, 300}, true},
        {{600, 100, 200, 300}, {100, 250, 200, 300}, true}, // 150 apart: the upper one, whatever its x
        {{600, 100, 200, 300}, {100, 200, 200, 300}, true}, // exactly 100 apart is another row
        {{600, 100, 200, 300}, {100, 199, 200, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " against " << c.b);
        EXPECT_EQ(page_reading_order_less(PageCorners::of_rect(c.a), PageCorners::of_rect(c.b)), c.a_first);
        EXPECT_FALSE(page_reading_order_less(PageCorners::of_rect(c.a), PageCorners::of_rect(c.a)));
    }
}

TEST(PageCut, ASideShiftsAcrossItselfByTheProductOfItsFactors)
{
    struct Case {
        cv::Vec4f segment;
        cv::Vec4f after_x;
        cv::Vec4f after_y;
    };
    // 2 x 5 = 10 pixels: a 3-4-5 slant moves by (8, 6), an upright or level side along its normal, a point along
    // the axis that its own form names.
    const Case cases[] = {
        {{0, 0, 3, 4}, {8, 6, 11, 10}, {8, 6, 11, 10}},
        {{7, 0, 7, 50}, {17, 0, 17, 50}, {17, 0, 17, 50}},
        {{0, 7, 50, 7}, {0, 17, 50, 17}, {0, 17, 50, 17}},
        {{5, 5, 5, 5}, {15, 5, 15, 5}, {5, 15, 5, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segment);
        cv::Vec4f by_x = c.segment;
        shift_segment_x(by_x, 2, 5);
        cv::Vec4f by_y = c.segment;
        shift_segment_y(by_y, 2, 5);
        EXPECT_LT(cv::norm(by_x - c.after_x), 1e-4) << by_x;
        EXPECT_LT(cv::norm(by_y - c.after_y), 1e-4) << by_y;
    }
}

TEST(PageCut, RoundedCornersComeOutWhite)
{
    set_model_directory(skrim::test::buildDirectory() / "share/skrim-scanner/models");
    cv::Mat picture = mat_with_sheets({1600, 1200}, {{350, 300, 856, 540}});
    cv::morphologyEx(picture, picture, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, {65, 65}));
    cv::warpAffine(picture, picture, cv::getRotationMatrix2D({800, 600}, 5, 1), picture.size(), cv::INTER_LINEAR,
                   cv::BORDER_REPLICATE);
    cv::Mat noise(picture.size(), CV_8UC3);
    cv::randu(noise, 0, 6);
    picture += noise;

    for (const CutMode mode : {CutMode::None, CutMode::RoundCornersBySegmentation, CutMode::RoundCornersByTemplate}) {
        SCOPED_TRACE(static_cast<int>(mode));
        _CutParams params{.cut_mode = mode};
        cv::Mat card;
        single_cut_pipeline(picture, card, params);
        EXPECT_EQ(darkest_edge_value(card) > 150, mode != CutMode::None);
        for (const cv::Point corner : PageCorners::of_rect(cv::Rect(0, 0, card.cols - 1, card.rows - 1)).clockwise())
            EXPECT_EQ(card.at<cv::Vec3b>(corner) == cv::Vec3b::all(255), mode != CutMode::None) << corner;
        EXPECT_NEAR(card.at<cv::Vec3b>(40, 40)[0], kPaper[0], 8);
    }
}

TEST(PageCut, GivenCornersKeepTheirPlacesAndSetTheSize)
{
    cv::Mat picture(1000, 800, CV_8UC3, kPaper);
    picture(cv::Rect(600, 100, 50, 50)) = cv::Scalar(0, 0, 255);
    std::vector<cv::Point2f> corners{{100, 50}, {700, 60}, {690, 900}, {110, 880}};
    cv::Mat page;
    EXPECT_EQ(ov_cut_single_page_by_keypoints(picture, corners, page, 80, 0, 0, false), 0);
    EXPECT_EQ(page.size(), cv::Size(600, 830));
    EXPECT_EQ(page.at<cv::Vec3b>(65, 525), cv::Vec3b(0, 0, 255));

    _CutParams extended{.extend_h = 10,
                        .extend_v = -1,
                        .color_mode = ColorMode::GrayPlain,
                        .pages = {PageCorners::of_rect({100, 100, 300, 200})}};
    cut_page_by_keypoints(picture, picture, extended);
    EXPECT_EQ(picture.size(), cv::Size(320, 198));
    EXPECT_EQ(extended.out_channels, 1);
}

TEST(PageCut, CutModesRepairThePageButBordersOnlyWithoutExtends)
{
    const auto side_brightness = [](int extend) {
        cv::Mat picture = mat_with_sheets({1200, 1500}, {{110, 0, 1090, 1500}});
        _CutParams params{.extend_h = extend,
                          .cut_mode = CutMode::FillBlackEdge,
                          .pages = {PageCorners::of_rect({10, 10, 1180, 1480})}};
        cut_page_by_keypoints(picture, picture, params);
        return cv::mean(picture.col(10))[0];
    };
    EXPECT_GT(side_brightness(0), 190);
    EXPECT_LT(side_brightness(-1), 40);
}

TEST(PageCut, TheTrimTakesTheDarkBorderButSparesAStrip)
{
    EXPECT_EQ(trim_dark_border(mat_with_sheets({400, 300}, {{0, 10, 360, 290}})).size(),
              cv::Size(400 - 5 - 20, 300 - 15 - 5));
    // Rows count as dark up to grey 80: a top of grey 60 goes with 5 rows more, one of 100 keeps all but 5 rows.
    for (const auto& [grey, top] : {std::pair{60, 15}, {100, 5}}) {
        cv::Mat page(300, 400, CV_8UC3, cv::Scalar::all(grey));
        page(cv::Rect(0, 10, 400, 290)) = kPaper;
        EXPECT_EQ(trim_dark_border(page).rows, 300 - top - 5) << grey;
    }
    for (const cv::Size strip : {cv::Size(2000, 40), cv::Size(2000, 150)})
        EXPECT_EQ(trim_dark_border(cv::Mat(strip, CV_8UC3, kMat)).size(), strip);
}

TEST(PageCut, DetectionKeepsToItsAreaAndWorksOnBuffers)
{
    cv::Mat picture = mat_with_sheets({1000, 800}, {{600, 300, 300, 200}, {50, 50, 300, 600}});
    cfg::set_param("__single_detect_area_xmin_f__", 0.5f);
    _CutParams params{.width = picture.cols, .height = picture.rows};
    unsigned char* output = nullptr;
    single_cut_pipeline(picture.data, output, params);
    cfg::set_param("__single_detect_area_xmin_f__", 0.0f);

    EXPECT_LT(worst_corner_error(params.pages.at(0), PageCorners::of_rect({600, 300, 300, 200}).clockwise()), 3);
    EXPECT_NEAR(cv::mean(cv::Mat(params.out_height, params.out_width, CV_8UC3, output))[0], kPaper[0], 1);
    release_img_data_buffer(output);
}

TEST(PageCut, TheRectangleSearchFollowsAPageSeenAtASlant)
{
    cv::Mat picture(900, 1200, CV_8UC3, kMat);
    std::vector<cv::Point2f> corners;
    rect_cut_detect_quad({}, picture, corners, true);
    EXPECT_EQ(corners, PageCorners::of_rect({300, 225, 600, 450}).row_by_row());

    const std::vector<cv::Point> page{{260, 130}, {950, 160}, {1040, 760}, {180, 790}};
    cv::fillConvexPoly(picture, page, kPaper, cv::LINE_AA);
    cv::line(picture, {350, 250}, {850, 260}, kMat, 5);
    corners.clear();
    EXPECT_EQ(rect_cut_detect_quad({}, picture, corners, true), 0);
    EXPECT_LT(worst_corner_error(PageCorners::from_clockwise(corners), page), 4);
}

TEST(PageCut, TheSideSearchKeepsToItsCornerAnglesAndOvershoot)
{
    // One candidate for each side, in working pixels: a page is found only where all four make one.
    const auto page = [](cv::Point2f top_left, cv::Point2f top_right, cv::Point2f bottom_right,
                         cv::Point2f bottom_left) {
        return PageSides{segment_between(top_left, top_right), segment_between(bottom_left, bottom_right),
                         segment_between(top_left, bottom_left), segment_between(top_right, bottom_right)};
    };
    const auto slanted = [&](double degrees) {
        const auto shift = static_cast<float>(400 / std::tan(degrees * CV_PI / 180));
        return page({100 + shift, 100}, {500 + shift, 100}, {500, 500}, {100, 500});
    };
    const PageSides square = page({100, 100}, {500, 100}, {500, 500}, {100, 500});
    struct Case {
        const char* what;
        PageSides sides;
        bool found;
    };
    const auto with_top = [&](float left_end) {
        PageSides sides = square;
        sides.top[0] = left_end;
        return sides;
    };
    // Where a right side leaning out by 12 degrees from (500, 100) meets a bottom falling by 12 from (100, 500).
    const float corner = 100 + 400 / (1 - std::tan(static_cast<float>(CV_PI) / 15));
    const Case cases[] = {
        {"a square", square, true},
        // Sides must meet at 65 degrees or more.
        {"sides at 60 degrees", slanted(60), false},
        {"sides at 70 degrees", slanted(70), true},
        // The corners' angles are then 90, 78, 78 and 66: the two at the top differ by 12 and so do the two at the
        // bottom, under 18.
        {"corners differing by 12 degrees", page({100, 100}, {500, 100}, {corner, corner}, {100, 500}), true},
        // A side may reach past the corner by up to 120 pixels.
        {"a top 100 past the left side", with_top(0), true},
        {"a top 140 past the left side", with_top(-40), false},
    };
    for (const Case& c : cases) {
        const std::optional<PageSides> found =
            rect_cut_search_sides({c.sides.top}, {c.sides.bottom}, {c.sides.left}, {c.sides.right});
        EXPECT_EQ(found.has_value(), c.found) << c.what;
    }
}

TEST(PageCut, TheContourDetectorNeedsStrongerEdgesInTheOuterTwentiethAndBoxesOver120)
{
    // Pictures of the working size, 1296 x 972. A step of 50 grey levels gives edges a gradient of 100, above the
    // centre's 80 but below the outer band's 120; a step of 65 gives 130.
    struct Case {
        const char* what;
        cv::Rect sheet;
        int step;
        int result;
    };
    const Case cases[] = {
        {"a faint sheet inside", {300, 200, 700, 500}, 50, 0},
        {"a faint sheet out to the band", {20, 20, 1256, 932}, 50, -1},
        {"a clear sheet out to the band", {20, 20, 1256, 932}, 65, 0},
        {"a speck of 8", {600, 450, 8, 8}, 100, -1},
        {"a speck of 12", {600, 450, 12, 12}, 100, 0},
    };
    for (const Case& c : cases) {
        cv::Mat picture(972, 1296, CV_8UC3, kMat);
        picture(c.sheet) = kMat + cv::Scalar::all(c.step);
        std::vector<cv::Point2f> corners;
        EXPECT_EQ(vurn_detect_single_page_keypoints(picture, corners, 2), c.result) << c.what;
        if (c.result == 0 && c.sheet.width > 100) {
            ASSERT_EQ(corners.size(), 4u) << c.what;
            EXPECT_LT(cv::norm(corners[0] - cv::Point2f(c.sheet.tl())), 4) << c.what << corners[0];
        }
    }
}

TEST(PageCut, DegenerateInputGivesAResultOrTheLibrarysException)
{
    const auto code_of = [](cv::Mat picture, _CutParams params = {}) {
        return failure_of([&] { single_cut_pipeline(picture, picture, params); }).code;
    };
    EXPECT_EQ(code_of({}), -12);
    EXPECT_EQ(code_of(cv::Mat::zeros(50, 50, CV_8U)), -17);
    EXPECT_EQ(code_of(cv::Mat::zeros(10000, 1, CV_8UC3)), -5);
    EXPECT_EQ(code_of(cv::Mat::zeros(1, 10000, CV_8UC3)), -5);
    EXPECT_EQ(code_of(cv::Mat::zeros(50, 50, CV_8UC3), {.pages = {PageCorners{}}}), -5);

    for (const cv::Size size : {cv::Size(1, 1), {1, 10000}, {10000, 1}, {10000, 12}, {3, 2}}) {
        cv::Mat picture(size, CV_8UC3);
        cv::randu(picture, 0, 255);
        for (const _CutParams& params : {_CutParams{.cut_mode = CutMode::RoundCornersBySegmentation},
                                         _CutParams{.device_type = 2}, _CutParams{.multi_page = true}})
            EXPECT_NO_THROW(code_of(picture, params)) << size;
    }
}

TEST(BookCentreLine, IsTheSideOfThePageWithPaperOnBothSides)
{
    // One page whole, the other (a little lower, as it lies deeper in the stack) running off the picture's right side
    // past a shaded gutter.
    cv::Mat picture(1280, 1440, CV_8UC3, kMat);
    cv::rectangle(picture, cv::Rect(200, 200, 800, 900), cv::Scalar::all(220), cv::FILLED);
    cv::rectangle(picture, cv::Rect(1000, 240, 440, 820), cv::Scalar::all(205), cv::FILLED);
    cv::rectangle(picture, cv::Rect(996, 200, 8, 900), cv::Scalar::all(170), cv::FILLED);
    for (const bool mirrored : {false, true}) {
        cv::Mat image = picture.clone();
        if (mirrored)
            cv::flip(picture, image, 1);
        cv::Vec4f line;
        ASSERT_EQ(detect_center_line_in_half_page(image, line), 0) << mirrored;
        const float gutter = mirrored ? 1440 - 1000 : 1000;
        EXPECT_NEAR(line[0], gutter, 8) << mirrored;
        EXPECT_NEAR(line[2], gutter, 8) << mirrored;
        EXPECT_NEAR(std::abs(line[3] - line[1]), 900, 60) << mirrored;
    }

    // Brightness is compared over 180 working columns (360 of the picture) on each side. On a light desk a dark
    // block 180 to 360 columns left of the gutter makes the gutter differ more than the page's left side does.
    const auto on_light_desk = [&] {
        cv::Mat light = picture.clone();
        light.setTo(cv::Scalar::all(160));
        cv::rectangle(light, cv::Rect(200, 200, 800, 900), cv::Scalar::all(220), cv::FILLED);
        cv::rectangle(light, cv::Rect(1000, 240, 440, 820), cv::Scalar::all(205), cv::FILLED);
        cv::rectangle(light, cv::Rect(996, 200, 8, 900), cv::Scalar::all(170), cv::FILLED);
        return light;
    };
    for (const bool block : {false, true}) {
        cv::Mat light = on_light_desk();
        if (block)
            light(cv::Rect(640, 540, 180, 140)) = cv::Scalar::all(0);
        cv::Vec4f line;
        ASSERT_EQ(detect_center_line_in_half_page(light, line), 0) << block;
        EXPECT_NEAR(line[0], block ? 200 : 1000, 8) << block;
    }

    // The band compared is 40 working rows (80 of the picture) above the middle of the side, rows 570 to 650 here:
    // dark blocks in it make the gutter the less even side; the same blocks just above it change nothing.
    for (const auto& [top, bottom, expected] : {std::tuple{572, 610, 200.f}, std::tuple{480, 560, 1000.f}}) {
        cv::Mat light = on_light_desk();
        for (const int left : {640, 840})
            light(cv::Range(top, bottom), cv::Range(left, left + 150)) = cv::Scalar::all(0);
        cv::Vec4f line;
        ASSERT_EQ(detect_center_line_in_half_page(light, line), 0) << top;
        EXPECT_NEAR(line[0], expected, 8) << top;
    }

    // Without a page the middle of the picture, in whole columns.
    cv::Mat blank(641, 1001, CV_8UC3, kMat);
    cv::Vec4f middle;
    EXPECT_EQ(detect_center_line_in_half_page(blank, middle), -1);
    EXPECT_EQ(middle, cv::Vec4f(500, 0, 500, 641));
}

} // namespace
} // namespace skcv
