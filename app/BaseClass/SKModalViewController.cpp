#include "app/BaseClass/SKModalViewController.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Managers/Application/SKApplication.h"

#include <QKeyEvent>
#include <QVariantAnimation>

namespace skrim {

SKModalViewController::SKModalViewController(const QString& title, SheetContext context)
    : SKSheet(title, context.presenter), selectArray(std::move(context.selectArray))
{
}

void SKModalViewController::handleComplete(const QString& message, CompletionAction action)
{
    SKHandleCompleteViewController::present(
        this, message, [this] { dismiss(); }, std::move(action));
}

void SKModalViewController::addBackgroundAnimation()
{
    constexpr int kDurationMs = 400;
    const QPointF from = pos();
    // The button of the background tasks is at the right end of the main window's top bar.
    const QRect mainFrame = SKApplication::sharedApplication().currentFrame;
    const QRect towards = mainFrame.isEmpty() ? parentWidget()->window()->geometry() : mainFrame;
    const QPointF to = towards.topRight() - QPoint(width(), 0);
    setEnabled(false);

    auto* drift = new QVariantAnimation(this);
    drift->setStartValue(0.0);
    drift->setEndValue(1.0);
    drift->setDuration(kDurationMs);
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({0.56, -0.06}, {0.78, 0.67}, {1, 1});
    drift->setEasingCurve(curve);
    connect(drift, &QVariantAnimation::valueChanged, this, [=, this](const QVariant& gone) {
        move((from + (to - from) * gone.toReal()).toPoint());
        setWindowOpacity(1 - gone.toReal());
    });
    connect(drift, &QVariantAnimation::finished, this, &SKSheet::accept);
    drift->start();
}

int SKModalViewController::interLength(qint64 number)
{
    return number > 0 ? int(QString::number(number).size()) : 0;
}

void SKModalViewController::keyPressEvent(QKeyEvent* event)
{
    // The pager stands mirrored from right to left, its next page at the left: so does the arrow key that turns to it.
    const bool isBackward = event->key() == (isRightToLeft() ? Qt::Key_Right : Qt::Key_Left);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        return isBackward ? previouwPageAction() : nextPageAction();
    case Qt::Key_Up:
        return previouwPageAction();
    case Qt::Key_Down:
        return nextPageAction();
    default:
        SKSheet::keyPressEvent(event);
    }
}

} // namespace skrim
