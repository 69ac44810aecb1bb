#include "app/Scanner/PageSheet/Pager.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace skrim {
namespace {

constexpr int kFieldWidthPx = 56;

SKButton* makeStepButton(const char* objectName, const char* title, Icon icon)
{
    return new SKButton(SKButton::Style::IconOnly, objectName, localized(title), icon);
}

} // namespace

Pager::Pager(QWidget* parent)
    : QWidget(parent), first_(makeStepButton("firstPage", "第一页", Icon::First)),
      previous_(makeStepButton("previousPage", "上一页", Icon::Previous)),
      page_(new SKTextField("page", localized("页码"))), next_(makeStepButton("nextPage", "下一页", Icon::Next)),
      last_(makeStepButton("lastPage", "最后一页", Icon::Last)), pageLable_(makeLabel({}, theme::TextStyle::Secondary))
{
    page_->setFixedWidth(kFieldWidthPx);
    page_->setAlignment(Qt::AlignCenter);
    page_->setValidator(
        new LatinDigitsValidator(page_, new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"))));
    page_->installEventFilter(this);
    pageLable_->setObjectName("pageLable");

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing / 2);
    for (QWidget* part : std::initializer_list<QWidget*>{first_, previous_, page_, next_, last_, pageLable_})
        row->addWidget(part);

    connect(first_, &SKButton::clicked, this, [this] { turnTo(0); });
    connect(previous_, &SKButton::clicked, this, [this] { turnTo(index_ - 1); });
    connect(next_, &SKButton::clicked, this, [this] { turnTo(index_ + 1); });
    connect(last_, &SKButton::clicked, this, [this] { turnTo(count_ - 1); });
    connect(page_, &QLineEdit::editingFinished, this, [this] { turnTo(page_->text().toInt() - 1); });
    refresh();
}

void Pager::setCount(qsizetype count)
{
    count_ = count;
    turnTo(index_);
}

void Pager::turnTo(qsizetype index)
{
    const qsizetype before = std::exchange(index_, std::max<qsizetype>(0, std::min(index, count_ - 1)));
    refresh();
    if (index_ != before)
        emit turned();
}

void Pager::refresh()
{
    const qsizetype number = std::min(index_ + 1, count_);
    page_->setText(QString::number(number));
    if (page_->hasFocus())
        page_->selectAll();
    pageLable_->setText(QString("(%1/%2)").arg(number).arg(count_));
    // A focused button that is disabled would hand the arrow keys to the field.
    for (const auto& [button, leadsOn] :
         {std::pair{first_, index_ > 0}, {previous_, index_ > 0}, {next_, number < count_}, {last_, number < count_}}) {
        if (!leadsOn && button->hasFocus())
            window()->setFocus();
        button->setEnabled(leadsOn);
    }
}

/// Return in the field turns the page; it must not also start the sheet's work. A plain one leaves the keyboard with
/// the field, its number chosen for the next one. One with a modifier, as Shift, Ctrl or the keypad's Enter, ends the
/// editing: the keyboard goes to the pager itself. Were it to go to the sheet, a second Return would run the sheet
/// over every page, so the pager takes the Returns that come while it has the keyboard, and hands on the rest, as the
/// arrow keys that turn the pages.
void Pager::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && page_->hasFocus() && event->modifiers() != Qt::NoModifier)
        setFocus();
    else if (isReturn && page_->hasFocus())
        page_->selectAll();
    else if (!isReturn || !hasFocus())
        event->ignore();
}

/// While the field holds its number chosen whole, as after a Return, it is not being edited: the arrow keys that would
/// move its cursor go on to the sheet, which turns the pages with them.
bool Pager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == page_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const bool isArrow = press->key() == Qt::Key_Left || press->key() == Qt::Key_Right;
        if (isArrow && !(press->modifiers() & ~Qt::KeypadModifier) && !page_->text().isEmpty() &&
            page_->selectedText() == page_->text()) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace skrim
