#include "app/Scanner/Editor/EditorWork.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

namespace skrim {

WorkQueue& editorQueue()
{
    static WorkQueue queue("editor", 2);
    return queue;
}

SkrimScannerHUD* showBusy(QWidget& screen)
{
    return SkrimScannerHUD::showOnView(screen.window());
}

void warnOfFailure(QWidget& screen, const QString& message, const Status& status)
{
    SKWarningViewController::present(&screen,
                                     {.message = status ? message : message + u'\n' + isolatedReason(status.reason())});
}

void fadeIn(QWidget& view, int durationMs)
{
    auto* effect = new QGraphicsOpacityEffect(&view);
    view.setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    // Named so that whoever waits for the interface to settle (a screenshot, a test) can find it running.
    fade->setObjectName("fade");
    fade->setDuration(durationMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // The widget takes the effect off itself: an effect that is merely deleted leaves the panel's dividers as a frame
    // of the fade drew them, with the tools beneath showing through. Not at once: the ending animation is the effect's.
    QObject::connect(fade, &QPropertyAnimation::finished, &view, [&view, effect = QPointer(effect)] {
        QTimer::singleShot(0, &view, [&view, effect] {
            if (effect && view.graphicsEffect() == effect)
                view.setGraphicsEffect(nullptr);
        });
    });
    fade->start();
}

} // namespace skrim
