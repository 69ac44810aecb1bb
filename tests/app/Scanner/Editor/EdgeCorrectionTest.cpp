#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Scanner/Editor/Correction/SKA3AssistView.h"
#include "platform/SafeFile.h"
#include "simulator/scene/Pages.h"
#include "tests/app/Scanner/Editor/EditorFixture.h"

#include <QScopeGuard>

namespace skrim::test {
namespace {

const LineConfModel& editedEdges()
{
    return waitForShown<SKA3AssistView>()->saveLineModelConfig();
}

int printedNumber(const ImageModelPtr& entry)
{
    QImage page = loadImage(entry->filePath).convertToFormat(QImage::Format_BGR888);
    return sim::readPageNumber(cv::Mat(page.height(), page.width(), CV_8UC3, page.bits(), size_t(page.bytesPerLine())))
        .value_or(-1);
}

/// A profile of a member that flattens spreads by their page edges.
class EdgeCorrection : public testing::Test {
protected:
    EdgeCorrection() { SKAppTypeFeatures::forceOn({AppFeature::EdgeFlattening}); }
    ~EdgeCorrection() override { SKAppTypeFeatures::forceOn({}); }
};

TEST_F(EdgeCorrection, ADraggedEdgeFlattensItsPageAgainAlongIt)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    const ImageModelPtr right = left->right();
    ASSERT_TRUE(right);
    EXPECT_EQ(std::pair(printedNumber(left), printedNumber(right)), std::pair(2, 3));
    const QByteArray rightBefore = fileBytes(right->filePath);

    app.press("auxiliaryBtn");
    const LineConfModel found = editedEdges(); // NOLINT(performance-unnecessary-copy-initialization)
    ASSERT_EQ(found.curves_points.size(), 4);
    ASSERT_GE(found.curves_points[0].size(), 3);
    EXPECT_EQ(found.leftSide.size(), 2);

    // The right page's top edge, its middle point pulled down.
    app.press("edgeCurve1");
    const QPointF point = found.curves_points[0][found.curves_points[0].size() / 2];
    app.dragOnPage(point, point + QPointF(0, 60));
    EXPECT_TRUE(waitUntil([&] { return editedEdges().curves[0] != found.curves[0]; })) << "the service's curve";
    // To within a point of the view, which is several pixels of the still.
    EXPECT_NEAR(editedEdges().curves_points[0][found.curves_points[0].size() / 2].y(), point.y() + 60, 6);
    EXPECT_EQ(editedEdges().curves_points[2], found.curves_points[2]);

    // Dragged beyond the still, a point stays on its edge.
    app.press("edgeCurve2");
    const QPointF side = found.leftSide[0];
    app.dragOnPage(side, QPointF(-400, side.y()));
    EXPECT_EQ(editedEdges().leftSide[0].x(), 0);

    const LineConfModel edited = editedEdges(); // NOLINT(performance-unnecessary-copy-initialization)
    app.press("editorConfirm");
    EXPECT_TRUE(fileBytes(right->filePath) != rightBefore);
    EXPECT_EQ(std::pair(printedNumber(left), printedNumber(right)), std::pair(2, 3));
    EXPECT_EQ(right->paramModel.curves_points, edited.curves_points);
}

TEST_F(EdgeCorrection, WithoutEdgesToCorrectItSaysThatPointsAreMissing)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    left->paramModel.curves.clear();
    left->paramModel.curves_points.clear();
    // The still can no longer be read, so its edges cannot be found again.
    makeFile(left->originalImagePath, "not a picture");
    app.press("auxiliaryBtn");
    EXPECT_EQ(app.dismissWarning(), "Points of the page edges are missing, so this cannot be done.");
    EXPECT_EQ(findShown<QWidget>("assistView"), nullptr);
}

} // namespace
} // namespace skrim::test
