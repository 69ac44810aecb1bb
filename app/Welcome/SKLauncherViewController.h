#pragma once

#include "app/BaseClass/PageStack.h"
#include "app/Welcome/SKSendEmailViewController.h"

namespace skrim {

/// The start pages: the welcome page, and before it, once for the owner of an overseas model, the purchase survey and
/// the e-mail page. The survey comes up as soon as such a model is known, which may be just after the window is shown.
class SKLauncherViewController : public PageStack {
    Q_OBJECT

public:
    /// Without `sendEmail` there is no e-mail page.
    SKLauncherViewController(const QList<Screen>& screens, SendEmail sendEmail);

signals:
    void screenChosen(skrim::Screen screen);

private:
    void addSurveyPages(SendEmail sendEmail);
    void decideOnSurvey();
    void sk_launcherTransitionToViewController(QWidget* page, Transition options);

    QWidget* welcome_;
    QWidget* survey_ = nullptr;
};

} // namespace skrim
