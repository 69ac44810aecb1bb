#include "app/Common/Marking/SKMarkingView.h"
#include "tests/support/GuiSupport.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace skrim {
namespace {

using test::drag;

/// A picture of 4000 × 3000 pixels that lies from (50, 0) to (450, 300): ten pixels to the point.
struct Overlay : SKMarkingView {
    explicit Overlay(MarkingStyle style) : SKMarkingView(style)
    {
        resize(500, 300);
        setPictureSizes({4000, 3000}, {4, 3});
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }

    QRectF pixels(qsizetype index) const { return availableSelectedAreaBasedDestSizeAtIndex(index); }

    /// By the context menu.
    void deleteAll()
    {
        QContextMenuEvent secondaryClick(QContextMenuEvent::Mouse, {100, 100}, mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(this, &secondaryClick);
        test::waitForShown<QMenu>()->actions().front()->trigger();
    }

    QSignalSpy finished{this, &SKMarkingView::finishedSelectedArea};
    QSignalSpy deletedAll{this, &SKMarkingView::markingViewDeleteAll};
};

TEST(MarkingView, ABoxIsDrawnMovedAndResizedInThePicturesPixels)
{
    Overlay view(MarkingStyle::Plain);
    drag(&view, {70, 10}, {170, 60});
    EXPECT_EQ(view.pixels(0), QRectF(200, 100, 1000, 500));

    drag(&view, {100, 30}, {495, 50});
    EXPECT_EQ(view.pixels(0), QRectF(3000, 300, 1000, 500)) << "a move stops at the edge";
    drag(&view, {350, 30}, {360, 120});
    EXPECT_EQ(view.pixels(0), QRectF(3100, 800, 900, 400)) << "a handle dragged across mirrors the box";
    view.resize(1000, 600);
    ASSERT_TRUE(test::waitUntil([&] { return view.availableRect().width() == 800; }));
    EXPECT_EQ(view.pixels(0), QRectF(3100, 800, 900, 400));
    EXPECT_EQ(view.finished.size(), 3);
}

TEST(MarkingView, AFormulaBoxMovesByTheBandAlongItsOutlineAndAPressDeeperInsideStartsAnother)
{
    Overlay view(MarkingStyle::Formula);
    drag(&view, {100, 50}, {300, 250});
    ASSERT_EQ(view.pixels(0), QRectF(500, 500, 2000, 2000));

    // The band is 14 points wide, half inside the outline and half outside, along the middle of each edge too.
    drag(&view, {200, 56}, {210, 66});
    drag(&view, {204, 54}, {214, 64});
    drag(&view, {120, 180}, {130, 190});
    drag(&view, {336, 180}, {346, 190});
    ASSERT_EQ(view.selectBoxCount(), 1);
    EXPECT_EQ(view.pixels(0), QRectF(900, 900, 2000, 2000));

    drag(&view, {148, 200}, {188, 240});
    ASSERT_EQ(view.selectBoxCount(), 2);
    EXPECT_EQ(view.pixels(0), QRectF(900, 900, 2000, 2000));
    EXPECT_EQ(view.pixels(1), QRectF(980, 2000, 400, 400));
}

TEST(MarkingView, ADragThatMakesNoBoxChangesNothing)
{
    Overlay view(MarkingStyle::Plain);
    view.setSelectedAreaBasedDestSize({0, 0, 500, 500}, 0);
    view.finished.clear();
    drag(&view, {200, 100}, {200, 200});
    drag(&view, {10, 100}, {200, 200});
    drag(&view, {449, 100}, {499, 200});
    drag(&view, {200, 100}, {300, 200}, Qt::ControlModifier);
    EXPECT_EQ(view.selectBoxCount(), 1);
    EXPECT_EQ(view.pixels(0), QRectF(0, 0, 500, 500));
    EXPECT_TRUE(view.finished.isEmpty());
}

TEST(MarkingView, AFullListDropsOnlyItsOldestBoxOrRefusesTheNewOne)
{
    for (const auto& [style, firstLeft] : {std::pair(MarkingStyle::Render, 1100), {MarkingStyle::Formula, 100}}) {
        Overlay view(style);
        view.capacity = 3;
        for (int left = 60; left < 400; left += 100)
            drag(&view, {left, 50}, {left + 60, 150});
        ASSERT_EQ(view.selectBoxCount(), 3);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(view.pixels(index), QRectF(firstLeft + 1000 * index, 500, 600, 1000));
    }
}

TEST(MarkingView, TheEditedBoxIsNamedAndBoxesCanBeClosed)
{
    Overlay view(MarkingStyle::Render);
    drag(&view, {60, 50}, {160, 150});
    drag(&view, {200, 50}, {300, 250});
    drag(&view, {160, 150}, {200, 200});
    EXPECT_EQ(view.finished.back().at(1).toInt(), 0) << "though the drag ended on the other's outline";

    drag(&view, {186, 64}, {186, 64});
    ASSERT_EQ(view.selectBoxCount(), 1);
    EXPECT_EQ(view.pixels(0), QRectF(1500, 500, 1000, 2000));

    view.deleteAll();
    EXPECT_EQ(view.selectBoxCount(), 0);
    EXPECT_TRUE(view.deletedAll.isEmpty()) << "the areas of a still are nobody's to drop";

    Overlay formulas(MarkingStyle::Formula);
    formulas.deleteAll();
    EXPECT_EQ(formulas.deletedAll.size(), 1) << "also when there was no box";
}

/// The size label lies over the picture, which a right-to-left language does not mirror, and reads width by height
/// as it does in every language: laid out right to left it read "2000*1200" for a box 1200 pixels wide.
TEST(MarkingView, TheSizeLabelReadsWidthByHeightInARightToLeftLanguage)
{
    Overlay view(MarkingStyle::Plain);
    view.showTargetSize = true;
    view.setSelectedAreaBasedDestSize({500, 500, 1200, 2000}, 0);
    const QImage leftToRight = view.grab().toImage();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = view.grab().toImage();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(leftToRight, rightToLeft);
    view.showTargetSize = false;
    EXPECT_NE(view.grab().toImage(), leftToRight) << "the label is drawn";
}

} // namespace
} // namespace skrim
