#pragma once

#include "app/Common/CustomizeView/Progress.h"

#include <QPointer>

namespace skrim {

/// An overlay that covers its host and swallows its clicks. The host owns it; keep it in a QPointer.
class SkrimScannerHUD : public AnimatedView {
    Q_OBJECT

public:
    enum class Style {
        Busy,   ///< A spinner with an optional caption. Until `dismiss` it takes the keys, and the window cannot close.
        Shield, ///< The same but invisible, for a sheet that shows its own progress.
        Small,  ///< A small light spinner that leaves the keys and closing alone.
        Done,   ///< A tick that fades away by itself.
        Text,   ///< A short message that fades away by itself.
    };

    /// Shows nothing, and answers null, for `Style::Text` without a text.
    static SkrimScannerHUD* showOnView(QWidget* host, Style style = Style::Busy, const QString& title = {});

    /// Takes effect at once; the object is deleted later.
    void dismiss();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    SkrimScannerHUD(QWidget* host, Style style, QString title);

    bool isBlocking() const { return style_ == Style::Busy || style_ == Style::Shield; }
    qreal noticeOpacity() const;
    QRect centredPanel(QSize size) const;
    void paintSpinner(QPainter& painter) const;
    void paintNotice(QPainter& painter) const;

    Style style_;
    QString title_;
    QPointer<QObject> closeBlocker_;
    QPointer<QWidget> focusBefore_;
};

} // namespace skrim
