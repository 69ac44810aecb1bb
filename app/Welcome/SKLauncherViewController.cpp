#include "app/Welcome/SKLauncherViewController.h"

#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Welcome/SKPurchaseChannelsViewController.h"
#include "app/Welcome/SKWelcomeViewController.h"

namespace skrim {
namespace {

bool isSurveyed(const SKApplication& app)
{
    static const QList<int> exemptTypes = {60, 65, 84, 101, 102, 103};
    return !app.domestic() && !exemptTypes.contains(app.appDeviceType());
}

/// Only the first state is ours to store: a later one may be an e-mail address that is still to be sent.
bool storeFirstSurveyState(SurveyState state)
{
    if (objectForBehaviorKey(keys::SendMail).isValid())
        return false;
    setObject(int(state), keys::SendMail);
    return true;
}

} // namespace

SKLauncherViewController::SKLauncherViewController(const QList<Screen>& screens, SendEmail sendEmail)
{
    auto* welcome = new SKWelcomeViewController(screens);
    welcome_ = welcome;
    addWidget(welcome);
    addSurveyPages(std::move(sendEmail));
    connect(welcome, &SKWelcomeViewController::screenChosen, this, [this](Screen screen) {
        storeFirstSurveyState(SurveyState::NotNeeded);
        finishTransition();
        emit screenChosen(screen);
    });
    connect(&SKApplication::sharedApplication(), &SKApplication::deviceChanged, this,
            &SKLauncherViewController::decideOnSurvey);
    decideOnSurvey();
}

void SKLauncherViewController::addSurveyPages(SendEmail sendEmail)
{
    const auto moveTo = [this](QWidget* page, Transition options) {
        return [=, this] { sk_launcherTransitionToViewController(page, options); };
    };
    auto* survey = new SKPurchaseChannelsViewController;
    survey_ = survey;
    addWidget(survey);
    connect(survey, &SKPurchaseChannelsViewController::skipped, this, moveTo(welcome_, Transition::SlideUp));

    QWidget* afterSurvey = welcome_;
    if (sendEmail) {
        auto* email = new SKSendEmailViewController(std::move(sendEmail));
        afterSurvey = email;
        addWidget(email);
        connect(email, &SKSendEmailViewController::finished, this, moveTo(welcome_, Transition::SlideUp));
        connect(email, &SKSendEmailViewController::wentBack, this, moveTo(survey, Transition::SlideDown));
    }
    connect(survey, &SKPurchaseChannelsViewController::answered, this, moveTo(afterSurvey, Transition::SlideUp));
}

void SKLauncherViewController::decideOnSurvey()
{
    const SKApplication& app = SKApplication::sharedApplication();
    if (app.appDeviceType() == 0)
        return;
    if (!isSurveyed(app))
        storeFirstSurveyState(SurveyState::NotNeeded);
    else if (storeFirstSurveyState(SurveyState::Shown))
        sk_launcherTransitionToViewController(survey_, Transition::CrossFade);
}

void SKLauncherViewController::sk_launcherTransitionToViewController(QWidget* page, Transition options)
{
    if (isVisible())
        transition(options, [=, this] { setCurrentWidget(page); });
    else
        setCurrentWidget(page);
}

} // namespace skrim
