#include "skcv_scan/api_v2/skcv_edge_dewarp.h"
#include "skcv_scan/base/SKCV_Exception.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

/// A spread whose pixels tell their column: its low byte, its high byte and 0.
cv::Mat coded_spread(cv::Size size)
{
    cv::Mat spread(size, CV_8UC3);
    for (int x = 0; x < size.width; ++x)
        spread.col(x).setTo(cv::Scalar(x % 256, x / 256, 0));
    return spread;
}

Points edge(float first, float last, float y)
{
    Points knots;
    for (int i = 0; i <= 4; ++i)
        knots.emplace_back(first + (last - first) * float(i) / 4, y);
    return knots;
}

/// Level edges at rows 100 and 600 of a spread 2000 × 1500, between sides at columns 50 and 1950 and a spine at 1000.
DewarpInfoExtractParamsCV level_edges(float spine = 1000)
{
    DewarpInfoExtractParamsCV guides;
    guides.leftLine = {50, 0, 50, 1500};
    guides.centerLine = {spine, 0, spine, 1500};
    guides.rightLine = {1950, 0, 1950, 1500};
    guides.leftPageLaserControlPtss = {edge(spine, 50, 100), edge(50, spine, 600)};
    guides.rightPageLaserControlPtss = {edge(1950, spine, 100), edge(spine, 1950, 600)};
    return guides;
}

int failing_line(const std::function<void()>& call)
{
    try {
        call();
    } catch (const SKCV_Exception& error) {
        EXPECT_EQ(error.code, cv::Error::StsAssert);
        return error.line;
    }
    return 0;
}

TEST(EdgeFlattening, EditedEdgesGiveBothPagesSideBySide)
{
    cv::Mat spread = coded_spread({2000, 1500});
    DewarpInfoExtractParamsCV guides = level_edges();
    const DewarpInfoExtractParamsCV sent = guides;
    cv::Mat out;
    _DewarpParams params;
    dewarp_by_egde_info(spread, out, params, guides);
    ASSERT_GT(params.split_column, 850);
    EXPECT_LT(params.split_column, 1000);
    EXPECT_EQ(cv::Size(params.out_width, params.out_height), out.size());
    EXPECT_NEAR(out.rows, 489, 5);
    EXPECT_EQ(params.out_channels, 3);
    // The left page starts at its side, the right one at the spine.
    EXPECT_NEAR(out.at<cv::Vec3b>(out.rows / 2, 0)[0], 50 % 256, 2);
    EXPECT_NEAR(out.at<cv::Vec3b>(out.rows / 2, params.split_column)[0], 1000 % 256, 6);
    EXPECT_EQ(out.at<cv::Vec3b>(out.rows / 2, params.split_column)[1], 1000 / 256);
    EXPECT_TRUE(guides.leftPageLaserCurvePtss.empty() && guides.rightPageLaserCurvePtss.empty());
    EXPECT_EQ(guides.rightPageLaserControlPtss, sent.rightPageLaserControlPtss);

    cv::Mat by_lists;
    dewarp_by_egde_info(spread, by_lists, params, {guides.leftLine, guides.centerLine, guides.rightLine},
                        guides.leftPageLaserControlPtss, guides.rightPageLaserControlPtss, {}, {});
    EXPECT_EQ(cv::norm(by_lists, out, cv::NORM_INF), 0);
    dewarp_by_egde_info(spread, by_lists, params, {guides.leftLine, guides.centerLine}, {}, {}, {}, {});
    EXPECT_EQ(by_lists.data, spread.data);
}

TEST(EdgeFlattening, EdgesThatBoundNoPageGiveTheSpreadSplitAColumnLeftOfItsMiddle)
{
    for (const int width : {3000, 3001}) {
        cv::Mat spread = coded_spread({width, 1500});
        const cv::Mat before = spread.clone();
        DewarpInfoExtractParamsCV guides = level_edges(1990); // a spine beyond the right side
        cv::Mat out;
        _DewarpParams params;
        dewarp_by_egde_info(spread, out, params, guides);
        EXPECT_EQ(params.split_column, 1500);
        EXPECT_EQ(out.cols, 3000);
        EXPECT_EQ(params.out_width, 3000);
        EXPECT_EQ(params.out_channels, 3);
        for (const auto& [column, from] : {std::pair{1499, 1499}, {1500, 1499}, {2999, 2998}})
            EXPECT_EQ(cv::norm(out.col(column), before.col(from), cv::NORM_INF), 0) << width << " " << column;
        EXPECT_EQ(cv::norm(spread, before, cv::NORM_INF), 0) << "fingers are looked for only when asked";
    }
}

TEST(EdgeFlattening, EditedEdgesOfTheWrongShapeAreRefused)
{
    const std::pair<int, void (*)(DewarpInfoExtractParamsCV&)> edits[] = {
        {802, [](DewarpInfoExtractParamsCV& g) { g.leftPageLaserControlPtss.push_back(edge(50, 1000, 300)); }},
        {803, [](DewarpInfoExtractParamsCV& g) { g.rightPageLaserControlPtss.pop_back(); }},
        {813, [](DewarpInfoExtractParamsCV& g) { g.leftPageLaserControlPtss[1].resize(1); }},
    };
    cv::Mat spread = coded_spread({2000, 1500});
    for (const auto& [line, edit] : edits) {
        DewarpInfoExtractParamsCV guides = level_edges();
        edit(guides);
        cv::Mat out;
        _DewarpParams params;
        EXPECT_EQ(failing_line([&] { dewarp_by_egde_info(spread, out, params, guides); }), line);
        EXPECT_TRUE(out.empty());
    }
}

} // namespace
} // namespace skcv
