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

SKLauncherViewController::SKLauncherViewController(SKSwitchViewControllerProtocol& switchShowDelegate,
                                                   SendEmail sendEmail)
    : switchShowDelegate_(switchShowDelegate)
{
    QList<Screen> screens;
    for (const Screen screen : {Screen::FileList, Screen::VideoList})
        if (hasScreen(screen))
            screens << screen;
    auto* welcome = new SKWelcomeViewController(screens);
    pages_[LauncherPage::Welcome] = welcome;
    addWidget(welcome);
    addSurveyPages(std::move(sendEmail));
    connect(welcome, &SKWelcomeViewController::screenChosen, this, [this](Screen screen) {
        screen == Screen::VideoList ? showVideoListViewController() : showFileListViewController();
    });
    connect(&SKApplication::sharedApplication(), &SKApplication::deviceChanged, this,
            &SKLauncherViewController::decideOnSurvey);
    decideOnSurvey();
}

void SKLauncherViewController::addSurveyPages(SendEmail sendEmail)
{
    const auto moveTo = [this](LauncherPage from, LauncherPage to, Transition options) {
        return [=, this] { sk_launcherTransitionFromViewController(from, to, options); };
    };
    using enum LauncherPage;
    auto* survey = new SKPurchaseChannelsViewController;
    pages_[PurchaseChannels] = survey;
    addWidget(survey);
    connect(survey, &SKPurchaseChannelsViewController::skipped, this,
            moveTo(PurchaseChannels, Welcome, Transition::SlideUp));

    LauncherPage afterSurvey = Welcome;
    if (sendEmail) {
        auto* email = new SKSendEmailViewController(std::move(sendEmail));
        afterSurvey = SendEmail;
        pages_[SendEmail] = email;
        addWidget(email);
        connect(email, &SKSendEmailViewController::finished, this, moveTo(SendEmail, Welcome, Transition::SlideUp));
        connect(email, &SKSendEmailViewController::wentBack, this,
                moveTo(SendEmail, PurchaseChannels, Transition::SlideDown));
    }
    connect(survey, &SKPurchaseChannelsViewController::answered, this,
            moveTo(PurchaseChannels, afterSurvey, Transition::SlideUp));
}

void SKLauncherViewController::decideOnSurvey()
{
    const SKApplication& app = SKApplication::sharedApplication();
    if (app.appDeviceType() == 0)
        return;
    if (!isSurveyed(app))
        storeFirstSurveyState(SurveyState::NotNeeded);
    else if (storeFirstSurveyState(SurveyState::Shown))
        sk_launcherTransitionFromViewController(LauncherPage::Welcome, LauncherPage::PurchaseChannels,
                                                Transition::CrossFade);
}

LauncherPage SKLauncherViewController::currentPage() const
{
    return pages_.key(currentWidget(), LauncherPage::Welcome);
}

void SKLauncherViewController::showFileListViewController()
{
    storeFirstSurveyState(SurveyState::NotNeeded);
    finishTransition();
    switchShowDelegate_.showFileListViewController();
}

void SKLauncherViewController::showVideoListViewController()
{
    storeFirstSurveyState(SurveyState::NotNeeded);
    finishTransition();
    switchShowDelegate_.showVideoListViewController();
}

void SKLauncherViewController::sk_launcherTransitionFromViewController(LauncherPage from, LauncherPage to,
                                                                       Transition options,
                                                                       std::function<void()> completionHandler)
{
    QWidget* page = pages_.value(to);
    if (from != currentPage() || !page)
        return;
    if (to == LauncherPage::Welcome)
        switchShowDelegate_.showWelcomeViewController();
    else if (to == LauncherPage::PurchaseChannels)
        switchShowDelegate_.showPurchaseChannelsViewController();
    if (isVisible()) {
        transition(
            options, [=, this] { setCurrentWidget(page); }, std::move(completionHandler));
    } else {
        setCurrentWidget(page);
        if (completionHandler)
            completionHandler();
    }
}

} // namespace skrim
