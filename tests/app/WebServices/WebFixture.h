#pragma once

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Managers/Application/SKApplication.h"
#include "tests/app/Managers/Network/MakerServer.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/support/Simulator.h"

#include <QTimer>

namespace skrim::test {

/// The application on its file list, with a scanner of a model that has every web service. No address is set.
class WebApp : public FileListApp {
public:
    explicit WebApp(const QString& language = "en", Features features = featuresWithoutScanning());

    /// The simulator must be there first.
    static SimulatorOptions scannerOptions() { return {.type = 62, .scene = "sheet", .stillSize = {640, 480}}; }

    void openSettings(const QString& page);
    /// Hides and shows the window, after which the application asks for news.
    void showAgain();
    void signInThroughForm(const QString& password = kPassword);

    Desktop desktop;
};

/// For `INSTANTIATE_TEST_SUITE_P`: tests that take screenshots run in both languages.
class InLanguage : public testing::TestWithParam<const char*> {};

inline SKApplication& application()
{
    return SKApplication::sharedApplication();
}

/// Waits until a `NoticeView` of that name contains the text.
[[nodiscard]] testing::AssertionResult noticeSays(const QString& objectName, const QString& part);

/// Waits for a warning, closes it and answers its message.
QString takeWarning();

/// The most time that the main thread worked at a stretch without turning its event loop while this lived, counted
/// in its own processor time: a loaded machine lengthens the stretches, but not the work done in them. Main thread.
class HoldWatch {
public:
    HoldWatch();
    /// With the stretch under way.
    double longestMs() const;

private:
    QTimer tick_;
    double lastMs_ = 0, longestMs_ = 0;
};

} // namespace skrim::test
