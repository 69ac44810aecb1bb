#include "app/Managers/FileManager/CombineSides.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "platform/SafeFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skrim {
namespace {

TEST(CombineSides, ASizeIsFittedIntoItsBackgroundButNeverEnlarged)
{
    const struct {
        QSize size, background, fitted;
    } cases[] = {
        {{0, 0}, {100, 100}, {0, 0}},        {{60, 40}, {100, 100}, {60, 40}},
        {{200, 100}, {100, 100}, {100, 50}}, // The background is relatively taller.
        {{100, 200}, {100, 100}, {50, 100}}, // Relatively wider.
        {{300, 100}, {100, 200}, {100, 33}}, // Rounded down.
    };
    for (const auto& each : cases)
        EXPECT_EQ(calculateSize(each.size, each.background), each.fitted)
            << each.size.width() << 'x' << each.size.height();
}

class Composition : public testing::Test {
protected:
    /// A black side of that size, at the output's own density.
    QString sideOf(QSize size, const QString& name)
    {
        QImage side(size, QImage::Format_RGB32);
        side.fill(Qt::black);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeFile(path, encodeJpeg(side), IfExists::Replace));
        return path;
    }

    /// Where the canvas is dark, in each of its halves.
    static QRect darkIn(const QImage& canvas, const QRect& half)
    {
        QRect found;
        for (int y = half.top(); y <= half.bottom(); ++y) {
            for (int x = half.left(); x <= half.right(); ++x) {
                if (qGray(canvas.pixel(x, y)) < 128)
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }

    SKImageModel frontOf(CompositeOrientation orientation)
    {
        SKImageModel front;
        front.compositeFormat = CompositeFormat::A4;
        front.compositeOrientation = orientation;
        front.DPIWidth = front.DPIHeight = front.experienceDPI = 300;
        front.workPath = folder.filePath("work.jpg");
        front.tempPath = folder.filePath("temp.jpg");
        return front;
    }

    QTemporaryDir folder;
};

TEST_F(Composition, SideBySideTheSidesAreEnlargedByTwoPercentAndCentredInTheirHalves)
{
    const SKImageModel front = frontOf(CompositeOrientation::SideBySide);
    QImage canvas;
    ASSERT_TRUE(drawCombineSidesWithModel(front, sideOf({1000, 800}, "front.jpg"), true, canvas));
    ASSERT_TRUE(drawCombineSidesWithModel(front, sideOf({1000, 800}, "back.jpg"), false, canvas));

    const QImage written = loadImage(front.workPath);
    ASSERT_EQ(written.size(), QSize(3507, 2480));
    EXPECT_EQ(loadImage(front.tempPath).size(), written.size());
    // Each half is 1753 wide; a side of 1020 x 816 leaves a margin of 366 and of 832.
    const QRect left = darkIn(written, {0, 0, 1753, 2480});
    const QRect right = darkIn(written, {1753, 0, 1754, 2480});
    EXPECT_NEAR(left.left(), 366, 2);
    EXPECT_NEAR(left.top(), 832, 2);
    EXPECT_NEAR(left.width(), 1020, 3);
    EXPECT_NEAR(left.height(), 816, 3);
    EXPECT_NEAR(right.left(), 1753 + 366, 2);
    EXPECT_NEAR(right.top(), 832, 2);
    EXPECT_NEAR(right.width(), 1020, 3);
}

TEST_F(Composition, OneAboveTheOtherTheFrontIsOnTopAndALargeSideShrinksToItsHalf)
{
    const SKImageModel front = frontOf(CompositeOrientation::OneAboveTheOther);
    QImage canvas;
    ASSERT_TRUE(drawCombineSidesWithModel(front, sideOf({1000, 400}, "front.jpg"), true, canvas));
    ASSERT_TRUE(drawCombineSidesWithModel(front, sideOf({3000, 1000}, "back.jpg"), false, canvas));

    const QImage written = loadImage(front.workPath);
    ASSERT_EQ(written.size(), QSize(2480, 3507));
    const QRect top = darkIn(written, {0, 0, 2480, 1753});
    const QRect bottom = darkIn(written, {0, 1753, 2480, 1754});
    EXPECT_NEAR(top.width(), 1020, 3);
    EXPECT_NEAR(top.height(), 408, 3);
    EXPECT_NEAR(top.top(), (1753 - 408) / 2, 2);
    // 3060 x 1020 is cut to the half's width of 2480, keeping its shape.
    EXPECT_NEAR(bottom.width(), 2480, 3);
    EXPECT_NEAR(bottom.height(), 826, 3);
    EXPECT_NEAR(bottom.top(), 1754 + (1754 - 826) / 2, 3);
}

} // namespace
} // namespace skrim
