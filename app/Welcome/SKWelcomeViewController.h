#pragma once

#include "app/BaseClass/SKSwitchViewControllerProtocol.h"
#include "app/Welcome/StartPage.h"

namespace skrim {

/// The first thing the user sees: an entry to the pages and one to the videos, as far as `screens` has them.
class SKWelcomeViewController : public StartPage {
    Q_OBJECT

public:
    explicit SKWelcomeViewController(const QList<Screen>& screens);

signals:
    void screenChosen(skrim::Screen screen);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// The page went with its window as that hid, and comes back with it.
    bool hiddenWithTheWindow_ = false;
};

} // namespace skrim
