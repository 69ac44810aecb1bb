#include "app/Common/CustomizeView/SKCheckButton.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Theme/TextSize.h"
#include "app/Common/Theme/Theme.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace skrim {
namespace {

using namespace theme;

constexpr int kTextFlags = int(Qt::AlignVCenter) | Qt::TextWordWrap;
constexpr int kStepPx = kIconSize + kSpacing;
constexpr int kMarkLeftPx = 2;
constexpr int kNarrowestTextPx = 96;
constexpr QColor kGrayText(0x93, 0x93, 0x93);

void setUp(QAbstractButton* button, const QString& objectName)
{
    button->setObjectName(objectName);
    button->setAccessibleName(button->text());
    button->setAttribute(Qt::WA_Hover);
    button->setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    button->setSizePolicy(policy);
}

QSize hintFor(const QAbstractButton* button, int textLeft, int widestText = QWIDGETSIZE_MAX)
{
    if (button->text().isEmpty())
        return {textLeft - kSpacing + kMarkLeftPx, kControlHeight};
    // Measured as the text is laid out when drawn: a shaped script such as Arabic can lay out wider than its advance,
    // and would then wrap into a second line that the row's height cuts off.
    const int textWidth = std::max(qCeil(QFontMetricsF(button->font()).horizontalAdvance(button->text())),
                                   jn_widthWithFont(button->text(), button->font(), QWIDGETSIZE_MAX)) +
                          1;
    return {textLeft + std::min(textWidth, widestText) + kSpacing, kControlHeight};
}

int heightFor(const QAbstractButton* button, int textLeft, int width)
{
    const int textHeight = jn_heightWithFont(button->text(), button->font(), std::max(1, width - textLeft - kSpacing));
    // One line stays at the control's height, which holds also the taller line of Arabic: the rows of the mode panel
    // grew by a fifth there, and its last choice went out of sight on the smallest screen. Wrapped lines get room above
    // and below.
    if (textHeight <= kControlHeight &&
        textHeight <= jn_heightWithFont(button->text(), button->font(), QWIDGETSIZE_MAX))
        return kControlHeight;
    return std::max(kControlHeight, textHeight + kSpacing);
}

/// Measured from the left, and from the right in a right-to-left language.
QRect iconBoxAt(const QWidget* button, int left)
{
    return QStyle::visualRect(button->layoutDirection(), button->rect(),
                              {left, (button->height() - kIconSize) / 2, kIconSize, kIconSize});
}

void paintText(QPainter& painter, const QAbstractButton* button, int textLeft, const QColor& color)
{
    painter.setPen(color);
    painter.drawText(QStyle::visualRect(button->layoutDirection(), button->rect(),
                                        button->rect().adjusted(textLeft, 0, -kSpacing, 0)),
                     kTextFlags, button->text());
    paintFocusRing(painter, button);
}

} // namespace

SKCheckButton::SKCheckButton(const QString& objectName, const QString& text, Style style, QWidget* parent)
    : QCheckBox(text, parent), style_(style)
{
    setUp(this, objectName);
}

void SKCheckButton::toggleOnClick()
{
    connect(this, &SKCheckButton::clicked, this, &SKCheckButton::toggle);
}

QSize SKCheckButton::sizeHint() const
{
    return hintFor(this, kMarkLeftPx + kStepPx);
}

QSize SKCheckButton::minimumSizeHint() const
{
    return hintFor(this, kMarkLeftPx + kStepPx, kNarrowestTextPx);
}

int SKCheckButton::heightForWidth(int width) const
{
    return heightFor(this, kMarkLeftPx + kStepPx, width);
}

void SKCheckButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    const QRect markBox = iconBoxAt(this, kMarkLeftPx);
    if (isChecked()) {
        const bool mixed = checkState() == Qt::PartiallyChecked && style_ != Style::SelectAll;
        painter.fillRect(markBox - (QMargins() + kIconSize / 5), kWhite);
        paintIcon(painter, mixed ? Icon::CheckMixed : Icon::CheckOn, markBox, kAccent);
    } else {
        paintIcon(painter, Icon::CheckOff, markBox, underMouse() || !isEnabled() ? textColor(this) : kFrame);
    }
    paintText(painter, this, kMarkLeftPx + kStepPx, style_ == Style::Gray ? kGrayText : textColor(this));
}

SKRadioButton::SKRadioButton(const QString& objectName, const QString& text, Icon icon, QWidget* parent)
    : QRadioButton(text, parent), glyph_(icon)
{
    setUp(this, objectName);
    setAutoExclusive(false);
}

void SKRadioButton::setHighlightsRow(bool highlights)
{
    highlightsRow_ = highlights;
    updateGeometry();
    update();
}

int SKRadioButton::markLeft() const
{
    return highlightsRow_ ? kSpacing : kMarkLeftPx;
}

int SKRadioButton::textLeft() const
{
    return markLeft() + (glyph_ == Icon::None ? 1 : 2) * kStepPx;
}

QSize SKRadioButton::sizeHint() const
{
    return hintFor(this, textLeft());
}

QSize SKRadioButton::minimumSizeHint() const
{
    return hintFor(this, textLeft(), kNarrowestTextPx);
}

int SKRadioButton::heightForWidth(int width) const
{
    return heightFor(this, textLeft(), width);
}

void SKRadioButton::setIdEnabled(bool enabled)
{
    idEnabled_ = enabled;
    update();
}

bool SKRadioButton::event(QEvent* event)
{
    return takenWhileSoftDisabled(idEnabled_, event) || QRadioButton::event(event);
}

void SKRadioButton::keyPressEvent(QKeyEvent* event)
{
    if (!isChecked() || event->key() != Qt::Key_Space)
        QRadioButton::keyPressEvent(event);
}

void SKRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() && idEnabled_ ? 1 : kDisabledOpacity);
    const bool dark = isOnDark(this);
    const QColor chosen = dark ? kAccent : kChosenText;
    const bool lit = highlightsRow_ && isChecked();
    if (lit)
        paintBox(painter, rect(), dark ? withAlpha(kAccent, 0.2) : kChosenFill);
    else if (highlightsRow_ && underMouse() && isEnabled() && idEnabled_)
        paintBox(painter, rect(), withAlpha(textColor(this), 0.07));

    const QColor content = lit ? chosen : textColor(this);
    paintIcon(painter, isChecked() ? Icon::RadioOn : Icon::RadioOff, iconBoxAt(this, markLeft()) - (QMargins() + 1),
              isChecked() ? chosen : content);
    paintIcon(painter, glyph_, iconBoxAt(this, markLeft() + kStepPx), content);
    paintText(painter, this, textLeft(), content);
}

SKRadioGroup::SKRadioGroup(const QString& objectName, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation)
{
    setObjectName(objectName);
    const bool vertical = orientation == Qt::Vertical;
    auto* list = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    list->setContentsMargins({});
    list->setSpacing(vertical ? 0 : kSpacing);
    if (!vertical)
        list->setAlignment(Qt::AlignLeft);
}

SKRadioButton* SKRadioGroup::add(int id, const QString& text, Icon icon)
{
    auto* radio = new SKRadioButton(objectName() + QString::number(id), text, icon);
    radio->setHighlightsRow(orientation_ == Qt::Vertical);
    layout()->addWidget(radio);
    buttons_.insert(id, radio);
    arrowKeys_->add(radio);
    connect(radio, &SKRadioButton::clicked, this, [this, id] {
        setCurrent(id);
        emit chosen(id);
    });
    return radio;
}

void SKRadioGroup::setCurrent(int id)
{
    for (const auto [buttonId, radio] : buttons_.asKeyValueRange())
        radio->setChecked(buttonId == id);
}

std::optional<int> SKRadioGroup::current() const
{
    for (const auto [id, radio] : buttons_.asKeyValueRange()) {
        if (radio->isChecked())
            return id;
    }
    return std::nullopt;
}

void RadioArrowKeys::add(QAbstractButton* radio)
{
    inOrder_ << radio;
    radio->installEventFilter(this);
}

bool RadioArrowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto* from = static_cast<QAbstractButton*>(watched);
    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!choosesOnArrow_ && isReturn && !from->isChecked()) {
        from->click();
        return true;
    }
    const int forward = from->isRightToLeft() ? -1 : 1;
    int steps = 0;
    switch (key->key()) {
    case Qt::Key_Up:
        steps = -columns_;
        break;
    case Qt::Key_Down:
        steps = columns_;
        break;
    case Qt::Key_Left:
        steps = -forward;
        break;
    case Qt::Key_Right:
        steps = forward;
        break;
    default:
        return false;
    }
    step(from, steps);
    return true;
}

void RadioArrowKeys::step(QAbstractButton* from, int steps)
{
    const qsizetype count = inOrder_.size();
    const qsizetype start = inOrder_.indexOf(from);
    for (qsizetype i = 1; i < count; ++i) {
        QAbstractButton* next = inOrder_[((start + steps * i) % count + count) % count];
        const auto* radio = qobject_cast<const SKRadioButton*>(next);
        if (next->isHidden() || !next->isEnabled() || (radio && !radio->idEnabled()))
            continue;
        next->setFocus(Qt::TabFocusReason);
        if (choosesOnArrow_ && !next->isChecked())
            next->click();
        return;
    }
}

} // namespace skrim
