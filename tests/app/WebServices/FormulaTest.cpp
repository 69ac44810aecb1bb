#include "app/Common/Foundation/Localization.h"
#include "app/Common/Marking/SKMarkingView.h"
#include "app/Scanner/Formula/SKFormulaListViewController.h"
#include "app/WebServices/SKPassportViewController.h"
#include "tests/app/WebServices/WebFixture.h"

namespace skrim::test {
namespace {

TEST_P(InLanguage, TwoBoxesGiveADocumentWithTwoEquations)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app(GetParam());
    app.importPages(2);
    click("FormulaBtn");
    EXPECT_EQ(takeWarning(), localized("尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。"));

    MakerServer server;
    QList<QSize> received;
    server.onSignedIn(kFormulaPath, [&received](const HttpRequest& request) {
        const QByteArray image = request.fields["fileBase64"];
        EXPECT_TRUE(image.startsWith("data:image/jpg;base64,"));
        received << QImage::fromData(QByteArray::fromBase64(image.split(',').last()), "JPEG").size();
        return formulaResponse(received.size() == 1 ? "E = mc^2" : "\\int_0^1 x\\,dx");
    });
    click("FormulaBtn");
    waitForShown<SKPassportViewController>();
    click("cancel");
    app.screenshot("web-formula-sign-in");
    click("loginBtn");
    app.signInThroughForm();
    auto* boxes = waitForShown<SKMarkingView>();
    click("editorConfirm");
    EXPECT_EQ(takeWarning(), localized("还没有框选,请框选后再识别！"));

    drag(boxes, {40, 60}, {240, 110});
    drag(boxes, {40, 170}, {140, 220});
    drag(boxes, {40, 290}, {340, 340});
    boxes->removeBoxRectAtIndex(1);
    EXPECT_TRUE(waitUntil([&] { return shownTexts(&app.window()).contains(localized("已框选：%d / %d", 2, 9)); }));
    app.screenshot("web-formula");
    const qsizetype infoRequests = server.requests(kUserInfoPath).size();
    click("editorConfirm");
    waitForShown<SKFormulaListViewController>();
    ASSERT_TRUE(waitUntil([&] { return !app.desktop.opened.isEmpty(); }));
    app.screenshot("web-formula-list");

    EXPECT_EQ(equationCount(app.desktop.opened[0].toLocalFile()), 2);
    ASSERT_EQ(received.size(), 2);
    EXPECT_NEAR(double(received[0].width()) / received[0].height(), 4, 0.2);
    EXPECT_NEAR(double(received[1].width()) / received[1].height(), 6, 0.2);
    EXPECT_TRUE(waitUntil([&] { return server.requests(kUserInfoPath).size() > infoRequests; }));

    click("confirm");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKFormulaListViewController>(); }));
    app.clickRow(1);
    EXPECT_EQ(app.previewedNumber(), 2);
    EXPECT_EQ(application().editorMode, SKImageEditorMode::Formula);
}

} // namespace
} // namespace skrim::test
