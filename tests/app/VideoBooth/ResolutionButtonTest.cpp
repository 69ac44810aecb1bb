#include "app/VideoBooth/SKResolutionButton.h"

#include <gtest/gtest.h>

#include <QTest>

namespace skrim {
namespace {

TEST(ResolutionButton, TellsOfACompletedClickOnly)
{
    QWidget window;
    window.resize(300, 100);
    auto* button = new SKResolutionButton("fourByThreeButton", "4:3 · 1440x1080", &window);
    button->setGeometry(10, 10, 200, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(button->stringValue(), "4:3 · 1440x1080");
    button->setStringValue("16:9 · 1920x1080");
    EXPECT_EQ(button->stringValue(), "16:9 · 1920x1080");

    QList<SKResolutionButton*> told;
    QObject::connect(button, &SKResolutionButton::selectWithresolutionButton,
                     [&](SKResolutionButton* which) { told << which; });
    QTest::mousePress(button, Qt::LeftButton, {}, {20, 20});
    QTest::mouseMove(&window, {250, 80});
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->mapFrom(&window, QPoint(250, 80)));
    EXPECT_TRUE(told.isEmpty()) << "released outside";
    QTest::mouseClick(button, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(told, QList{button});
}

} // namespace
} // namespace skrim
