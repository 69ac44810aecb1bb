#pragma once

#include "app/BaseClass/Window/SKMainViewController.h"
#include "app/Welcome/SKSendEmailViewController.h"

#include <QStackedWidget>

namespace skrim {

class SKLauncherViewController;

/// The one main window. It shows the start pages and then, for good, the working screens. It never closes itself:
/// a request to close becomes `Notifications::terminateRequested`. It is the launcher's `switchShowDelegate`.
class SKMainWindowController : public QStackedWidget, public SKSwitchViewControllerProtocol {
    Q_OBJECT

public:
    SKMainWindowController(ScreenTable screens, SendEmail sendEmail);

    bool hasScreen(Screen screen) const override { return screens_.contains(screen); }
    /// The welcome page leaves the title bar only its close button, the survey none: it is answered or skipped.
    void showWelcomeViewController() override { showTitleButtons(true, false); }
    void showPurchaseChannelsViewController() override { showTitleButtons(false, false); }
    void showFileListViewController() override { showMainContent(Screen::FileList); }
    void showVideoListViewController() override { showMainContent(Screen::VideoList); }

    /// Null while the start pages are shown.
    SKMainViewController* mainViewController() const { return main_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Both keep `currentFrame`; a minimised window keeps the frame it had.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMainContent(Screen screen);
    void showTitleButtons(bool close, bool minimiseAndZoom);
    void addShortcuts();
    void centreInFreeArea();

    ScreenTable screens_;
    SKLauncherViewController* launcher_;
    SKMainViewController* main_ = nullptr;
    /// The launcher's frame has been centred, title bar and borders included, once the desktop had drawn them.
    bool isCentred_ = false;
};

} // namespace skrim
