#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QLayout;
class QWidget;

namespace skrim {

/// A control of a bar that may give way where the bar is short of room.
struct GivingControl {
    QWidget* control;
    /// Shows its whole text or none of it, as a button whose icon then stands alone with the text in its tip: a word
    /// cut to its first letter would say nothing.
    bool wholeOrNothing = false;
};

/// Where a bar is too narrow for every text whole, narrows its controls in turn: each gives way, down to its minimum,
/// before the next begins, and the rest keep their whole width. Owned by the bar, whose resizes and layout requests it
/// follows on the main thread. `row` is the layout across the bar's whole width that holds the controls, directly or
/// in views of their own; `inTurn` names them, first to give way first, and is asked anew each time. Hidden controls
/// are passed over.
class GivingWay : public QObject {
    Q_OBJECT

public:
    GivingWay(QWidget& bar, const QLayout& row, std::function<QList<GivingControl>()> inTurn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveWayInTurn();

    QWidget& bar_;
    const QLayout& row_;
    std::function<QList<GivingControl>()> inTurn_;
};

} // namespace skrim
