#pragma once

#include "app/AppDelegate/AppDelegate.h"
#include "platform/FormatText.h"
#include "tests/support/GuiSupport.h"

namespace skrim::test {

struct ApplicationOptions {
    QString language = "en"; ///< Empty for the stored one, or else the system's.
    QSize windowSize = {1280, 720};
    /// Starts on the settings, journals and pages that the last one left, as after a quit or a crash.
    bool continuesLastRun = false;
};

/// The real application in this process, on its welcome page. For a scanner, make a `Simulator` first and then call
/// `waitForScanner`. Destroying it cleans nothing up, like a crash; `quit` is the orderly way.
///
///     Simulator scanner({.stillSize = {1600, 1200}});
///     RunningApplication app(productFeatures());   // or a `Features` with only the screens under test
///     app.waitForScanner();
///     app.enter(Screen::FileList);
///     click("scanButton");
///     app.screenshot("scanning");
class RunningApplication {
public:
    explicit RunningApplication(Features features, const ApplicationOptions& options = {});
    ~RunningApplication();

    SKMainWindowController& window() { return delegate_->mainWindowController(); }
    /// The working screen on show; null on the start pages.
    SKBaseViewController* page();

    void waitForScanner();
    /// Clicks the welcome page's entry to the file list or the video list.
    void enter(Screen list);
    /// Waits until that screen is shown and its animation has ended.
    void waitForScreen(Screen screen);
    void resize(QSize size);

    /// Saves screenshots/`name`-LANGUAGE-WIDTH.png in the build tree. Outside Chinese it also fails the test for each
    /// Chinese text on show, except in a list of languages.
    QImage screenshot(const QString& name);

    /// Asks the window to close and confirms the question, if one comes.
    void quit();
    enum class Ending { None, Quit, Relaunch };
    Ending ending() const { return ending_; }

private:
    QSize windowSize_;
    std::unique_ptr<AppDelegate> delegate_;
    Ending ending_ = Ending::None;
};

/// The texts of the shown buttons and pop-up buttons in `root`, and so in the sheets over it, that are cut at their
/// present size, each as "objectName: text". Fails the test for each whose tool tip does not show it whole.
QStringList expectCutTextsWholeInTips(const QWidget* root);

} // namespace skrim::test
