#pragma once

#include "app/Common/CustomizeView/Progress.h"

#include <QPointer>

namespace skrim {

/// How large a dot of the spinner is against its full size, `elapsedMs` after the spinner showed. Each dot shrinks
/// from full size to 0.3 in a second and starts again, a tenth of a second after the one before it; until its first
/// turn it is a speck.
qreal spinnerDotScale(int dot, qint64 elapsedMs);

/// Where a spinner's panel and its caption lie over a host of `hostSize`: the busy panel is the spinner's square of 200
/// while its caption takes a few lines there, and is widened for a longer one, up to a width that its lines are still
/// read across at a glance and that leaves the host a margin; the small panel is 100 wide. Below the wheel the panel
/// grows by what the caption needs. `title` is the caption as it is drawn, its Japanese phrases kept whole.
struct SpinnerLayout {
    QRect panel;
    QRectF caption;
    QString title;
    QFont font;
    static constexpr int kFlags = int(Qt::AlignCenter) | Qt::TextWordWrap;
};
SpinnerLayout spinnerLayout(const QFont& font, const QString& title, QSize hostSize, bool isSmall);

/// An overlay that covers its host and swallows its clicks. The host owns it; keep it in a QPointer. Without a host it
/// goes over the application's last window, and without any window it is not made.
/// This one is the busy overlay: a spinner with an optional caption, which until `dismiss` takes the keys and keeps
/// the window from closing.
class SkrimScannerHUD : public AnimatedView {
    Q_OBJECT

public:
    enum class Style {
        Busy,
        Shield, ///< The same but invisible, for a sheet that shows its own progress.
    };

    static SkrimScannerHUD* showOnView(QWidget* host, Style style = Style::Busy, const QString& title = {});

    /// Takes effect at once; the object is deleted later.
    void dismiss();

protected:
    enum class Kind { Busy, Shield, Small, Done, Text };

    SkrimScannerHUD(QWidget* host, Kind kind, QString title);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

    /// Of the notices: whether they fade away by themselves, as they do unless told otherwise.
    void setAutoDismiss(bool autoDismiss);

    /// The dots of the small spinner.
    QColor indicatorColor_;

private:
    bool isBlocking() const { return kind_ == Kind::Busy || kind_ == Kind::Shield; }
    qreal noticeOpacity() const;
    QRect centredPanel(QSize size) const;
    void paintSpinner(QPainter& painter) const;
    void paintNotice(QPainter& painter) const;

    Kind kind_;
    QString title_;
    bool isAutoDismiss_ = true;
    QPointer<QObject> closeBlocker_;
    QPointer<QWidget> focusBefore_;
};

/// A small spinner on a light panel, which leaves the keys and closing alone: a page or a picture that loads.
class SkrimSmallScannerHUD : public SkrimScannerHUD {
    Q_OBJECT

public:
    static SkrimSmallScannerHUD* showOnView(QWidget* host, const QString& title = {});

    void setIndicatorColor(const QColor& color);
    QColor indicatorColor() const { return indicatorColor_; }

private:
    SkrimSmallScannerHUD(QWidget* host, QString title);
};

/// A tick that fades in, stays a second and fades away by itself: something has just been done.
class SKImageHUD : public SkrimScannerHUD {
    Q_OBJECT

public:
    static SKImageHUD* showOnView(QWidget* host);

    /// Off: the tick stays until `dismiss`.
    void setIsAutoDismiss(bool autoDismiss) { setAutoDismiss(autoDismiss); }

private:
    explicit SKImageHUD(QWidget* host);
};

/// A short message that fades in, stays half a second and fades away by itself.
class SkrimSannerTextHUD : public SkrimScannerHUD {
    Q_OBJECT

public:
    /// Shows nothing, and answers null, without a text or a window.
    static SkrimSannerTextHUD* showOnView(QWidget* host, const QString& message);

    /// Off: the message stays until `dismiss`.
    void setIsAutoDismiss(bool autoDismiss) { setAutoDismiss(autoDismiss); }

private:
    SkrimSannerTextHUD(QWidget* host, QString message);
};

} // namespace skrim
