#include "protocol/PageParamModel.h"

#include "protocol/LineConfModel.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace skrim {
namespace {

template <class Record>
Record afterTheWire(const Record& sent)
{
    Record received;
    EXPECT_TRUE(fromWire(QCborValue::fromCbor(toWire(sent).toCbor()), received));
    return received;
}

TEST(ImageRecords, AllButTheInMemoryFieldsTravel)
{
    PageParamModel page;
    page.processMode = SKImageProcessingMethod::FacingPages;
    page.originalImage = "still.jpg";
    page.selectRect = {1.5, 2, 3, 4};
    page.curves = {{{1, 2}, {3.25, 4}}, {}};
    page.rightBottomLinePoints = {{5, 6}};
    PageParamModel sent = page;
    sent.devided = 7;
    EXPECT_TRUE(afterTheWire(sent) == page);
    EXPECT_EQ(toJson(page).toObject().size(), 57);

    LineConfModel lines;
    lines.rectPoints = {{1, 2}};
    lines.curveChanged = true;
    EXPECT_EQ(afterTheWire(lines).rectPoints, lines.rectPoints);
    EXPECT_FALSE(afterTheWire(lines).curveChanged);
    EXPECT_EQ(toJson(lines).toObject().size(), 16);

    EXPECT_FALSE(fromJson(QJsonObject{{"leftTop", 3}}, page));
}

TEST(ImageRecords, EditedLinesAreCheckedOnlyForFlattening)
{
    PageParamModel page;
    EXPECT_EQ(page.checkLaserLine(), LaserLineCheck::Usable);
    EXPECT_EQ(page.checkA3Line(), EdgeLineCheck::Usable);

    page.processMode = SKImageProcessingMethod::FacingPages;
    EXPECT_EQ(page.checkLaserLine(), LaserLineCheck::LeftLineMissing);
    page.leftTop = page.leftMiddle = page.leftBottom = page.rightTop = page.rightBottom = PointList(4);
    EXPECT_EQ(page.checkLaserLine(), LaserLineCheck::RightLineMissing);
    page.rightMiddle = PointList(3);
    EXPECT_EQ(page.checkLaserLine(), LaserLineCheck::TooFewPoints);
    page.rightMiddle = PointList(4);
    EXPECT_EQ(page.checkLaserLine(), LaserLineCheck::Usable);

    page.leftSide = page.centerSide = page.rightSide = PointList(2);
    page.curves.resize(4);
    page.curves_points.resize(3);
    EXPECT_EQ(page.checkA3Line(), EdgeLineCheck::Incomplete);
    page.curves_points.resize(4);
    EXPECT_EQ(page.checkA3Line(), EdgeLineCheck::Usable);
}

} // namespace
} // namespace skrim
