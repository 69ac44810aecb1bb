#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Scanner/BatchProcess/Cutting/CutPanel.h"
#include "app/Scanner/BatchProcess/Cutting/SKCropMarkingView.h"
#include "tests/app/Scanner/BatchProcess/BatchFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace skrim::test {
namespace {

constexpr QSize kSize(1000, 800);

QList<QImage> maps(const QList<QSize>& sizes)
{
    QList<QImage> pages;
    for (const QSize size : sizes)
        pages << drawMap(size);
    return pages;
}

void dragCursor(const QString& panelName, Qt::Edge edge, QPoint by)
{
    auto* panel = waitForShown<CutPanel>(panelName);
    const QPoint from = panel->cursorRect(edge).center().toPoint();
    drag(panel, from, from + by);
}

/// Drags the left edge of the page's box by a share of the page's width.
void dragLeftEdgeOfBox(const QString& panelName, double share)
{
    auto* panel = waitForShown<CutPanel>(panelName);
    auto* view = panel->findChild<SKCropMarkingView*>();
    const QPoint from(qRound(view->boxRect().left()), qRound(view->boxRect().center().y()));
    drag(view, from, from + QPoint(qRound(panel->imageRect().width() * share), 0));
}

TEST(Crop, CutsOrWhitensTheMarginsAndAPageWithItsOwnBoxFollowsThat)
{
    BatchApp app(maps({kSize, kSize, kSize, kSize}));
    const auto cropByHundred = [] {
        enterValue("topTextField", "100");
        for (const char* field : {"leftTextField", "rightTextField", "bottomTextField"})
            enterValue(field, "100");
    };
    app.clickCheckBox(2);
    app.clickCheckBox(3);
    app.openSheet("batchCropButton");
    click("treatment1");
    click("nextPage");
    dragLeftEdgeOfBox("bigView", 0.4);
    click("previousPage");
    cropByHundred();
    EXPECT_EQ(findShown<QLabel>("sizes")->text(), "1000 × 800 → 800 × 600");
    EXPECT_EQ(app.apply(), "2/2");

    EXPECT_EQ(app.page(0).size(), QSize(800, 600));
    EXPECT_TRUE(comesFrom(app.page(0), {0, 0}, kSize, {100, 100}));
    EXPECT_NEAR(app.page(1).width(), 600, 2);
    EXPECT_EQ(app.page(1).height(), 800);
    EXPECT_TRUE(comesFrom(app.page(1), {0, 0}, kSize, {400, 0}));
    EXPECT_EQ(app.changedRows(), (QList{0, 1}));
    EXPECT_FALSE(app.list().at(1)->isMoveMarking);

    for (const int row : {0, 1, 2})
        app.clickCheckBox(row);
    app.openSheet("batchCropButton");
    EXPECT_TRUE(findShown<QAbstractButton>("treatment1")->isChecked()) << "the choice is remembered";
    click("treatment0");
    cropByHundred();
    app.apply();
    EXPECT_EQ(app.page(2).size(), kSize);
    EXPECT_EQ(inkedRect(app.page(2)), QRect(100, 100, 800, 600));
    EXPECT_TRUE(comesFrom(app.page(2), {500, 400}, kSize, {500, 400}));
    EXPECT_EQ(app.changedRows(), (QList{0, 1, 2}));
}

class Note : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, Note, testing::Values("en", "zh-Hans"));

TEST_P(Note, OnSharedMarginsComesOncePerOpeningAndTakesNoKeys)
{
    BatchApp app(maps({kSize, kSize}), {.language = GetParam()});
    for (const bool byDrag : {false, true}) {
        app.openSheet("batchCropButton");
        EXPECT_FALSE(findShown("baselineNotice"));
        QWidget* top = waitForShown("topTextField");
        if (byDrag) {
            dragCursor("bigView", Qt::TopEdge, {0, 40});
        } else {
            typeInto(top, "100");
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_5, Qt::Key_0, Qt::Key_Tab, Qt::Key_7})
                pressKey(top, key);
        }
        ASSERT_TRUE(waitForShown<NoticeView>("baselineNotice")
                        ->text()
                        .contains(localized("基准线的调整会对所有页面生效（单独调整的页面除外）。")));
        EXPECT_FALSE(findShown<SKWarningViewController>());
        if (!byDrag) {
            auto* typedLast = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(typedLast) << "the keys went elsewhere";
            EXPECT_EQ(typedLast->text(), "7");
            EXPECT_EQ(textOfField("topTextField"), "100");
            const QList<QLineEdit*> fields = findShown<SKSheet>()->findChildren<QLineEdit*>();
            EXPECT_EQ(std::ranges::count_if(fields, [](const QLineEdit* field) { return field->text() == "50"; }), 1);
            app.screenshot("batch-crop-note");
        }
        click("cancel");
    }
}

/// The four fields stand round the page's sides as on the page itself, in Arabic too, where the sheet around them
/// mirrors: the field at the left of the cross is the left margin's.
TEST(Crop, TheFieldOfEachSideStandsOnThatSideInARightToLeftLanguage)
{
    for (const QString language : {"en", "ar"}) {
        SCOPED_TRACE(language.toStdString());
        BatchApp app(maps({kSize}), {.language = language});
        app.openSheet("batchCropButton");
        const auto place = [](const char* name) { return waitForShown(name)->mapToGlobal(QPoint()); };
        EXPECT_LT(place("leftTextField").x(), place("topTextField").x());
        EXPECT_LT(place("topTextField").x(), place("rightTextField").x());
        EXPECT_LT(place("topTextField").y(), place("leftTextField").y());
        EXPECT_LT(place("leftTextField").y(), place("bottomTextField").y());
        click("cancel");
    }
}

TEST(Crop, FieldsAndCursorsKeepAHundredPixels)
{
    BatchApp app(maps({{800, 1000}}));
    app.openSheet("batchCropButton");
    enterValue("topTextField", "950");
    EXPECT_EQ(textOfField("topTextField"), "0");
    for (const auto& [typed, kept] : {std::pair{"900", "900"}, {"", "900"}, {"12a", "12"}, {"07", "0"}}) {
        enterValue("topTextField", typed);
        EXPECT_EQ(textOfField("topTextField"), kept) << typed;
    }
    dragCursor("bigView", Qt::TopEdge, {0, 390});
    EXPECT_EQ(textOfField("topTextField"), "900");
    dragCursor("bigView", Qt::RightEdge, {30, 0});
    EXPECT_EQ(textOfField("rightTextField"), "0");

    click("reading1");
    dragCursor("bigView", Qt::LeftEdge, {250, 0});
    EXPECT_EQ(textOfField("leftTextField"), "0") << "a margin stops at the centre";
    EXPECT_EQ(textOfField("rightTextField"), "--");
    enterValue("topTextField", "501");
    EXPECT_EQ(textOfField("topTextField"), "--");
    enterValue("topTextField", "50");
    enterValue("bottomTextField", "40");
    EXPECT_EQ(textOfField("bottomTextField"), "--");
    click("treatment1");
    app.apply();
    EXPECT_EQ(app.page(0).size(), QSize(400, 550));
    EXPECT_TRUE(comesFrom(app.page(0), {0, 0}, {800, 1000}, {400, 450}));
}

// A kept margin counts from the middle of the page, which lies on the upper of the two middle rows of an odd height.
TEST(Crop, KeptMarginsCountFromTheMiddleRowDownward)
{
    const QSize odd(1000, 801);
    BatchApp app(maps({odd}));
    app.openSheet("batchCropButton");
    click("reading1");
    enterValue("bottomTextField", "100");
    EXPECT_EQ(textOfField("topTextField"), "--");
    click("treatment1");
    app.apply();
    EXPECT_EQ(app.page(0).size(), QSize(1000, 501));
    EXPECT_TRUE(comesFrom(app.page(0), {500, 500}, odd, {500, 500}));
}

TEST(Crop, AsksAboutPagesThatWouldBeLeftEmptyAndSkipsExactlyThose)
{
    const QSize small(400, 300);
    BatchApp app(maps({kSize, small, small}));
    const auto cropByFiveHundred = [&] {
        enterValue("leftTextField", "500");
        click("treatment1");
        click("confirm");
        return waitForShown<SKWarningViewController>()->message();
    };
    app.openSheet("batchCropButton");
    click("lastPage");
    dragLeftEdgeOfBox("bigView", 0.25);
    click("firstPage");
    EXPECT_TRUE(cropByFiveHundred().startsWith("1 "));
    app.screenshot("batch-too-small");
    click("cancel");
    EXPECT_TRUE(app.changedRows().isEmpty());
    click("range1");
    click("confirm");
    click("skip");
    EXPECT_EQ(app.finish(), "2/2");
    EXPECT_EQ(app.changedRows(), (QList{0, 2}));
    EXPECT_NEAR(app.page(2).width(), 300, 2);

    app.openSheet("batchCropButton");
    typeInto(findShown("leftTextField"), "400");
    QTest::mouseMove(findShown<SKSheet>()->windowHandle(), findShown("confirm")->geometry().center());
    click("confirm"); // It commits the field too.
    waitForShown("skip");
    app.apply();
    EXPECT_EQ(app.page(1).size(), QSize(1, 300));
    EXPECT_TRUE(comesFrom(app.page(1), {0, 150}, small, {0, 150})) << "the column is the page's first";
}

TEST(Crop, TheTutorialComesOnceAndLinksOnlyToAnAddress)
{
    BatchApp app(maps({kSize}));
    click("batchCropButton");
    waitForShown("knowButton");
    EXPECT_FALSE(findShown("getVideoButton"));
    // Escape puts away the tutorial, the topmost thing, and leaves the sheet; the next Escape closes that.
    pressKey(findShown<SKSheet>(), Qt::Key_Escape);
    EXPECT_FALSE(findShown("knowButton"));
    EXPECT_TRUE(findShown<SKSheet>());
    pressKey(findShown<SKSheet>(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
    click("batchCropButton");
    waitForShown("knowButton"); // Only its button puts it away for good.
    pressKey(findShown<SKSheet>(), Qt::Key_Escape);
    pressKey(findShown<SKSheet>(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));

    setObject("https://example.org/crop", "CropTutorialURL");
    click("batchCropButton");
    waitForShown("getVideoButton");
    pressKey(findShown<SKSheet>(), Qt::Key_Return);
    EXPECT_FALSE(findShown("knowButton"));
    EXPECT_EQ(app.apply(), "1/1");
    EXPECT_TRUE(app.changedRows().isEmpty()) << "there were no margins";
    click("batchCropButton");
    EXPECT_FALSE(findShown("knowButton"));
}

TEST(EdgeCutting, TreatsLeftAndRightPagesAsMirrorImages)
{
    const QSize narrow(650, 800);
    BatchApp app(maps({kSize, kSize, narrow, narrow, kSize, kSize, kSize}));
    for (const int row : {0, 2, 4})
        app.makePair(row);
    app.clickCheckBox(5);
    app.openSheet("edgeCuttingButton");
    enterValue("W_L_TextField", "1000");
    EXPECT_EQ(textOfField("W_L_TextField"), "1000") << "the whole width of the widest page may be kept";
    enterValue("W_L_TextField", "700");
    enterValue("W_R_TextField", "1001");
    EXPECT_EQ(textOfField("W_R_TextField"), "--");
    enterValue("W_R_TextField", "700");
    click("centlineCrop");
    click("centlineTreatment1");
    enterValue("C_L_TextField", "80");
    enterValue("C_R_TextField", "080"); // Any digits, as after the 0 that the field holds at first.
    enterValue("C_R_TextField", "601");
    click("upDownCrop");
    enterValue("U_T_TextField", "48");
    click("nextPage");
    enterValue("C_L_TextField", "551");
    EXPECT_EQ(textOfField("C_L_TextField"), "80") << "100 pixels of the narrower page must stay";
    dragCursor("rightView", Qt::BottomEdge, {0, 5});
    EXPECT_EQ(textOfField("W_L_TextField"), "700") << "a drag changes only its own edge";
    EXPECT_EQ(app.apply(), "2/2");

    EXPECT_EQ(app.changedRows(), (QList{0, 1, 2, 3}));
    for (const int row : {0, 1})
        EXPECT_EQ(inkedRect(app.page(row)), QRect(0, 48, 620, 752));
    EXPECT_TRUE(comesFrom(app.page(0), {0, 400}, kSize, {300, 400}));
    EXPECT_TRUE(comesFrom(app.page(1), {0, 400}, kSize, {80, 400}));
    EXPECT_EQ(app.page(2).size(), QSize(570, 800));
    EXPECT_TRUE(comesFrom(app.page(2), {0, 400}, narrow, {0, 400}));
    EXPECT_TRUE(comesFrom(app.page(3), {569, 400}, narrow, {649, 400}));
}

/// A book that reads left to right keeps its left page on the left in Arabic, where the sheet around it mirrors.
TEST(EdgeCutting, ShowsTheLeftPageOnTheLeftInARightToLeftLanguage)
{
    BatchApp app(maps({kSize, kSize}), {.language = "ar"});
    app.makePair(0);
    app.openSheet("edgeCuttingButton");
    const QWidget* left = waitForShown("leftView");
    const QWidget* right = waitForShown("rightView");
    EXPECT_LT(left->mapToGlobal(QPoint()).x(), right->mapToGlobal(QPoint()).x());
    EXPECT_TRUE(left->isRightToLeft()) << "its caption reads as the language does";
    click("cancel");
}

TEST(EdgeCutting, NeedsAPairAndSkipsPairsWhole)
{
    BatchApp app(maps({kSize, kSize, kSize, {1000, 200}}));
    click("edgeCuttingButton");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("no facing pages"));
    click("confirm");
    EXPECT_FALSE(findShown<SKSheet>());

    app.makePair(0);
    app.makePair(2);
    app.openSheet("edgeCuttingButton");
    click("upDownCrop");
    enterValue("U_T_TextField", "300");
    click("confirm");
    click("skip");
    EXPECT_EQ(app.finish(), "1/2");
    EXPECT_EQ(app.changedRows(), (QList{0, 1}));
}

/// Selections without a pair are told so at once, however their pages came to be single.
TEST(EdgeCutting, TellsOfSelectionsWithoutAPair)
{
    using Type = SKScannerImageType;
    const QList<std::pair<const char*, QList<Type>>> selections = {
        {"one flat page", {Type::Single}},
        {"a flat page and a spread kept whole", {Type::Single, Type::WholeSpread}},
        {"the halves of two spreads whose partners are gone", {Type::LoneLeftPage, Type::LoneRightPage}},
    };
    for (const auto& [selection, types] : selections) {
        BatchApp app(maps(QList<QSize>(types.size(), kSize)));
        for (qsizetype row = 0; row < types.size(); ++row)
            app.list().at(row)->scannerImageType = types[row];
        click("edgeCuttingButton");
        EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("no facing pages")) << selection;
        click("confirm");
        EXPECT_TRUE(waitUntil([] { return !findShown<SKSheet>(); })) << selection;
    }

    BatchApp app(maps({kSize, kSize}));
    for (const int row : {0, 1})
        app.list().at(row)->imageProcessingMethod = SKImageProcessingMethod::CombineSides;
    app.list().at(0)->isFrontBack = true;
    click("edgeCuttingButton");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("no facing pages"))
        << "the two sides of a sheet";
    click("confirm");
}

/// Each margin is checked against the pair shown as it is typed, so margins typed on two pairs can leave both too
/// small. Skip then cuts nothing, and says so rather than waiting under its shield or telling that the edges were cut;
/// the sheet stays, with its margins, to be set again.
TEST(EdgeCutting, SaysSoWhenSkipLeavesNoPair)
{
    BatchApp app(maps({{1000, 400}, {1000, 400}, {300, 800}, {300, 800}}));
    app.makePair(0);
    app.makePair(2);
    app.openSheet("edgeCuttingButton");
    click("centlineCrop");
    enterValue("C_L_TextField", "500");
    click("upDownCrop");
    enterValue("U_T_TextField", "300");
    click("nextPage");
    enterValue("U_B_TextField", "400");
    click("confirm");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().startsWith("3 "));
    click("skip");
    EXPECT_EQ(waitForShown<SKWarningViewController>()->message(), "Every page was skipped, so nothing was changed.");
    app.screenshot("batch-all-skipped");
    click("confirm");
    EXPECT_FALSE(findShown<SKHandleCompleteViewController>());
    EXPECT_EQ(textOfField("U_B_TextField"), "400");
    EXPECT_TRUE(findShown("confirm")->isEnabled());
    EXPECT_TRUE(app.changedRows().isEmpty());
    enterValue("U_B_TextField", "0");
    click("confirm");
    click("skip");
    EXPECT_EQ(app.finish(), "1/2");
    EXPECT_EQ(app.changedRows(), (QList{0, 1}));
}

} // namespace
} // namespace skrim::test
