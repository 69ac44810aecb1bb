#pragma once

#include <QSlider>

namespace skrim {

/// A horizontal slider that jumps to where it is clicked. `valueChanged` tells of every change, the owner's too.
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int valueAt(const QMouseEvent* event) const;
};

/// The seek slider of a video and the size and opacity sliders of a mark: the owner follows `moved` while the knob is
/// dragged and acts on `committed`.
class SKVideoSlider : public SKSlider {
    Q_OBJECT

public:
    using SKSlider::SKSlider;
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
    /// While this is off, as at first, the selector only shows.
    void setMouseSwitch(bool active);

    QSize sizeHint() const override;

signals:
    /// The user picked another step.
    void gradientAction(int step);

protected:
    void paintEvent(QPaintEvent*) override;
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
};

} // namespace skrim
