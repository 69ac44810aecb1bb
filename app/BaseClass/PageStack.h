#pragma once

#include "app/BaseClass/SKSwitchViewControllerProtocol.h"

#include <QPointer>
#include <QStackedWidget>

namespace skrim {

/// Shows one page at a time. A switch takes effect at once; only a picture of the old page lingers for the animation.
class PageStack : public QStackedWidget {
public:
    explicit PageStack(QWidget* parent = nullptr);

    /// That of the page on show: a page that has been shown once, as the scanning screen, whose texts are the widest
    /// in some languages, held the window at its width on every other page, wider than a screen of 1024 pixels.
    QSize minimumSizeHint() const override;

    /// Lets a picture of the window as it is fade away over what `change` makes of it. An animation that is still
    /// running is finished first. `completion` runs when this one has ended.
    void transition(Transition options, const std::function<void()>& change, std::function<void()> completion = {});

    /// Ends the running animation, if any, and runs its completion now.
    void finishTransition();

private:
    QPointer<QWidget> leaving_;
    std::function<void()> completion_;
};

} // namespace skrim
