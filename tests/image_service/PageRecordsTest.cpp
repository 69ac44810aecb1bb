#include "image_service/ModelConvertTool.h"
#include "image_service/engine/ColorStep.h"
#include "image_service/engine/ImageFiles.h"
#include "image_service/engine/PageCut.h"
#include "image_service/engine/Points.h"
#include "skcv_scan/base/params.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace skrim::engine {
namespace {

TEST(PageRecords, TheCutIsToldTheScannersKindTheMarginsAndTheCorners)
{
    SkrimPageParam job;
    job.horizontalExtendPixel = 30;
    job.verticalExtendPixel = 20;
    const std::pair<int, int> kindOfAppType[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 2}, {9, 0}, {-1, 0}};
    for (const auto& [appType, kind] : kindOfAppType) {
        const skcv::_CutParams params = cutParamsFor(job, appType, false);
        EXPECT_EQ(params.device_type, kind) << appType;
        EXPECT_EQ(params.extend_h, 30);
        EXPECT_EQ(params.extend_v, 20);
        EXPECT_EQ(params.cut_mode, skcv::CutMode::None);
        EXPECT_FALSE(params.multi_page);
    }

    job.isRoundedCorners = true;
    EXPECT_EQ(cutParamsFor(job, 0, false).cut_mode, skcv::CutMode::RoundCornersByTemplate);

    // Corners that the user placed are cut just inside, and the job's margins are not added to them.
    job.isAssist = true;
    EXPECT_EQ(cutParamsFor(job, 0, true).extend_h, -1);
    EXPECT_EQ(cutParamsFor(job, 0, true).extend_v, -1);
    EXPECT_EQ(cutParamsFor(job, 0, false).extend_h, 0);
    job.isAssist = false;
    EXPECT_EQ(cutParamsFor(job, 0, true).extend_h, 30) << "corners of one of several documents keep the margins";
}

TEST(PageRecords, GivenCornersFindTheirPlaceWhateverTheirOrder)
{
    const QPointF topLeft(100, 100), topRight(900, 120), bottomRight(880, 1200), bottomLeft(90, 1180);
    const skcv::PageCorners expected{{100, 100}, {90, 1180}, {900, 120}, {880, 1200}};
    const PointList orders[] = {
        {topLeft, topRight, bottomRight, bottomLeft},
        {bottomRight, topLeft, bottomLeft, topRight},
        {bottomLeft, bottomRight, topRight, topLeft, QPointF(5000, 5000)}, // only the first four count
    };
    for (const PointList& order : orders) {
        SkrimLineModel lines;
        lines.rectPoints = order;
        EXPECT_EQ(lineModeExtractSKCVRect4P(lines), expected) << order.first().x();
    }
    // Where a point lies level with the centre, a place by quadrant would leave a corner at the picture's origin and
    // cut a page out of the desk; the corners then go round the centre instead.
    const std::pair<PointList, skcv::PageCorners> level[] = {
        {{{500, 100}, {900, 500}, {500, 900}, {100, 500}}, {{500, 100}, {100, 500}, {900, 500}, {500, 900}}},
        {{{100, 100}, {900, 400}, {800, 700}, {0, 400}}, {{100, 100}, {0, 400}, {900, 400}, {800, 700}}},
    };
    for (const auto& [points, corners] : level) {
        SkrimLineModel lines;
        lines.rectPoints = points;
        EXPECT_EQ(lineModeExtractSKCVRect4P(lines), corners) << points.first().x();
    }

    SkrimLineModel tooFew;
    tooFew.rectPoints = {topLeft, topRight, bottomRight};
    EXPECT_EQ(lineModeExtractSKCVRect4P(tooFew), std::nullopt);
}

TEST(PageRecords, ConversionsCopyTheLinesAndNothingElse)
{
    PageParamModel record;
    record.name = "page 1";
    record.colorModeOut = "out.jpg";
    record.middleLine = 7;
    record.curveChanged = true;
    record.pageRectPoints = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    record.leftTop = {{10, 11}};
    record.curves_points = {{{1, 1}}, {}, {{2, 2}}, {{3, 3}}};
    record.leftTopLinePoints = {{20, 21}};

    const SkrimLineModel lines = ModelConvertTool::pageParam2SkrimLineModel(record);
    EXPECT_TRUE(lines.curveChanged);
    EXPECT_EQ(lines.middleLine, 7);
    EXPECT_EQ(lines.rectPoints, record.pageRectPoints);
    EXPECT_EQ(lines.curves_points, record.curves_points);
    EXPECT_TRUE(lines.leftTopLinePoints.isEmpty()) << "the sampled curves go only from the engine to the record";

    SkrimLineModel found;
    found.middleLine = 900;
    found.curveChanged = true;
    found.leftTopLinePoints = {{30, 31}};
    const PageParamModel reply = ModelConvertTool::assemblePageParam(record, found);
    EXPECT_TRUE(reply.pageRectPoints.isEmpty()) << "a missing list clears the record's";
    EXPECT_TRUE(reply.leftTop.isEmpty());
    EXPECT_TRUE(reply.curves_points.isEmpty());
    EXPECT_EQ(reply.middleLine, 900);
    EXPECT_EQ(reply.leftTopLinePoints, found.leftTopLinePoints);
    EXPECT_EQ(reply.name, "page 1");
    EXPECT_EQ(reply.colorModeOut, "out.jpg");
    EXPECT_TRUE(reply.curveChanged) << "the record keeps its own";

    found.rectPoints = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    const LineConfModel live = ModelConvertTool::assembleData(found);
    EXPECT_FALSE(live.curveChanged);
    EXPECT_EQ(live.rectPoints, found.rectPoints);
    EXPECT_EQ(live.middleLine, 900);
    EXPECT_EQ(ModelConvertTool::convert2SkrimLineModel(live).rectPoints, found.rectPoints);
}

TEST(PageRecords, PointSetsLeaveOutOrKeepTheirEmptyLists)
{
    const std::vector<PointVector> sets = {{{1, 2}}, {}, {{3, 4}, {5, 6}}};
    EXPECT_EQ(vectors2Arrays(sets), (QList<PointList>{{{1, 2}}, {{3, 4}, {5, 6}}}));
    EXPECT_TRUE(vectors2Arrays({{}, {}}).isEmpty());
    EXPECT_EQ(arrays2Vectors({{{1, 2}}, {}, {}}), (std::vector<PointVector>{{{1, 2}}, {}, {}}));
    EXPECT_TRUE(array2Vector({}).empty());
}

TEST(PageRecords, ALeveledFilterPutsTheSharedLevelBackToThree)
{
    const test::TempDir folder;
    const QString in = QString::fromStdString(folder.file("in.png"));
    writeImage(in, cv::Mat(40, 60, CV_8UC3, cv::Scalar::all(160)));
    const std::pair<skcv::ColorMode, const char*> leveled[] = {
        {skcv::ColorMode::BlackWhite, "_bw_mode_level_i_"},
        {skcv::ColorMode::RedSeal, "_seal_mode_level_i_"},
        {skcv::ColorMode::Credential, "_credential_model_level_i_"}};
    for (const auto& [mode, parameter] : leveled) {
        skcv::cfg::set_param(parameter, 1);
        std::ignore = doColorFilter(in, mode, 8, QString::fromStdString(folder.file("out.png")));
        EXPECT_EQ(skcv::cfg::read_param(parameter, -1), 3) << parameter;
    }
}

} // namespace
} // namespace skrim::engine
