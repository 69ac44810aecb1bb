#include "tests/app/WebServices/WebFixture.h"

#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"

#include <QTest>

namespace skrim::test {

INSTANTIATE_TEST_SUITE_P(, InLanguage, testing::Values("en", "zh-Hans"));

HoldWatch::HoldWatch() : lastMs_(threadCpuMs())
{
    QObject::connect(&tick_, &QTimer::timeout, [this] {
        const double now = threadCpuMs();
        longestMs_ = std::max(longestMs_, now - lastMs_);
        lastMs_ = now;
    });
    tick_.start(20);
}

double HoldWatch::longestMs() const
{
    return std::max(longestMs_, threadCpuMs() - lastMs_);
}

WebApp::WebApp(const QString& language, Features features) : FileListApp({.language = language}, std::move(features))
{
    waitForScanner();
}

void WebApp::openSettings(const QString& page)
{
    click("settingButton");
    click(page);
}

void WebApp::showAgain()
{
    window().hide();
    window().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
}

void WebApp::signInThroughForm(const QString& password)
{
    typeInto(waitForShown("username"), kUsername);
    typeInto(waitForShown("password"), password);
    if (!waitForShown<QAbstractButton>("rememberUser")->isChecked())
        click("rememberUser");
    click("confirm");
}

testing::AssertionResult noticeSays(const QString& objectName, const QString& part)
{
    const auto text = [&objectName] {
        const auto* notice = findShown<NoticeView>(objectName);
        return notice ? notice->text() : QString();
    };
    if (waitUntil([&] { return text().contains(part); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it says \"" << text().toStdString() << '"';
}

QString takeWarning()
{
    QString message = waitForShown<SKWarningViewController>()->message();
    click("confirm");
    return message;
}

} // namespace skrim::test
