#include "app/Scanner/FileList/Preview/SKImageDisplayOption.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace skrim {
namespace {

constexpr int kUnfoldMs = 300;
constexpr int kGapPx = 2;
constexpr int kPaddingPx = 4;

} // namespace

SKImageDisplayOption::SKImageDisplayOption(QWidget* parent)
    : QWidget(parent), panel_(new QWidget(this)), options_(new QWidget(panel_))
{
    setObjectName("imageDisplayOption");
    hide();
    auto* column = new QVBoxLayout(options_);
    column->setContentsMargins(QMargins() + kPaddingPx);
    column->setSpacing(0);
    fit_ = addOption(PreviewMode::Fit,
                     new SKImageButton(SKButton::Style::Row, "fitOption", localized("自适应宽高"), Icon::Fit));
    oneToOne_ = addOption(PreviewMode::OneToOne, new SKImageButton(SKButton::Style::Row, "oneToOneOption",
                                                                   localized("1:1显示"), Icon::OneToOne));

    unfolding_.setDuration(kUnfoldMs);
    unfolding_.setEasingCurve(QEasingCurve::OutQuart);
    connect(&unfolding_, &QVariantAnimation::valueChanged, this, [this](const QVariant& share) {
        if (unfolding_.state() == QAbstractAnimation::Running)
            setUnfolded(share.toReal());
    });
    connect(&unfolding_, &QVariantAnimation::finished, this, [this] { setVisible(unfolded_ > 0); });
}

SKButton* SKImageDisplayOption::addOption(PreviewMode mode, SKButton* button)
{
    options_->layout()->addWidget(button);
    connect(button, &SKButton::clicked, this, [this, mode] {
        dismissOptions(true);
        emit imageDisplayOptionSelect(mode);
    });
    return button;
}

void SKImageDisplayOption::present(const QWidget* button, PreviewMode previewMode)
{
    fit_->setHidden(previewMode == PreviewMode::FitWidth || previewMode == PreviewMode::FitHeight);
    oneToOne_->setHidden(previewMode == PreviewMode::OneToOne);
    options_->layout()->invalidate();
    options_->adjustSize();
    panel_->move(button->mapTo(parentWidget(), QPoint(0, button->height() + kGapPx)));
    setGeometry(parentWidget()->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    show();
    raise();
    if (QWidget* focused = QApplication::focusWidget(); focused != this)
        keyboardBefore_ = focused;
    setFocus();
    unfoldTo(1);
}

void SKImageDisplayOption::dismissOptions(bool animated)
{
    // Hidden with the keyboard, they would hand it on to the next control of the screen.
    if (keyboardBefore_ && (hasFocus() || isAncestorOf(QApplication::focusWidget())))
        keyboardBefore_->setFocus(Qt::PopupFocusReason);
    if (animated) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        return unfoldTo(0);
    }
    unfolding_.stop();
    setUnfolded(0);
    hide();
}

/// Stopping first drops the end of the animation before, which would undo this one.
void SKImageDisplayOption::unfoldTo(qreal share)
{
    unfolding_.stop();
    unfolding_.setStartValue(unfolded_);
    unfolding_.setEndValue(share);
    setUnfolded(unfolded_);
    unfolding_.start();
}

void SKImageDisplayOption::setUnfolded(qreal share)
{
    unfolded_ = share;
    const QRect before = panel_->geometry();
    panel_->resize(options_->width(), qRound(options_->height() * share));
    update(before | panel_->geometry());
}

void SKImageDisplayOption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(unfolded_);
    theme::paintBox(painter, panel_->geometry(), theme::kWhite, theme::kFrame);
}

void SKImageDisplayOption::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        dismissOptions(true);
}

/// While open they hide the screen from the mouse, so Tab goes round the offered modes rather than on to the screen's
/// controls behind them.
bool SKImageDisplayOption::focusNextPrevChild(bool next)
{
    QList<SKButton*> offered;
    for (SKButton* option : {fit_, oneToOne_})
        if (!option->isHidden())
            offered << option;
    if (offered.isEmpty())
        return true;
    const qsizetype at = offered.indexOf(QApplication::focusWidget());
    const qsizetype count = offered.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    offered[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace skrim
