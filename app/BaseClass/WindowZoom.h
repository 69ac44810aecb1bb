#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace skrim {

/// The frame that a window filling the screen's free area `visible` goes back to: the one it had before (`saved`),
/// but the free area less a margin when that was nearly all of it, and 70 % of the window's size, centred, when there
/// was none.
QRect unzoomedFrame(QRect saved, QRect visible, QSize zoomedSize);
/// The frame of a window of `size`, or less where the room is short, centred on the screen's free area `visible`, in
/// which the desktop draws `frame` around it: title bar and borders stay inside the free area.
QRect centredFrame(QRect visible, QMargins frame, QSize size);
/// The frame that the working screens ask of a window on the screen's free area `visible`, in which the desktop draws
/// `frame` around it: the working size, centred, or all the room there is, title bar and borders inside the free area.
QRect workingFrame(QRect visible, QMargins frame);
/// What a double click on a bar at the top of the window does, as on a title bar: the window fills the screen's free
/// area, keeping the frame it had in `oldVisibleFrame`, or goes back from there to the `unzoomedFrame`.
void toggleWindowZoom(QWidget* window);

} // namespace skrim
