#include "app/Common/CustomizeView/GivingWay.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace skrim {
namespace {

int wholePx(const QWidget* control)
{
    return control->sizeHint().width();
}

/// A control in a view of its own changes that view's size too, which the bar's layout keeps until it is told.
void passOnNewSize(QWidget* control, const QWidget& bar)
{
    for (QWidget* view = control; view && view != &bar; view = view->parentWidget())
        view->updateGeometry();
}

} // namespace

GivingWay::GivingWay(QWidget& bar, const QLayout& row, std::function<QList<GivingControl>()> inTurn)
    : QObject(&bar), bar_(bar), row_(row), inTurn_(std::move(inTurn))
{
    bar.installEventFilter(this);
}

bool GivingWay::eventFilter(QObject* watched, QEvent* event)
{
    // A layout request is sent once the row has been laid out anew, after a text or a control has changed.
    if (watched == &bar_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        giveWayInTurn();
    return QObject::eventFilter(watched, event);
}

void GivingWay::giveWayInTurn()
{
    // Sizes as they are now, should a change still wait to be laid out.
    bar_.layout()->activate();
    QList<GivingControl> inTurn = inTurn_();
    inTurn.removeIf([this](const GivingControl& each) { return !each.control->isVisibleTo(&bar_); });

    // What the bar lacks with every control whole.
    int shortPx = row_.sizeHint().width() - bar_.width();
    for (const GivingControl& each : std::as_const(inTurn))
        shortPx += wholePx(each.control) - std::min(wholePx(each.control), each.control->maximumWidth());
    bool changed = false;
    for (const GivingControl& each : std::as_const(inTurn)) {
        QWidget* control = each.control;
        const int mostPx = std::max(0, wholePx(control) - control->minimumSizeHint().width());
        const int givenPx = each.wholeOrNothing ? (shortPx > 0 ? mostPx : 0) : std::clamp(shortPx, 0, mostPx);
        shortPx -= givenPx;
        const int widestPx = givenPx > 0 ? wholePx(control) - givenPx : QWIDGETSIZE_MAX;
        if (control->maximumWidth() == widestPx)
            continue;
        control->setMaximumWidth(widestPx);
        passOnNewSize(control, bar_);
        changed = true;
    }
    if (changed)
        bar_.layout()->activate();
}

} // namespace skrim
