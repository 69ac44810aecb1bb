#pragma once

#include "app/BaseClass/SKSwitchViewControllerProtocol.h"
#include "platform/Status.h"

#include <QList>
#include <QMap>
#include <QWidget>

#include <memory>

namespace skrim {

class PageStack;
class SKBaseViewController;
struct SKImageModel;
class TopBar;

using ScreenFactory = std::function<SKBaseViewController*(SKSwitchViewControllerProtocol&)>;
using ScreenTable = QMap<Screen, ScreenFactory>;

template <class Page>
ScreenFactory screenFactory()
{
    return [](SKSwitchViewControllerProtocol& switchShowDelegate) { return new Page(switchShowDelegate); };
}

/// The window's content once the start pages are done: the top bar over one of the working screens.
class SKMainViewController : public QWidget, public SKSwitchViewControllerProtocol {
    Q_OBJECT

public:
    explicit SKMainViewController(ScreenTable screens);
    ~SKMainViewController() override;

    /// Shows the first screen, without an animation.
    void start(Screen screen);
    /// Lets every screen that has been shown settle its unsaved edits before a quit, as `settleBeforeQuit` of each.
    void settleBeforeQuit(bool mayAsk, std::function<void(bool mayQuit)> done);
    /// Of every screen that has been shown, as `unlistedPagesOnTheirWay` of each.
    QList<std::shared_ptr<SKImageModel>> unlistedPagesOnTheirWay() const;
    /// As `keepPagesOnTheirWay` of each: the first failure.
    Status keepPagesOnTheirWay();
    /// As `giveUpPagesOnTheirWay` of each.
    void giveUpPagesOnTheirWay();
    /// Tells the screen on show that the application ends.
    void stop();

    Screen currentScreen() const { return current_; }
    SKBaseViewController* currentPage() const { return pages_.value(current_); }
    /// Lets the top bar and the screen on show follow news of versions and messages.
    void updateEvent();

    bool hasScreen(Screen screen) const override { return screens_.contains(screen); }
    void sk_transitionFromViewController(Screen from, Screen to, Transition options,
                                         std::function<void()> completionHandler = {}) override;

signals:
    /// `unlistedPagesOnTheirWay` may have changed.
    void unlistedPagesChanged();

private:
    static void settleEach(QList<SKBaseViewController*> pages, bool mayAsk, std::function<void(bool mayQuit)> done);
    void bringToFront(Screen screen);
    void didAppear();

    ScreenTable screens_;
    QMap<Screen, SKBaseViewController*> pages_;
    Screen current_ = Screen::FileList;
    TopBar* topBar_;
    PageStack* stack_;
};

} // namespace skrim
