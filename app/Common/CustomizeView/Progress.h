#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace skrim {

/// A flat progress bar, from 0 to 100 unless told otherwise.
class SKProgressIndicator : public QWidget {
    Q_OBJECT

public:
    explicit SKProgressIndicator(const QString& objectName, QWidget* parent = nullptr);

    void setMinValue(double value);
    double minValue() const { return min_; }
    /// 0 stands for the usual 100.
    void setMaxValue(double value);
    double maxValue() const { return max_; }
    void setDoubleValue(double value);
    double doubleValue() const { return value_; }
    /// The filled share of the bar, from 0 to 1.
    double fraction() const;
    /// The track and the filled part; unset, the theme's colours for the ground the bar stands on.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    void setTintColor(const QColor& color);
    QColor tintColor() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    QColor background_;
    QColor tint_;
};

/// A widget that repaints itself at a steady rate, but only while it is shown.
class AnimatedView : public QWidget {
protected:
    AnimatedView(int frameMs, QWidget* parent);

    qint64 elapsedMs() const { return clock_.elapsed(); }
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QTimer frames_;
    QElapsedTimer clock_;
};

/// The step of `SKTaskLoadingIcon` `elapsedMs` after it showed: 0 for the first quarter second, then 1, 2, 3, 1, 2, 3
/// and so on, a step every quarter second. The tray's bars move right and the arrow down by the step.
int taskLoadingStep(qint64 elapsedMs);

/// An arrow that keeps dropping into a tray: recognition is running in the background.
class SKTaskLoadingIcon : public AnimatedView {
public:
    explicit SKTaskLoadingIcon(const QColor& imageColor, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor imageColor_;
};

/// What stands in for the live picture until there is one: a turning ring on black, and after three seconds a hint.
/// Once the picture cannot come without the user, the ring goes and the advice says what to do.
class SKScannerLoadingView : public QWidget {
    Q_OBJECT

public:
    explicit SKScannerLoadingView(QWidget* parent = nullptr);

    /// What to check when the picture does not come; the ring turns while it may still come.
    void setHint(const QString& text);
    /// What the user has to do first: shown at once, without the ring.
    void setAdvice(const QString& text);

protected:
    void showEvent(QShowEvent*) override;

private:
    QWidget* ring_;
    QLabel* hint_;
    QTimer reveal_;
    bool isAdvice_ = false;
};

} // namespace skrim
