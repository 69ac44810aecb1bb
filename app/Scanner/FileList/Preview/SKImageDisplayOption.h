#pragma once

#include "app/Managers/Application/Modes.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace skrim {

class SKButton;

/// The pop-over of the display-mode button, which offers the modes that are not in force. It covers its parent
/// invisibly, so that a click anywhere else closes it.
class SKImageDisplayOption : public QWidget {
    Q_OBJECT

public:
    explicit SKImageDisplayOption(QWidget* parent);

    void present(const QWidget* button, PreviewMode previewMode);
    void dismissOptions(bool animated);

signals:
    void imageDisplayOptionSelect(skrim::PreviewMode mode);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override { dismissOptions(true); }
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    SKButton* addOption(PreviewMode mode, SKButton* button);
    void unfoldTo(qreal share);
    void setUnfolded(qreal share);

    QWidget* panel_;
    QWidget* options_;
    SKButton* fit_;
    SKButton* oneToOne_;
    qreal unfolded_ = 0;
    QVariantAnimation unfolding_;
    /// What had the keyboard as the options opened, which they take.
    QPointer<QWidget> keyboardBefore_;
};

} // namespace skrim
