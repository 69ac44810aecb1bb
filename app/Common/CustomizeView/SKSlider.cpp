#include "app/Common/CustomizeView/SKSlider.h"

#include "app/Common/Theme/Theme.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace skrim {
namespace {

using namespace theme;

constexpr int kKnobPx = 16;
constexpr int kBarPx = 4;
constexpr int kStepCount = 5;
constexpr QColor kIdleGray(0xD8, 0xD8, 0xD8);

void paintDot(QPainter& painter, QPointF centre, qreal diameter, const QColor& fill,
              const QColor& outline = Qt::transparent)
{
    const QRectF box(centre - QPointF(diameter, diameter) / 2, QSizeF(diameter, diameter));
    paintBox(painter, box, fill, outline, diameter / 2);
}

/// Whether the focus that comes in was brought by a click: so it still is when the window or a pop-up gives it back.
bool cameByClick(const QFocusEvent* event, bool before)
{
    const Qt::FocusReason reason = event->reason();
    return reason == Qt::MouseFocusReason ||
           (before && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason));
}

} // namespace

SKSlider::SKSlider(const QString& objectName, const QString& accessibleName, int minimum, int maximum, QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setRange(minimum, maximum);
    // A click gives the slider the keys, so that the arrows move the value just clicked.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(kKnobPx + kSpacing);
}

QSize SKSlider::sizeHint() const
{
    return {160, kKnobPx + kSpacing};
}

void SKSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    const bool mirrored = isRightToLeft();
    const qreal knobX =
        kKnobPx / 2.0 + QStyle::sliderPositionFromValue(minimum(), maximum(), value(), width() - kKnobPx, mirrored);
    // The bar keeps to whole pixels, so that its edges stay sharp.
    const int barTop = (height() - kBarPx) / 2;
    QRectF bar(0, barTop, width(), kBarPx);
    paintBox(painter, bar, isOnDark(this) ? kSecondaryText : kTrack, Qt::transparent, kBarPx / 2.0);
    // The filled part starts where the smallest value lies: on the right in a right-to-left language.
    mirrored ? bar.setLeft(knobX) : bar.setRight(knobX);
    paintBox(painter, bar, kAccent, Qt::transparent, kBarPx / 2.0);
    paintDot(painter, {knobX, bar.center().y()}, kKnobPx, kWhite, isSliderDown() ? kAccent : kFrame);
    paintClickableFocusRing(painter, this, focusByClick_);
}

void SKSlider::focusInEvent(QFocusEvent* event)
{
    focusByClick_ = cameByClick(event, focusByClick_);
    QSlider::focusInEvent(event);
}

int SKSlider::valueAt(const QMouseEvent* event) const
{
    return QStyle::sliderValueFromPosition(minimum(), maximum(), event->pos().x() - kKnobPx / 2, width() - kKnobPx,
                                           isRightToLeft());
}

void SKSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    setSliderDown(true);
    setValue(valueAt(event));
    update();
    emit moved(value());
}

void SKSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown() || valueAt(event) == value())
        return;
    setValue(valueAt(event));
    emit moved(value());
}

void SKSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isSliderDown())
        return;
    setSliderDown(false);
    update();
    emit committed(value());
}

void SKSlider::keyPressEvent(QKeyEvent* event)
{
    const int before = value();
    QSlider::keyPressEvent(event);
    if (value() != before) {
        emit moved(value());
        emit committed(value());
    }
}

void SKSlider::wheelEvent(QWheelEvent* event)
{
    // Scrolling a column must not move the sliders that pass under the pointer.
    event->ignore();
}

double SKVideoSlider::mapPointer(const QMouseEvent* event)
{
    // The minimum takes no part: a range from 10 maps the left tenth of the width onto its first value.
    const double x = isRightToLeft() ? width() - event->position().x() : event->position().x();
    const double share = width() > 0 ? x / width() : 0;
    currentValue_ = std::clamp(maximum() * share, double(minimum()), double(maximum()));
    return currentValue_;
}

void SKVideoSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    setSliderDown(true);
    const double pointed = mapPointer(event);
    setValue(int(std::lround(pointed)));
    emit mouseClick(pointed);
}

void SKVideoSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown())
        return;
    const int before = value();
    const double pointed = mapPointer(event);
    if (before != int(std::lround(pointed)) && before != maximum() && before != minimum())
        emit mouseClick(pointed);
    setValue(int(std::lround(pointed)));
}

void SKVideoSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isSliderDown())
        return;
    setSliderDown(false);
    update();
    const double released = std::clamp(currentValue_, double(minimum()), double(maximum()));
    emit mouseClick(released);
    emit committed(int(std::lround(released)));
}

void SKVideoSlider::keyPressEvent(QKeyEvent* event)
{
    const int before = value();
    QSlider::keyPressEvent(event);
    if (value() == before)
        return;
    currentValue_ = value();
    emit mouseClick(currentValue_);
    emit committed(value());
}

SKGradientView::SKGradientView(const QString& objectName, const QString& accessibleName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize SKGradientView::sizeHint() const
{
    return {120, 14};
}

void SKGradientView::setCurrentGradient(int step)
{
    current_ = step;
    update();
}

void SKGradientView::setMouseSwitch(bool active)
{
    mouseSwitch_ = active;
    hovered_ = kNoStep;
    setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

QPointF SKGradientView::centreOf(int step) const
{
    // The steps run from the leading edge: from the right in a right-to-left window.
    const qreal fromLeading = height() / 2.0 + step * (width() - height()) / (kStepCount - 1.0);
    return {isRightToLeft() ? width() - fromLeading : fromLeading, height() / 2.0};
}

int SKGradientView::stepAt(QPointF position) const
{
    for (int step = 0; mouseSwitch_ && step < kStepCount; ++step) {
        if (std::abs(position.x() - centreOf(step).x()) <= height() / 2.0)
            return step;
    }
    return kNoStep;
}

void SKGradientView::pick(int step)
{
    if (step < 0 || step >= kStepCount || step == current_)
        return;
    setCurrentGradient(step);
    emit gradientAction(step);
}

void SKGradientView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor line = current_ == kNoStep && hovered_ == kNoStep ? kIdleGray : textColor(this);
    painter.setPen(QPen(line, 1.5));
    painter.drawLine(centreOf(0), centreOf(kStepCount - 1));
    for (int step = 0; step < kStepCount; ++step) {
        if (step == current_)
            paintDot(painter, centreOf(step), height(), kAccent);
        else if (step == hovered_)
            paintDot(painter, centreOf(step), height() - 2, kWhite, kText);
        else
            paintDot(painter, centreOf(step), height() - 4, line);
    }
    paintClickableFocusRing(painter, this, focusByClick_);
}

void SKGradientView::focusInEvent(QFocusEvent* event)
{
    focusByClick_ = cameByClick(event, focusByClick_);
    QWidget::focusInEvent(event);
}

void SKGradientView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pick(stepAt(event->position()));
}

void SKGradientView::mouseMoveEvent(QMouseEvent* event)
{
    hovered_ = stepAt(event->position());
    update();
}

void SKGradientView::leaveEvent(QEvent*)
{
    hovered_ = kNoStep;
    update();
}

void SKGradientView::keyPressEvent(QKeyEvent* event)
{
    if (mouseSwitch_ && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right))
        pick(current_ + ((event->key() == Qt::Key_Left) != isRightToLeft() ? -1 : 1));
    else
        QWidget::keyPressEvent(event);
}

} // namespace skrim
