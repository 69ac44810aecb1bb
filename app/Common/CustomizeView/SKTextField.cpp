#include "app/Common/CustomizeView/SKTextField.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Text.h"
#include "app/Common/Theme/Theme.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace skrim {
namespace {

/// The editing action of a Ctrl shortcut with no other modifier, or null.
const char* editingAction(const QKeyEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return nullptr;
    switch (event->key()) {
    case Qt::Key_X:
        return "cut()";
    case Qt::Key_C:
        return "copy()";
    case Qt::Key_V:
        return "paste()";
    case Qt::Key_A:
        return "selectAll()";
    default:
        return nullptr;
    }
}

/// Sends the action to the focused widget of the window, or to the nearest of its parents that has it.
bool sendToFocus(const QWidget* window, const char* action)
{
    QWidget* focused = window->focusWidget();
    const QByteArray name = QByteArray(action).chopped(2);
    for (QWidget* responder = focused; responder; responder = responder->parentWidget()) {
        if (responder->metaObject()->indexOfMethod(action) >= 0)
            return QMetaObject::invokeMethod(responder, name.constData());
    }
    return false;
}

} // namespace

using namespace theme;

SKTextField::SKTextField(const QString& objectName, const QString& accessibleName, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setFrame(false);
    setFixedHeight(kControlHeight);
    setTextMargins(kSpacing, 0, kSpacing, 0);
    QPalette colors;
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::PlaceholderText, kFrame);
    setPalette(colors);
}

QString SKTextField::placeholderOrStringValue() const
{
    return text().trimmed().isEmpty() && !placeholderText().trimmed().isEmpty() ? placeholderText() : text();
}

bool SKTextField::performKeyEquivalent(QKeyEvent* event)
{
    if (const char* action = editingAction(event)) {
        const bool taken = sendToFocus(window(), action);
        event->setAccepted(taken);
        return taken;
    }
    QLineEdit::keyPressEvent(event);
    return event->isAccepted();
}

void SKTextField::keyPressEvent(QKeyEvent* event)
{
    performKeyEquivalent(event);
}

bool SKTextField::event(QEvent* event)
{
    // The editing shortcuts go before any of the window's own.
    if (event->type() == QEvent::ShortcutOverride && editingAction(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void SKTextField::setCapsule()
{
    capsule_ = true;
    setTextMargins({});
    addAction(makeIcon(Icon::Search, kSecondaryText), LeadingPosition);
    setClearButtonEnabled(true);
}

void SKTextField::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const bool editable = isEnabled() && !isReadOnly();
        paintBox(painter, rect(), editable ? kWhite : kPictureArea, editable && hasFocus() ? kAccent : kFieldFrame,
                 capsule_ ? height() / 2 : kRadius);
    }
    QLineEdit::paintEvent(event);
}

void SKTextField::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit beginEditTextField();
    QLineEdit::focusInEvent(event);
}

LatinDigitsValidator::LatinDigitsValidator(QObject* parent, QValidator* rule) : QValidator(parent), rule_(rule)
{
    if (rule_)
        rule_->setParent(this);
}

QValidator::State LatinDigitsValidator::validate(QString& text, int& cursor) const
{
    text = withLatinDigits(text);
    return rule_ ? rule_->validate(text, cursor) : Acceptable;
}

SKNumberFormatter::SKNumberFormatter(QLineEdit* field) : QValidator(field)
{
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { original_ = text; });
}

bool SKNumberFormatter::isPartialStringValid(const QString& proposed, const QString& original) const
{
    if (!std::ranges::all_of(proposed, [](QChar character) { return character.isDigit(); }))
        return false;
    const qint64 number = withLatinDigits(proposed).toLongLong();
    return proposed.size() <= original.size() || (number > 0 && number <= max);
}

QValidator::State SKNumberFormatter::validate(QString& text, int&) const
{
    if (!isPartialStringValid(text, original_))
        return Invalid;
    text = withLatinDigits(text);
    return Acceptable;
}

SKNumberTextField::SKNumberTextField(const QString& objectName, const QString& accessibleName, int max, QWidget* parent)
    : SKTextField(objectName, accessibleName, parent)
{
    auto* formatter = new SKNumberFormatter(this);
    formatter->max = max;
    setValidator(formatter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFixedWidth(fontMetrics().horizontalAdvance(QString::number(max)) + 5 * kSpacing);
}

SKAdjustmentBox::SKAdjustmentBox(SKTextField* field, QWidget* parent) : QWidget(parent)
{
    const auto stepButton = [&](const char* suffix, const QString& name, Icon icon, int direction) {
        auto* button = new SKImageButton(SKButton::Style::IconOnly, field->objectName() + suffix, name, icon);
        button->setAutoRepeat(true);
        connect(button, &SKButton::clicked, this, [this, direction] { emit stepped(direction); });
        return button;
    };
    field->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(kSpacing / 2);
    row->addWidget(stepButton("Minus", localized("减小"), Icon::Remove, -1));
    row->addWidget(field);
    row->addWidget(stepButton("Plus", localized("增大"), Icon::Add, 1));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

} // namespace skrim
