#include "app/BaseClass/WindowZoom.h"

#include "app/Managers/Application/SKApplication.h"

#include <QScreen>
#include <QWidget>

namespace skrim {

QRect unzoomedFrame(QRect saved, QRect visible, QSize zoomedSize)
{
    constexpr int kMarginPx = 10;
    if (saved.isEmpty())
        saved = QRect(visible.topLeft() + QPoint(qRound(zoomedSize.width() * 0.15), qRound(zoomedSize.height() * 0.15)),
                      zoomedSize * 0.7);
    // A frame that all but fills the screen would look as though nothing had happened.
    const bool nearlyAll = visible.x() - saved.x() < kMarginPx && visible.y() - saved.y() < kMarginPx &&
                           visible.width() - saved.width() < 2 * kMarginPx &&
                           visible.height() - saved.height() < 2 * kMarginPx;
    return nearlyAll ? visible - QMargins(kMarginPx, kMarginPx, kMarginPx, kMarginPx) : saved;
}

QRect centredFrame(QRect visible, QMargins frame, QSize size)
{
    const QRect room = visible.marginsRemoved(frame);
    QRect centred(QPoint(), size.boundedTo(room.size()));
    centred.moveCenter(room.center());
    return centred;
}

QRect workingFrame(QRect visible, QMargins frame)
{
    // What the window returns to when the user takes it out of its maximised state.
    constexpr QSize kWorkingSize(1440, 860);
    return centredFrame(visible, frame, kWorkingSize);
}

void toggleWindowZoom(QWidget* shown)
{
    QRect& saved = SKApplication::sharedApplication().oldVisibleFrame;
    if (!shown->isMaximized()) {
        saved = shown->geometry();
        shown->setWindowState(shown->windowState() | Qt::WindowMaximized);
        return;
    }
    const QSize zoomedSize = shown->size();
    shown->setWindowState(shown->windowState() & ~Qt::WindowMaximized);
    shown->setGeometry(unzoomedFrame(saved, shown->screen()->availableGeometry(), zoomedSize));
}

} // namespace skrim
