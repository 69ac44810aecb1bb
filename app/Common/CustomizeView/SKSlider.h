#pragma once

#include <QSlider>

namespace skrim {

/// A horizontal slider that jumps to where it is clicked and takes the keys by that click as by Tab. `valueChanged`
/// tells of every change, the owner's too.
class SKSlider : public QSlider {
    Q_OBJECT

public:
    SKSlider(const QString& objectName, const QString& accessibleName, int minimum, int maximum,
             QWidget* parent = nullptr);

    QSize sizeHint() const override;

signals:
    /// The user moved the knob, by a click, a step of a drag or a key.
    void moved(int value);
    /// The user has let go, or a key has moved the knob: the moment for costly work.
    void committed(int value);

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int valueAt(const QMouseEvent* event) const;

    bool focusByClick_ = false;
};

/// The seek slider of a video and the size and opacity sliders of a mark. It maps the pointer itself, so that the
/// value under the pointer is the maximum times its share of the width, and reports each press, drag step and release
/// through `mouseClick`; the owner acts on `committed`, which follows the release and a key.
class SKVideoSlider : public SKSlider {
    Q_OBJECT

public:
    using SKSlider::SKSlider;

    /// The value of the last press, drag step or release, not rounded.
    double currentValue() const { return currentValue_; }

signals:
    /// The user pressed, dragged or let go of the knob, or moved it by a key, to this value. A drag step is told only
    /// when the knob leaves a place that is neither end, so a drag pressed against an end is quiet until it comes back.
    void mouseClick(double currentValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The value under the pointer, clamped to the range; it becomes `currentValue`.
    double mapPointer(const QMouseEvent* event);

    double currentValue_ = 0;
};

/// Five dots on a line, of which one can be chosen: the strength of a colour filter.
class SKGradientView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kNoStep = -1;

    SKGradientView(const QString& objectName, const QString& accessibleName, QWidget* parent = nullptr);

    /// 0 to 4, or `kNoStep` as at first. Setting it does not emit.
    int currentGradient() const { return current_; }
    void setCurrentGradient(int step);
    /// While this is off, as at first, the selector only shows; while it is on, a click or Tab gives it the keys.
    void setMouseSwitch(bool active);

    QSize sizeHint() const override;

signals:
    /// The user picked another step.
    void gradientAction(int step);

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF centreOf(int step) const;
    int stepAt(QPointF position) const;
    void pick(int step);

    int current_ = kNoStep;
    int hovered_ = kNoStep;
    bool mouseSwitch_ = false;
    bool focusByClick_ = false;
};

} // namespace skrim
