#include "app/Common/CustomizeView/SKPresentViewAnimator.h"

#include <QResizeEvent>

namespace skrim {

constexpr int kSlideMs = 300;

SKPresentViewAnimator::SKPresentViewAnimator(QWidget* panel, QWidget* host)
    : QObject(host), panel_(panel), slide_(panel, "pos", this)
{
    // Named so that whoever waits for the interface to settle (a screenshot, a test) can find it running.
    slide_.setObjectName("slide");
    panel->setParent(host);
    panel->hide();
    host->installEventFilter(this);
    slide_.setDuration(kSlideMs);
    slide_.setEasingCurve(QEasingCurve::OutQuart);
    connect(&slide_, &QPropertyAnimation::finished, panel, [this] { panel_->setVisible(presented_); });
}

void SKPresentViewAnimator::present()
{
    if (std::exchange(presented_, true))
        return;
    if (panel_->isHidden()) {
        const QRect host = panel_->parentWidget()->rect();
        panel_->setGeometry(host.translated(-host.width(), 0));
    }
    panel_->show();
    panel_->raise();
    slideTo(0);
}

void SKPresentViewAnimator::dismiss()
{
    if (std::exchange(presented_, false))
        slideTo(-panel_->width());
}

void SKPresentViewAnimator::slideTo(int x)
{
    slide_.stop();
    slide_.setStartValue(panel_->pos());
    slide_.setEndValue(QPoint(x, 0));
    slide_.start();
}

bool SKPresentViewAnimator::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        panel_->resize(static_cast<QResizeEvent*>(event)->size());
    return false;
}

} // namespace skrim
