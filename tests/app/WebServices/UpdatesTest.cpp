#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Managers/Network/VersionOffer.h"
#include "app/Setting/SKSettingViewController.h"
#include "app/WebServices/SKVersionAlertController.h"
#include "tests/app/WebServices/WebFixture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>

namespace skrim::test {
namespace {

const QByteArray kFirmware = QByteArray("new firmware ").repeated(20'000);

QJsonObject softwareOffer()
{
    return {{"msg_code", 1},
            {"sv", "9.1.0"},
            {"msg", "Flatter pages near the gutter.\nFaster export to PDF."},
            {"soft_install_url", "https://example.org/download"}};
}

QJsonObject firmwareOffer(const HttpServer& server)
{
    return {{"msg_code", 2},
            {"fv", "V1.0.1"},
            {"msg", "Focuses faster."},
            {"fw_url", server.url("/firmware.bin")},
            {"fw_sha256", QString(QCryptographicHash::hash(kFirmware, QCryptographicHash::Sha256).toHex())}};
}

TEST_P(InLanguage, ANewVersionRaisesTheAlertUntilItIsIgnored)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app(GetParam());
    MakerServer server;
    server.on(kVersionPath, jsonResponse(softwareOffer()));
    app.showAgain();
    waitForShown<SKVersionAlertController>();
    app.screenshot("web-alert");
    const auto fields = server.requests(kVersionPath).last().fields;
    EXPECT_EQ(fields.keys().join(' '), "domestic fv hf lang os sn sv");
    EXPECT_EQ(fields["sn"], "SK00622401000001");

    click("ignoreVersion");
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return !app.desktop.opened.isEmpty(); }));
    EXPECT_EQ(app.desktop.opened[0].toString(), "https://example.org/download");

    application().isHaveNewAppVersion = false;
    app.showAgain();
    ASSERT_TRUE(waitUntil([] { return application().isHaveNewAppVersion; }));
    EXPECT_FALSE(findShown<SKVersionAlertController>());
    EXPECT_TRUE(findShown<SKButton>("settingButton")->hasBadge());
    app.openSettings("softwarePage");
    EXPECT_TRUE(noticeSays("updateStatus", "9.1.0"));
    app.screenshot("web-software");
}

// A version stays in its own order inside a right-to-left sentence, whatever the catalogue says around it: "9.1.0 (42)"
// showed as ") 42 (9.1.0" where its text did not isolate it.
TEST(Updates, AVersionReadsLeftToRightInARightToLeftLanguage)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app("ar");
    MakerServer server;
    QJsonObject offer = softwareOffer();
    offer["sv"] = "9.1.0 (42)";
    server.on(kVersionPath, jsonResponse(offer));
    app.showAgain();
    const QString alert = paintedLines(waitForShown<SKVersionAlertController>()).join('\n');
    EXPECT_TRUE(alert.contains("9.1.0 (42)")) << alert.toStdString();
    app.screenshot("web-alert-version");
    click("cancel");
    app.openSettings("softwarePage");
    ASSERT_TRUE(noticeSays("updateStatus", "9.1.0"));
    const QString notice = paintedLeftToRight(findShown<NoticeView>("updateStatus"));
    EXPECT_TRUE(notice.contains("9.1.0 (42)")) << notice.toStdString();
}

TEST(Updates, ARequiredUpdateCanOnlyBeTakenOrQuit)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    QJsonObject offer = softwareOffer();
    offer["force"] = 1;
    server.on(kVersionPath, jsonResponse(offer));
    app.showAgain();
    pressKey(waitForShown<SKVersionAlertController>(), Qt::Key_Escape);
    EXPECT_TRUE(findShown<SKVersionAlertController>());
    EXPECT_FALSE(findShown("ignoreVersion"));
    click("cancel");
    // Quitting lets the scanner go first, which takes a moment.
    EXPECT_TRUE(waitUntil([&app] { return app.ending() == RunningApplication::Ending::Quit; }));
}

TEST_P(InLanguage, FirmwareReachesTheScannerAndQuittingIsRefusedMeanwhile)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app(GetParam());
    MakerServer server;
    server.on(kVersionPath, jsonResponse(firmwareOffer(server)));
    server.on("/firmware.bin", {kFirmware});
    app.showAgain();
    waitForShown<SKVersionAlertController>();
    click("confirm");
    waitForShown("upgrade");
    app.screenshot("web-firmware");

    click("upgrade");
    app.window().close();
    EXPECT_EQ(takeWarning(), localized("正在更新固件，完成之前无法退出。请勿断开扫描仪。"));
    ASSERT_TRUE(waitUntil([] { return !findShown("cancel") || !findShown("cancel")->isEnabled(); }));
    app.screenshot("web-firmware-writing");
    // The sheet grows with its texts: the advice takes as many lines as it wraps to.
    for (const QLabel* text : waitForShown("firmwareProgress")->window()->findChildren<QLabel*>()) {
        if (text->isVisible() && text->wordWrap()) {
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
        }
    }
    EXPECT_TRUE(noticeSays("firmwareStatus", "V1.0.1"));
    app.screenshot("web-firmware-done");
    EXPECT_TRUE(scanner.firmware() == kFirmware);
    EXPECT_FALSE(application().isFirmwareUpgrading());
    EXPECT_EQ(app.ending(), RunningApplication::Ending::None);
}

TEST(Updates, TheFirmwareTextsStayWholeInALongerLanguage)
{
    // French runs longer than English: the page's two buttons side by side and the sheet's advice, which wraps.
    const auto whole = [](const QWidget* widget) {
        // A text that has just grown asks for room one layout level per event.
        QCoreApplication::processEvents();
        for (int level = 0; level < 16; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return widget->visibleRegion().boundingRect() == widget->rect();
    };
    Simulator scanner(WebApp::scannerOptions());
    WebApp app("fr");
    MakerServer server;
    server.on(kVersionPath, jsonResponse(firmwareOffer(server)));
    server.on("/firmware.bin", {kFirmware});
    app.showAgain();
    waitForShown<SKVersionAlertController>();
    click("confirm");
    for (const char* name : {"upgrade", "checkForUpdate"})
        EXPECT_TRUE(whole(waitForShown(name))) << name;

    click("upgrade");
    ASSERT_TRUE(waitUntil([] { return !findShown("cancel") || !findShown("cancel")->isEnabled(); }));
    const auto labels = findShown("cancel")->window()->findChildren<QLabel*>();
    const auto advice =
        std::ranges::find(labels, localized("更新完成之前，请勿断开扫描仪或关闭其电源。"), &QLabel::text);
    ASSERT_NE(advice, labels.end());
    EXPECT_GE((*advice)->height(), (*advice)->heightForWidth((*advice)->width()));
    EXPECT_TRUE(whole(*advice));
    EXPECT_TRUE(waitUntil([&] { return scanner.firmware() == kFirmware; }));
}

TEST(Updates, FirmwareThatCannotBeVerifiedIsNotWritten)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    app.openSettings("firmwarePage");
    EXPECT_TRUE(noticeSays("updateStatus", "up to date"));

    const auto expectRefusal = [&](const QJsonObject& offer, const HttpResponse& file, const QString& reason) {
        server.on(kVersionPath, jsonResponse(offer));
        server.on("/firmware.bin", file);
        click("checkForUpdate");
        click("upgrade");
        EXPECT_TRUE(noticeSays("firmwareStatus", reason));
        app.screenshot("web-firmware-refused");
        EXPECT_FALSE(application().isFirmwareUpgrading());
        click("confirm");
    };
    QJsonObject withoutHash = firmwareOffer(server);
    withoutHash.remove("fw_sha256");
    expectRefusal(withoutHash, {kFirmware}, "checksum");
    expectRefusal(firmwareOffer(server), {kFirmware, 404}, "HTTP 404");
    expectRefusal(firmwareOffer(server), {QByteArray(kFirmware).replace(500, 1, "!")}, "tampered");

    server.on("/firmware.bin", {.body = {}, .silent = true});
    click("upgrade");
    EXPECT_TRUE(application().isFirmwareUpgrading());
    click("cancel");
    EXPECT_FALSE(application().isFirmwareUpgrading());
    EXPECT_EQ(scanner.log().filter("/21 4096").size(), 0);
    EXPECT_TRUE(scanner.firmware().isEmpty());
}

// A scanner that does not say its type is neither offered the firmware nor said to be unfit for it, and the question
// ends even when no answer ever comes.
TEST(Updates, AScannerThatDoesNotSayItsTypeIsSaidNotToAnswer)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    // The window asks for news two seconds after it is shown, and where the server was up by then its alert came over
    // the settings, so that the click on "checkForUpdate" was refused. Ignored, the offer raises no alert, whenever
    // that question is asked; the page still offers it.
    MakerServer server;
    setObject(QStringList{firmwareOffer(server)["fv"].toString()}, keys::IgnoreFWVersion);
    server.on(kVersionPath, jsonResponse(firmwareOffer(server)));
    app.openSettings("firmwarePage");
    waitForShown("upgrade");

    constexpr int kTypeAnswerSelector = 31;
    scanner.run(QString("fault no-answer selector=%1 count=always").arg(kTypeAnswerSelector));
    click("checkForUpdate");
    EXPECT_TRUE(noticeSays("updateStatus", "did not say which model"));
    app.screenshot("web-firmware-no-type");
    EXPECT_FALSE(findShown("upgrade"));
    EXPECT_TRUE(findShown("checkForUpdate")->isEnabled());

    scanner.run(QString("fault none"));
    scanner.run(QString("fault slow ms=3000 selector=%1").arg(kTypeAnswerSelector));
    QList<FirmwareFit> fits;
    QObject context;
    askWhetherScannerTakesFirmware(
        &context, [&](FirmwareFit fit) { fits << fit; }, std::chrono::milliseconds(300));
    ASSERT_TRUE(waitUntil([&] { return !fits.isEmpty(); }));
    scanner.run("fault none");
    SKCommand::sharedSKCommand().waitUntilIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(fits, QList{FirmwareFit::NoAnswer});
}

TEST(Updates, BadRepliesAreExplainedAndRaiseNothing)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    app.openSettings("softwarePage");
    EXPECT_TRUE(noticeSays("updateStatus", "up to date"));
    for (const auto& [response, explanation] : badResponses()) {
        const Impatience impatience(response);
        server.on(kVersionPath, response);
        click("checkForUpdate");
        EXPECT_TRUE(noticeSays("updateStatus", explanation));
    }
    EXPECT_FALSE(application().isHaveNewAppVersion);
}

TEST(Updates, ServerTextsOfMegabytesAreCutShortAndHoldNoWindow)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    // Each as long as a reply may be, or half as long.
    const QString megabytes = QString("Flatter pages near the gutter. ").repeated(120'000);
    const QString half = megabytes.first(megabytes.size() / 2);
    QJsonObject offer = softwareOffer();
    offer["msg"] = megabytes;
    server.on(kVersionPath, jsonResponse(offer));
    server.on(kEventsPath,
              {QJsonDocument(QJsonArray{QJsonObject{
                                 {"id", 1}, {"enable", true}, {"clicked", false}, {"title", half}, {"content", half}}})
                   .toJson()});
    constexpr double kHoldMs = 2'000; // Laid out whole, those texts kept it at work for 10 to 19 s.
    {
        const HoldWatch hold;
        app.showAgain();
        waitForShown<SKVersionAlertController>();
        EXPECT_TRUE(waitUntil([] { return !application().events.isEmpty(); }));
        EXPECT_LT(hold.longestMs(), kHoldMs);
    }
    const QList<QLabel*> labels = findShown<SKVersionAlertController>()->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(labels, [&](const QLabel* label) {
        return label->text().endsWith(QChar(0x2026)) && megabytes.startsWith(label->text().chopped(1));
    }));
    click("cancel");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKVersionAlertController>(); }));

    const HoldWatch hold;
    app.openSettings("messagesPage");
    waitForShown("message1");
    EXPECT_LT(hold.longestMs(), kHoldMs);
}

TEST(Updates, OfThousandsOfMessagesTheFirstHundredAreListed)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    QJsonArray events;
    for (int id = 1; id <= 10'000; ++id)
        events << QJsonObject{{"id", id}, {"enable", true}, {"clicked", false}, {"title", "Tip"}, {"content", "Read"}};
    server.on(kEventsPath, {QJsonDocument(events).toJson()});
    app.showAgain();
    ASSERT_TRUE(waitUntil([] { return !application().events.isEmpty(); }));

    const HoldWatch hold;
    app.openSettings("messagesPage");
    waitForShown("message100");
    EXPECT_FALSE(findShown("message101"));
    EXPECT_LT(hold.longestMs(), 2'000);
}

// The page said that there were no messages, and that they are fetched at each start, as if they had been.
TEST(Updates, AMessageListThatCouldNotBeFetchedSaysWhy)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    server.on(kEventsPath, {"Down for maintenance", 503});
    app.showAgain();
    ASSERT_TRUE(waitUntil([] { return !application().eventsFailure.isEmpty(); }));
    app.openSettings("messagesPage");
    const QStringList texts = shownTexts(waitForShown<SKSettingViewController>());
    EXPECT_TRUE(texts.contains(localized("服务器出错（HTTP %d），请稍后再试。", 503)))
        << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains(localized("每次启动软件时会获取新消息。")));
    click("close");

    server.on(kEventsPath, {"[]"});
    app.showAgain();
    ASSERT_TRUE(waitUntil([] { return application().eventsFailure.isEmpty(); }));
    app.openSettings("messagesPage");
    EXPECT_TRUE(
        shownTexts(waitForShown<SKSettingViewController>()).contains(localized("每次启动软件时会获取新消息。")));
}

TEST(Updates, AMessageAfterHundredsOfWithdrawnOnesIsBadgedAndListed)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    QJsonArray events;
    for (int id = 1; id <= 150; ++id)
        events << QJsonObject{{"id", id}, {"enable", false}, {"clicked", true}, {"title", "Old"}, {"content", "Gone"}};
    events << QJsonObject{{"id", 151}, {"enable", true}, {"clicked", false}, {"title", "New"}, {"content", "Read"}};
    server.on(kEventsPath, {QJsonDocument(events).toJson()});
    app.showAgain();
    const SKButton* gear = findShown<SKButton>("settingButton");
    ASSERT_TRUE(waitUntil([gear] { return gear->hasBadge(); }));
    app.openSettings("messagesPage");
    waitForShown("message151");
}

TEST_P(InLanguage, TheBadgeShowsUntilEveryMessageIsRead)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app(GetParam());
    MakerServer server;
    server.on(kEventsPath, {R"([
        {"id": 1, "enable": true, "clicked": false, "title": "Scanning thick books", "url": "https://example.org/books",
         "content": "A short guide to keeping the gutter flat and your fingers out of the picture."},
        {"id": 2, "enable": true, "clicked": false, "title": "Service break on Sunday", "url": "file:///bin/sh",
         "content": "Formula recognition will rest from 2:00 to 4:00."},
        {"id": 3, "enable": false, "clicked": false, "title": "Withdrawn"}])"});
    app.showAgain();
    const SKButton* gear = findShown<SKButton>("settingButton");
    ASSERT_TRUE(waitUntil([gear] { return gear->hasBadge(); }));
    app.openSettings("messagesPage");
    click("message1");
    app.screenshot("web-messages");
    EXPECT_TRUE(gear->hasBadge());
    EXPECT_FALSE(findShown("message3"));
    click("message2");
    EXPECT_FALSE(gear->hasBadge());
    EXPECT_EQ(app.desktop.opened, QList{QUrl("https://example.org/books")});
    EXPECT_TRUE(waitUntil([&] { return server.requests("/skrim_event/v1/eventClick.do").size() == 2; }));
}

TEST_P(InLanguage, WithoutAddressesEachButtonSaysSoAndLinksAreHidden)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app(GetParam());
    const QString noAddress = localized("尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。");
    const QString networkWarning = localized("网络异常，请检查网络连接后再试！");
    click("userNameButton");
    app.screenshot("web-no-address");
    EXPECT_EQ(takeWarning(), noAddress);
    click("helpButton");
    EXPECT_TRUE(shownTexts(&app.window()).contains("SK00622401000001"));
    EXPECT_FALSE(findShown("onlineHelp"));
    app.screenshot("web-help");
    click("confirm");
    app.openSettings("firmwarePage");
    EXPECT_TRUE(noticeSays("updateStatus", noAddress));
    EXPECT_FALSE(findShown<NoticeView>("updateStatus")->text().contains(networkWarning))
        << "the network is not to blame";
    EXPECT_FALSE(findShown("checkForUpdate"));
    app.screenshot("web-firmware-no-address");
    click("messagesPage");
    app.screenshot("web-no-messages");

    click("privacyPage");
    const auto enter = [](const QString& address) {
        typeInto(waitForShown("WebSiteAddress"), address);
        pressKey(waitForShown("WebSiteAddress"), Qt::Key_Return);
    };
    enter("http://example.org");
    EXPECT_TRUE(noticeSays("addressRefusal", "https://"));
    app.screenshot("web-privacy");
    enter("https://example.org");
    click("helpPage");
    click("onlineHelp");
    EXPECT_EQ(app.desktop.opened, QList{QUrl("https://example.org/support?sn=SK00622401000001")});
}

TEST(Help, TheTutorialLinkCountsDownAndGoes)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app("en", productFeatures());
    MakerServer server;
    // A count stored above the most is shown and kept as the most: shown as it stood, it would drop from 7 to 4 at
    // the first click, since the first appearance stores the most.
    setObject(7, "TutorialCount");
    click("scanButton");
    app.waitForScreen(Screen::Scanner);
    app.screenshot("web-tutorial");
    EXPECT_EQ(objectForBehaviorKey("TutorialCount"), 5);
    for (int shown = 5; shown > 0; --shown) {
        const auto* link = findShown<SKButton>("tutorialButton");
        ASSERT_TRUE(link) << shown;
        EXPECT_TRUE(link->text().contains(QString::number(shown))) << link->text().toStdString();
        click("tutorialButton");
        EXPECT_EQ(objectForBehaviorKey("TutorialCount"), shown - 1);
    }
    EXPECT_FALSE(findShown("tutorialButton"));
    click("manualButton");
    ASSERT_EQ(app.desktop.opened.size(), 6);
    EXPECT_TRUE(app.desktop.opened[4].query().endsWith("type=video"));
    EXPECT_TRUE(app.desktop.opened[5].query().endsWith("type=manual"));
}

TEST(Help, EveryFifthClickOnTheNameOpensTheHomeFolder)
{
    Desktop desktop;
    FileListApp app;
    for (int count = 1; count <= 10; ++count) {
        click("applicationName");
        EXPECT_EQ(desktop.opened.count(QUrl::fromLocalFile(appHomeDirectory())), count / 5);
    }
}

} // namespace
} // namespace skrim::test
