#pragma once

#include "app/BaseClass/PageStack.h"
#include "app/Welcome/SKSendEmailViewController.h"

namespace skrim {

/// The start pages: the welcome page, and before it, once for the owner of an overseas model, the purchase survey and
/// the e-mail page. The survey comes up as soon as such a model is known, which may be just after the window is shown.
/// It tells its `switchShowDelegate`, the window, which start page it shows and when a working screen is chosen.
class SKLauncherViewController : public PageStack, public SKSwitchViewControllerProtocol {
    Q_OBJECT

public:
    /// Without `sendEmail` there is no e-mail page.
    SKLauncherViewController(SKSwitchViewControllerProtocol& switchShowDelegate, SendEmail sendEmail);

    LauncherPage currentPage() const;

    bool hasScreen(Screen screen) const override { return switchShowDelegate_.hasScreen(screen); }
    void showFileListViewController() override;
    void showVideoListViewController() override;
    void sk_launcherTransitionFromViewController(LauncherPage from, LauncherPage to, Transition options,
                                                 std::function<void()> completionHandler = {}) override;

private:
    void addSurveyPages(SendEmail sendEmail);
    void decideOnSurvey();

    SKSwitchViewControllerProtocol& switchShowDelegate_;
    QMap<LauncherPage, QWidget*> pages_;
};

} // namespace skrim
