#include "app/Scanner/Editor/SKBasePanelView.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Editor/EditorWork.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>

namespace skrim {
namespace {

using namespace theme;

constexpr int kEdgePx = 12;
/// As high as the tool bar beside it.
constexpr int kTitlePx = 64;
constexpr int kFadeMs = 300;

QLabel* indented(QLabel* label)
{
    label->setContentsMargins(fromLineStart(kSpacing, 0, kSpacing / 2, 0));
    return label;
}

} // namespace

QLabel* makePanelHint(const QString& text)
{
    return indented(makeParagraph(text, TextStyle::Secondary));
}

SKBasePanelView::SKBasePanelView(const QString& title)
    : column_(new QVBoxLayout), footer_(new QVBoxLayout),
      cancel_(new SKButton(SKButton::Style::Secondary, "editorCancel", localized("取消"))),
      confirm_(new SKButton(SKButton::Style::Primary, "editorConfirm", localized("确定")))
{
    setAccessibleName(title);
    setAttribute(Qt::WA_NoMousePropagation);

    QLabel* heading = makeParagraph(title, TextStyle::Title);
    heading->setContentsMargins(fromLineStart(kEdgePx + kSpacing, 0, kEdgePx, 0));
    heading->setFixedHeight(kTitlePx);

    auto* content = new QWidget;
    content->setLayout(column_);
    column_->setContentsMargins(kEdgePx, 2 * kSpacing, kEdgePx, kEdgePx);
    column_->setSpacing(kSpacing);
    column_->addStretch(1);

    auto* buttons = new QHBoxLayout;
    for (SKButton* button : {cancel_, confirm_}) {
        button->setFixedHeight(kPrimaryHeight);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(button, 1);
    }
    footer_->setContentsMargins(QMargins() + kEdgePx);
    footer_->setSpacing(kSpacing);
    footer_->addLayout(buttons);

    // Nothing is painted beneath an opaque widget, so stale pixels would show through it during the fade.
    QScrollArea* scrolling = makeScrollColumn(content);
    scrolling->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addWidget(heading);
    whole->addWidget(makeDivider());
    whole->addWidget(scrolling, 1);
    whole->addWidget(makeDivider());
    whole->addLayout(footer_);
}

void SKBasePanelView::add(QWidget* widget)
{
    column_->insertWidget(column_->count() - 1, widget);
}

void SKBasePanelView::addHeading(const QString& text)
{
    if (column_->count() > 1)
        column_->insertSpacing(column_->count() - 1, kEdgePx);
    add(indented(makeParagraph(text, TextStyle::Section)));
}

void SKBasePanelView::addHint(const QString& text)
{
    add(makePanelHint(text));
}

void SKBasePanelView::addFooterButton(SKButton* button)
{
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    footer_->insertWidget(footer_->count() - 1, button);
}

void SKBasePanelView::showEvent(QShowEvent* event)
{
    if (event->spontaneous())
        return;
    // The column was filled after the buttons were made.
    QWidget* last = this;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && widget->focusPolicy() & Qt::TabFocus && widget != cancel_ && widget != confirm_)
            last = widget;
    }
    setTabOrder(last, cancel_);
    setTabOrder(cancel_, confirm_);

    fadeIn(*this, kFadeMs);
}

void SKBasePanelView::focusFirstControl()
{
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(this) &&
            widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool SKBasePanelView::takeKey(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((event->key() != Qt::Key_Escape && !isReturn) || event->modifiers() & ~Qt::KeypadModifier || !isEnabled())
        return false;
    QWidget* focused = window()->focusWidget();
    // A field applies what was typed on Return, and the page on show may not follow it yet.
    if (isReturn && qobject_cast<QLineEdit*>(focused))
        return false;
    auto* focusedButton = isAncestorOf(focused) ? qobject_cast<SKButton*>(focused) : nullptr;
    SKButton* meant = event->key() == Qt::Key_Escape ? cancel_ : focusedButton ? focusedButton : confirm_;
    if (meant->isVisible() && meant->isEnabled() && !event->isAutoRepeat())
        meant->click();
    return true;
}

void SKBasePanelView::keyPressEvent(QKeyEvent* event)
{
    if (!takeKey(event))
        QWidget::keyPressEvent(event);
}

} // namespace skrim
