#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_edge_dewarp.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/edge_dewarp/contour_network.h"
#include "tests/skcv_scan/logged_lines.h"
#include "tests/skcv_scan/models/ShippedModels.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using ContourNetwork = ShippedModels;

cv::Mat book_still(cv::Size size = skrim::sim::kStillSize)
{
    return skrim::sim::renderFrame(skrim::sim::Scene{}, size);
}

DewarpInfoExtractParamsCV edges_of(cv::Mat image)
{
    DewarpInfoExtractParamsCV guides;
    edge_info_extract(image, guides);
    return guides;
}

bool same_guides(const DewarpInfoExtractParamsCV& a, const DewarpInfoExtractParamsCV& b)
{
    return a.leftLine == b.leftLine && a.centerLine == b.centerLine && a.rightLine == b.rightLine &&
           a.leftPageLaserCurvePtss == b.leftPageLaserCurvePtss &&
           a.rightPageLaserControlPtss == b.rightPageLaserControlPtss;
}

TEST_F(ContourNetwork, AnswersSevenRidgesThatFindTheBook)
{
    std::vector<cv::Mat> maps;
    run_contour_network(book_still(), maps);
    ASSERT_EQ(maps.size(), 7u);
    for (const cv::Mat& map : maps) {
        EXPECT_EQ(map.size(), cv::Size(256, 256));
        EXPECT_GT(cv::countNonZero(map > 127), 50);
    }
    // The spine runs down the middle of the simulated spread.
    const cv::Moments spine = cv::moments(maps[5] > 127, true);
    EXPECT_NEAR(spine.m10 / spine.m00, 128, 8);

    run_contour_network(cv::Mat(600, 800, CV_8UC3, cv::Scalar(40, 40, 40)), maps);
    for (const cv::Mat& map : maps)
        EXPECT_EQ(cv::countNonZero(map > 127), 0) << "no book, no edge";
}

TEST_F(ContourNetwork, OneImageGivesOneResultWhateverCameBefore)
{
    const cv::Mat still = book_still();
    const DewarpInfoExtractParamsCV first = edges_of(still.clone());
    EXPECT_EQ(first.rightPageLaserCurvePtss.size(), 2u);
    EXPECT_GT(first.rightPageLaserCurvePtss[0].size(), 100u);
    EXPECT_NEAR(first.centerLine[0], still.cols / 2.0, still.cols / 20.0);

    std::ignore = edges_of(book_still({2304, 1728}));
    EXPECT_TRUE(same_guides(edges_of(still.clone()), first));
    release_all_models();
    EXPECT_TRUE(same_guides(edges_of(still.clone()), first)) << "the network is read again";
}

TEST_F(ContourNetwork, WithControlPointsTheLinesJoinTheEdgesEnds)
{
    const DewarpInfoExtractParamsCV guides = edges_of(book_still());
    ASSERT_EQ(guides.leftPageLaserCurvePtss.size(), 2u);
    ASSERT_EQ(guides.rightPageLaserCurvePtss.size(), 2u);
    const auto before = [](cv::Point2f a, cv::Point2f b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); };
    const auto first = [&](const std::vector<cv::Point2f>& edge) { return *std::ranges::min_element(edge, before); };
    const auto last = [&](const std::vector<cv::Point2f>& edge) { return *std::ranges::max_element(edge, before); };
    const auto& [left_top, left_bottom] = std::tie(guides.leftPageLaserCurvePtss[0], guides.leftPageLaserCurvePtss[1]);
    const auto& [right_top, right_bottom] =
        std::tie(guides.rightPageLaserCurvePtss[0], guides.rightPageLaserCurvePtss[1]);
    for (const auto* edge : {&left_top, &left_bottom, &right_top, &right_bottom})
        ASSERT_GE(edge->size(), 2u);
    // The sides join the outer ends of the page's two edges; the spine's ends lie midway between the inner ends.
    EXPECT_EQ(guides.leftLine,
              cv::Vec4f(first(left_top).x, first(left_top).y, first(left_bottom).x, first(left_bottom).y));
    EXPECT_EQ(guides.rightLine,
              cv::Vec4f(last(right_top).x, last(right_top).y, last(right_bottom).x, last(right_bottom).y));
    EXPECT_EQ(guides.centerLine[1], (last(left_top).y + first(right_top).y) * 0.5f);
    EXPECT_EQ(guides.centerLine[3], (last(left_bottom).y + first(right_bottom).y) * 0.5f);
    EXPECT_NEAR(guides.centerLine[0], first(right_top).x, 40);
}

TEST_F(ContourNetwork, APageThatFillsMostOfACloseUpIsFlattenedWhole)
{
    // A phone held close to one page of the simulated book: that page fills two thirds of the picture and the other
    // runs off its side. The whole page comes out, as wide as it lies in the picture.
    const skrim::sim::Scene scene;
    const skrim::sim::SceneTruth truth = skrim::sim::sceneTruth(scene);
    ASSERT_TRUE(truth.gutter.has_value());
    const double left_edge = truth.corners.front()[0].x;
    const double gutter = (*truth.gutter)[0].x;
    const double right_edge = truth.corners.front()[1].x;
    const cv::Mat still = book_still();
    const int width = 2400;
    for (const bool left_page : {true, false}) {
        SCOPED_TRACE(left_page ? "the left page whole" : "the right page whole");
        const int first = left_page ? int(left_edge) - 235 : int(right_edge) + 275 - width;
        cv::Mat close_up = still(cv::Rect(first, 0, width, still.rows)).clone();
        cv::Mat out;
        _DewarpParams params;
        LoggedLines errors(google::GLOG_ERROR);
        dewarp_by_edge_a3(close_up, out, params);
        EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
        const double page = left_page ? gutter - left_edge : right_edge - gutter;
        EXPECT_NEAR(left_page ? params.split_column : out.cols - params.split_column, page, page / 40);
    }
}

TEST_F(ContourNetwork, AMissingOrDamagedFileIsAnErrorOfTheLibrary)
{
    for (const Damage damage : kDamages) {
        damage_file(ModelSlot::PageContour, damage);
        release_all_models();
        cv::Mat still = book_still({2304, 1728});
        EXPECT_THROW(std::ignore = edges_of(still), SKCV_Exception);
        cv::Mat out;
        _DewarpParams params;
        EXPECT_THROW(dewarp_by_edge_a3(still, out, params), SKCV_Exception);
    }
}

TEST_F(ContourNetwork, WithoutABookTheSpreadIsSplitInTheMiddle)
{
    cv::Mat blank(1728, 2304, CV_8UC3, cv::Scalar(60, 60, 60));
    cv::Mat out;
    _DewarpParams params;
    LoggedLines errors(google::GLOG_ERROR);
    dewarp_by_edge_a3(blank, out, params);
    // No edge at all: the first of them is missing.
    EXPECT_EQ(errors.lines,
              std::vector<std::string>{
                  "Failed in skcv_v2::DewarpPrepare::primary_prepare! Use single page for final result! 1"});
    EXPECT_GT(out.cols, 0);
    EXPECT_GT(params.split_column, 0);
    EXPECT_LT(params.split_column, out.cols);
}

TEST(BookCentreLine, IsANearVerticalSideOfTheBookOrTheMiddleOfAnEmptyPicture)
{
    cv::Mat still = book_still({2304, 1728});
    cv::Vec4f line;
    detect_book_center_line_in_half_page_mode(still, line);
    EXPECT_LT(std::abs(line[2] - line[0]), 40) << line;
    EXPECT_GT(std::abs(line[3] - line[1]), still.rows / 3.0) << line;

    cv::Mat empty(601, 801, CV_8UC3, cv::Scalar::all(90));
    detect_book_center_line_in_half_page_mode(empty, line);
    EXPECT_EQ(line, cv::Vec4f(400, 0, 400, 601));
    cv::Mat grey(10, 10, CV_8UC1);
    EXPECT_THROW(detect_book_center_line_in_half_page_mode(grey, line), SKCV_Exception);
}

} // namespace
} // namespace skcv
