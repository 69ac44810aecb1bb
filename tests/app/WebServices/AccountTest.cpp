#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/WebServices/AccountSheet.h"
#include "app/WebServices/SKPassportViewController.h"
#include "platform/JpegScans.h"
#include "tests/app/WebServices/WebFixture.h"

#include <QBuffer>
#include <QHelpEvent>
#include <QImageWriter>
#include <QToolTip>

namespace skrim::test {
namespace {

constexpr const char* kLongName = "Maximiliane Wilhelmine von Hohenzollern-Sigmaringen";

bool waitForName(const QString& name)
{
    return waitUntil([&name] { return findShown<SKButton>("userNameButton")->text() == name; });
}

QByteArray photo()
{
    QImage picture(90, 120, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

/// A one-colour progressive JPEG of the given size whose last scan repeats so many times more.
QByteArray progressivePhoto(QSize size, int repeats)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    QBuffer jpeg;
    QImageWriter progressive(&jpeg, "JPEG");
    progressive.setProgressiveScanWrite(true);
    return progressive.write(picture) ? withRepeatedScan(jpeg.data(), repeats) : QByteArray();
}

TEST_P(InLanguage, SigningInSurvivesAnExpiredTokenAndEndsWithSigningOut)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app(GetParam());
    MakerServer server;
    server.on("/ada.png", {photo()});
    click("userNameButton");
    app.signInThroughForm("wrong");
    EXPECT_TRUE(noticeSays("signInStatus", "Wrong name or password."));
    app.screenshot("web-sign-in");
    app.signInThroughForm();
    ASSERT_TRUE(waitForName("Ada Lovelace"));

    server.expireToken();
    click("userHeadButton");
    waitForShown<AccountSheet>();
    EXPECT_FALSE(findShown("accountStatus"));
    EXPECT_EQ(server.requests(kLoginPath).size(), 3);
    EXPECT_TRUE(waitUntil([] {
        const QImage shown = findShown("accountPhoto")->grab().toImage();
        return shown.pixelColor(shown.rect().center()) == QColor(70, 130, 180);
    }));
    app.screenshot("web-account");

    click("signOut");
    EXPECT_TRUE(waitForName(localized("未登录")));
    click("userNameButton");
    waitForShown<SKPassportViewController>();
}

// A photo is a stranger's file, read on the main thread: one whose scans repeat without end is not decoded.
TEST(Account, APhotoOfEndlessScansIsLeftOut)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    const QByteArray endless = progressivePhoto({90, 120}, 2000);
    ASSERT_FALSE(endless.isEmpty());
    server.on("/ada.png", {endless});
    click("userNameButton");
    app.signInThroughForm();
    ASSERT_TRUE(waitForName("Ada Lovelace"));
    click("userHeadButton");
    waitForShown<AccountSheet>();
    ASSERT_TRUE(waitUntil([&] { return !server.requests("/ada.png").isEmpty(); }));
    EXPECT_FALSE(waitUntil(
        [] {
            const QImage shown = findShown("accountPhoto")->grab().toImage();
            const QColor centre = shown.pixelColor(shown.rect().center());
            return qAbs(centre.red() - 70) + qAbs(centre.green() - 130) + qAbs(centre.blue() - 180) < 30;
        },
        std::chrono::seconds(2)));
}

// A photo within every limit of size and scans can still take seconds to decode: the window answers meanwhile.
TEST(Account, TheWindowAnswersWhileAPhotoIsDecoded)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    const QByteArray slow = progressivePhoto({8000, 8000}, kMaxJpegScans - 20);
    ASSERT_FALSE(slow.isEmpty());
    server.on("/ada.png", {slow});

    const HoldWatch hold;
    click("userNameButton");
    app.signInThroughForm();
    ASSERT_TRUE(waitForName("Ada Lovelace"));
    ASSERT_TRUE(waitUntil([] {
        const QImage shown = findShown("userHeadButton")->grab().toImage();
        return shown.pixelColor(shown.rect().center()) == QColor(70, 130, 180);
    }));
    EXPECT_LT(hold.longestMs(), 1000);
}

TEST(Account, BadRepliesLeaveTheFormUsable)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    click("userNameButton");
    for (const auto& [response, explanation] : badResponses()) {
        const Impatience impatience(response);
        server.on(kLoginPath, response);
        app.signInThroughForm();
        EXPECT_TRUE(noticeSays("signInStatus", explanation));
    }
    EXPECT_FALSE(application().isLogin);
}

// The warning of a missing name or password goes once both are typed, as it would otherwise stand beside them unheeded.
TEST(Account, TheWarningOfAMissingNameOrPasswordGoesOnceBothAreTyped)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    click("userNameButton");
    typeInto(waitForShown("username"), "");
    click("confirm");
    EXPECT_TRUE(noticeSays("signInStatus", "user name and password"));
    typeInto(waitForShown("username"), kUsername);
    EXPECT_TRUE(findShown("signInStatus")) << "the password is still missing";
    typeInto(waitForShown("password"), "hunter2");
    EXPECT_FALSE(findShown("signInStatus"));
}

TEST(Account, TheButtonWorksAgainAfterAFailedRequest)
{
    Simulator scanner(WebApp::scannerOptions());
    WebApp app;
    MakerServer server;
    server.signIn();
    server.on(kUserInfoPath, {{}, 500});
    click("userNameButton");
    EXPECT_TRUE(takeWarning().contains("HTTP 500"));
    EXPECT_FALSE(application().isLogin);

    // Regaining the network fetches the user anew.
    server.on(kUserInfoPath, jsonResponse({{"code", 1000}, {"data", QJsonObject{{"id", 7}, {"name", "Ada"}}}}));
    SKNetwork::setNetworkAllowed(false);
    SKNetwork::setNetworkAllowed(true);
    ASSERT_TRUE(waitForName("Ada"));
    server.on(kUserInfoPath, {"garbage"});
    click("userNameButton");
    EXPECT_TRUE(noticeSays("accountStatus", "could not be understood"));

    scanner.run("type 65");
    EXPECT_TRUE(waitUntil([] { return application().appDeviceType() == 65; }));
    EXPECT_FALSE(findShown("userNameButton")) << "an overseas model has no accounts";
}

/// What the control's tool tip shows when asked for over its middle; nothing where it shows none.
QString shownTip(QWidget* control)
{
    const QPoint middle = control->rect().center();
    QHelpEvent asked(QEvent::ToolTip, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &asked);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

bool isCut(const QLabel* label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width();
}

// The tabs are the way between the lists. Where the bar above them is short of room, the user's name gives way first,
// then the scanner's status, each down to its icon and whole in its tip, and the tabs never do. On a model with
// accounts the bar was 1048 pixels wide in English and up to 1197 in Japanese, the settings out of sight on a screen of
// 1024; then the tabs gave way with the rest, to "Pag…" in Italian and to nothing in Japanese, while the status kept
// most of its text.
TEST(Account, TheBarOfTheListsFitsTheSmallestScreenInEveryLanguage)
{
    const auto givenWayInTurn = [](const std::string& where) {
        std::string faults;
        for (const char* tab : {"showScanView", "showVideoView"}) {
            const auto* button = findShown<SKButton>(tab);
            if (!button || !button->showsWholeText())
                faults += std::string(" ") + tab + (button ? " is cut;" : " is hidden;");
        }
        const auto* name = findShown<SKButton>("userNameButton");
        if (isCut(findShown<QLabel>("deviceStatus")) && name->width() > name->minimumSizeHint().width())
            faults += " the status is cut while the name has " + std::to_string(name->width()) + " pixels;";
        return faults.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << where << ":" << faults;
    };
    for (const Language& language : offeredLanguages()) {
        const std::string code = language.code.toStdString();
        Simulator scanner(WebApp::scannerOptions());
        WebApp app(language.code);
        // The name comes while the window is narrow, and so is laid out anew in turn.
        app.resize({1024, 640});
        MakerServer server;
        server.signIn();
        server.on(kUserInfoPath, jsonResponse({{"code", 1000}, {"data", QJsonObject{{"id", 7}, {"name", kLongName}}}}));
        SKNetwork::setNetworkAllowed(false);
        SKNetwork::setNetworkAllowed(true);
        ASSERT_TRUE(waitUntil([] { return findShown<SKButton>("userNameButton")->text().startsWith("Maximiliane"); }));
        std::ignore = waitUntil([&] { return bool(givenWayInTurn({})); }, std::chrono::seconds(2));
        EXPECT_TRUE(givenWayInTurn(code + " at 1024"));
        EXPECT_LE(app.window().minimumWidth(), 1024) << code;

        std::ignore = expectCutTextsWholeInTips(&app.window());
        auto* status = findShown<QLabel>("deviceStatus");
        if (isCut(status)) {
            EXPECT_TRUE(shownTip(status).contains(status->text())) << code << ": " << shownTip(status).toStdString();
        }
        // However short it is cut, the name is whole in its tip.
        const QString nameTip = shownTip(findShown("userNameButton"));
        EXPECT_TRUE(nameTip.contains(kLongName)) << code << ": " << nameTip.toStdString();

        app.resize({app.window().minimumWidth(), 640});
        EXPECT_TRUE(givenWayInTurn(code + " at its narrowest"));
    }
}

} // namespace
} // namespace skrim::test
