#include "app/Common/CustomizeView/SKButton.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Text.h"
#include "app/Common/Theme/Colors.h"
#include "app/Common/Theme/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace skrim {
namespace {

using namespace theme;

constexpr int kFlatPaddingPx = 12;
constexpr int kFramedPaddingPx = 20;
constexpr int kFramedMinWidthPx = 96;
constexpr int kToolMinWidthPx = 64;
/// Where a bar is short of room, a tool narrows to its caption, but never below this.
constexpr int kToolNarrowestPx = 48;
constexpr int kToolWrapWidthPx = 76;
constexpr int kToolCaptionTopPx = 33;
constexpr int kToolPaddingPx = 2;
constexpr int kToolIconPx = 22;
constexpr int kBadgePx = 8;
constexpr QSize kCardSize(280, 232);
constexpr int kCardShadowPx = 8;
constexpr int kCardRadius = 10;
constexpr int kCardDiscPx = 72;
constexpr QColor kSwatchOutline(0xB9, 0xBA, 0xBE);
constexpr int kWrappedCentred = int(Qt::AlignHCenter | Qt::AlignTop) | Qt::TextWordWrap;

constexpr int kTextRadius = 2;

/// By `SKButton::State` + 1: mixed, off, on.
using StateTable = std::array<SKButton::StateColors, 3>;

/// On black the dark and the light colours change places, so that the same button serves on both.
StateTable textColors(bool onDark)
{
    const QColor ink = onDark ? kWhite : kText;
    const QColor paper = onDark ? kText : kWhite;
    return {{{.text = kAccent, .border = kAccent, .background = Qt::transparent},
             {.text = ink, .border = ink, .background = Qt::transparent},
             {.text = paper, .border = ink, .background = ink}}};
}

size_t slotOf(SKButton::State state)
{
    return size_t(int(state) + 1);
}

QRect squareAt(QPoint centre, int side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

} // namespace

SKButton::SKButton(Style style, const QString& objectName, const QString& text, Icon icon, QWidget* parent)
    : QAbstractButton(parent), style_(style), glyph_(icon)
{
    setObjectName(objectName);
    setTitle(text);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    if (style == Style::Primary || style == Style::Tool)
        setFont(theme::font(style == Style::Primary ? TextStyle::Strong : TextStyle::Caption));
    const bool stretches = style == Style::Primary || style == Style::Secondary || style == Style::Row ||
                           style == Style::Tool || style == Style::Text || style == Style::CrashReport;
    setSizePolicy(stretches ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                  style == Style::Tool ? QSizePolicy::Minimum : QSizePolicy::Fixed);
}

SKImageButton::SKImageButton(Style style, const QString& objectName, const QString& text, Icon icon, QWidget* parent)
    : SKButton(style, objectName, text, icon, parent)
{
    Q_ASSERT(style == Style::IconOnly || style == Style::Flat || style == Style::Row || style == Style::Tool);
}

void SKButton::setTitle(const QString& text)
{
    setText(text);
    setAccessibleName(text);
    if (style_ == Style::IconOnly || style_ == Style::Swatch)
        setToolTip(text);
}

void SKButton::setGlyph(Icon icon)
{
    glyph_ = icon;
    updateGeometry();
    update();
}

void SKButton::setChecked(bool chosen)
{
    setCheckable(true);
    QAbstractButton::setChecked(chosen);
}

void SKButton::setBadge(bool shown)
{
    badge_ = shown;
    update();
}

void SKButton::setDetail(const QString& text)
{
    detail_ = text;
    setAccessibleDescription(text);
    update();
}

void SKButton::setWellColor(const QColor& color)
{
    wellColor_ = color;
    update();
}

void SKButton::setState(State state)
{
    state_ = state;
    update();
}

void SKButton::setStateColors(State state, const StateColors& colors)
{
    if (style_ == Style::CrashReport)
        return;
    stateColors_.at(slotOf(state)) = colors;
    update();
}

SKButton::StateColors SKButton::stateColors(State state) const
{
    const std::optional<StateColors>& chosen = stateColors_.at(slotOf(state));
    // The crash report is always shown on white.
    return chosen ? *chosen : textColors(style_ != Style::CrashReport && isOnDark(this)).at(slotOf(state));
}

void SKButton::setIdEnabled(bool enabled)
{
    idEnabled_ = enabled;
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

bool SKButton::event(QEvent* event)
{
    if (takenWhileSoftDisabled(idEnabled_, event))
        return true;
    if (event->type() == QEvent::ToolTip && !showsWholeText() && showWholeTextTip(event, this, toolTip(), text()))
        return true;
    return QAbstractButton::event(event);
}

int SKButton::inlineWidth() const
{
    const int iconPx = glyph_ == Icon::None ? 0 : kIconSize + (text().isEmpty() ? 0 : kSpacing);
    return iconPx + qCeil(QFontMetricsF(font()).horizontalAdvance(text()));
}

QSize SKButton::sizeHint() const
{
    switch (style_) {
    case Style::Primary:
    case Style::Secondary:
    case Style::Text:
    case Style::CrashReport:
        return {std::max(kFramedMinWidthPx, inlineWidth() + 2 * kFramedPaddingPx),
                style_ == Style::Primary ? kPrimaryHeight : kControlHeight};
    case Style::Flat:
        return {inlineWidth() + 2 * kFlatPaddingPx, kControlHeight};
    case Style::Row:
        return {inlineWidth() + 2 * kFlatPaddingPx, kControlHeight + 4};
    case Style::Tool: {
        const int width = std::max(kToolMinWidthPx, toolCaptionWidth());
        return {width, heightForWidth(width)};
    }
    case Style::Card:
        return kCardSize;
    default:
        return {kControlHeight, kControlHeight};
    }
}

void SKButton::setTextMayGiveWay(bool mayGiveWay)
{
    textMayGiveWay_ = mayGiveWay;
    setSizePolicy(mayGiveWay ? QSizePolicy::Maximum : QSizePolicy::Fixed, sizePolicy().verticalPolicy());
}

void SKButton::setCaptionShown(bool shown)
{
    if (std::exchange(captionShown_, shown) != shown)
        update();
}

void SKButton::setCaptionKept(bool kept)
{
    if (std::exchange(captionKept_, kept) != kept)
        update();
}

QSize SKButton::minimumSizeHint() const
{
    if (style_ == Style::Flat && textMayGiveWay_)
        return {kSpacing + (glyph_ == Icon::None ? 0 : kIconSize), kControlHeight};
    if (style_ != Style::Tool)
        return sizeHint();
    return {std::max(kToolNarrowestPx, toolCaptionWidth()), sizeHint().height()};
}

bool SKButton::hasHeightForWidth() const
{
    return style_ == Style::Tool;
}

int SKButton::heightForWidth(int width) const
{
    if (style_ != Style::Tool)
        return QAbstractButton::heightForWidth(width);
    const QRect caption(0, 0, width - 2 * kToolPaddingPx, 0);
    return kToolCaptionTopPx + fontMetrics().boundingRect(caption, kWrappedCentred, text()).height() + kSpacing;
}

int SKButton::toolCaptionWidth() const
{
    const QRect caption = fontMetrics().boundingRect(QRect(0, 0, kToolWrapWidthPx, 0), kWrappedCentred, text());
    // A word longer than the wrapping width, as German has, is never cut.
    int widestWord = 0;
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fontMetrics().horizontalAdvance(word));
    return std::max(caption.width(), widestWord) + 2 * kToolPaddingPx + 1;
}

SKButton::Look SKButton::look() const
{
    const bool hovered = underMouse() && isEnabled() && idEnabled_;
    if (style_ == Style::Primary)
        return {.fill = isDown()  ? kAccent.darker(110)
                        : hovered ? kAccent.lighter(108)
                                  : kAccent,
                .content = isEnabled() ? kText : textColor(this)};

    if (style_ == Style::Text || style_ == Style::CrashReport) {
        const StateColors colors = stateColors(state_);
        return {.fill = colors.background, .outline = colors.border, .content = colors.text};
    }

    const bool dark = isOnDark(this);
    const bool framed = style_ == Style::Secondary;
    if (isChecked())
        return {.fill = dark ? withAlpha(kAccent, 0.2) : kChosenFill,
                .outline = framed || style_ == Style::Swatch ? kAccent : QColor(Qt::transparent),
                .content = dark ? kAccent : kChosenText};

    const qreal tint = (isDown() ? 0.14 : hovered ? 0.07 : 0) * (dark ? 2 : 1);
    return {.fill = withAlpha(textColor(this), tint),
            .outline = framed ? kFrame : QColor(Qt::transparent),
            .content = textColor(this)};
}

void SKButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() && idEnabled_ ? 1 : kDisabledOpacity);
    const Look current = look();
    const bool textStyle = style_ == Style::Text || style_ == Style::CrashReport;
    if (style_ != Style::Card)
        paintBox(painter, rect(), current.fill, current.outline, textStyle ? kTextRadius : kRadius);

    QRect iconBox;
    switch (style_) {
    case Style::Tool:
        iconBox = paintTool(painter, current.content);
        break;
    case Style::IconOnly:
        iconBox = squareAt({width() / 2, height() / 2}, kIconSize);
        paintIcon(painter, glyph_, iconBox, current.content);
        break;
    case Style::Swatch:
        iconBox = paintSwatch(painter);
        break;
    case Style::Card:
        iconBox = paintCard(painter);
        break;
    default:
        iconBox = paintInline(painter, current.content);
    }
    if (badge_)
        paintBox(painter, squareAt(iconBox.topRight() + QPoint(0, 1), kBadgePx), kBadge, Qt::transparent,
                 kBadgePx / 2.0);
    paintFocusRing(painter, this, style_ == Style::Card ? kCardRadius + kCardShadowPx / 2 : kRadius);
}

QRect SKButton::inlineIconBox() const
{
    const int left = style_ == Style::Row ? kFlatPaddingPx : std::max(kSpacing / 2, (width() - inlineWidth()) / 2);
    return {left, (height() - kIconSize) / 2, glyph_ == Icon::None ? 0 : kIconSize, kIconSize};
}

QRect SKButton::textBox() const
{
    if (style_ == Style::Tool)
        return rect().adjusted(kToolPaddingPx, kToolCaptionTopPx, -kToolPaddingPx, 0);
    // Laid out from the left, then mirrored as a whole in a right-to-left language.
    const int left = inlineIconBox().left();
    return QStyle::visualRect(layoutDirection(), rect(),
                              rect().adjusted(glyph_ == Icon::None ? left : left + kIconSize + kSpacing, 0, 0, 0));
}

bool SKButton::showsWholeText() const
{
    switch (style_) {
    case Style::Tool: {
        if (!captionShown_ && !captionKept_)
            return false;
        const QRect box = textBox();
        const QRect caption =
            fontMetrics().boundingRect(QRect(box.topLeft(), QSize(box.width(), 0)), kWrappedCentred, text());
        return caption.width() <= box.width() && caption.bottom() <= box.bottom();
    }
    case Style::Primary:
    case Style::Secondary:
    case Style::Text:
    case Style::CrashReport:
    case Style::Flat:
    case Style::Row:
        return fontMetrics().horizontalAdvance(text()) <= textBox().width() &&
               fontMetrics().height() <= textBox().height();
    default:
        return true; // Its text is a tool tip, or wraps in a card of fixed size.
    }
}

QRect SKButton::paintInline(QPainter& painter, const QColor& color) const
{
    const QRect iconBox = QStyle::visualRect(layoutDirection(), rect(), inlineIconBox());
    paintIcon(painter, glyph_, iconBox, color);
    const QRect box = textBox();
    painter.setPen(color);
    painter.drawText(box, Qt::AlignVCenter | Qt::AlignAbsolute | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft),
                     cutToWidth(text(), fontMetrics(), box.width()));
    return iconBox;
}

QRect SKButton::paintTool(QPainter& painter, const QColor& color) const
{
    if (!captionShown_ && !captionKept_) {
        const QRect iconBox = squareAt({width() / 2, height() / 2}, kToolIconPx);
        paintIcon(painter, glyph_, iconBox, color);
        return iconBox;
    }
    const QRect iconBox((width() - kToolIconPx) / 2, kSpacing, kToolIconPx, kToolIconPx);
    paintIcon(painter, glyph_, iconBox, color);
    painter.setPen(color);
    painter.drawText(textBox(), kWrappedCentred, text());
    return iconBox;
}

QRect SKButton::paintSwatch(QPainter& painter) const
{
    const QRect swatch = rect() - (QMargins() + 5);
    paintBox(painter, swatch, wellColor_, detectedColor1(wellColor_, kBand) ? kSwatchOutline : QColor(Qt::transparent),
             3);
    return swatch;
}

QRect SKButton::paintCard(QPainter& painter) const
{
    const QRect card = rect() - (QMargins() + kCardShadowPx);
    const bool lifted = underMouse() && isEnabled();
    for (int spread = 1; lifted && spread < kCardShadowPx - 1; ++spread)
        paintBox(painter, card.translated(0, 2) + (QMargins() + spread), withAlpha(kText, 0.02), Qt::transparent,
                 kCardRadius + spread);
    paintBox(painter, card, kWhite, lifted ? kAccent : kDivider, kCardRadius);

    const QRect disc((width() - kCardDiscPx) / 2, card.top() + kMargin, kCardDiscPx, kCardDiscPx);
    paintBox(painter, disc, lifted ? kAccent : kChosenFill, Qt::transparent, kCardDiscPx / 2.0);
    paintIcon(painter, glyph_, disc - (QMargins() + kCardDiscPx / 4), lifted ? kText : kChosenText);

    QRect texts = card.adjusted(2 * kSpacing, kMargin + kCardDiscPx + 2 * kSpacing, -2 * kSpacing, 0);
    painter.setPen(kText);
    painter.setFont(theme::font(TextStyle::Title));
    painter.drawText(texts, kWrappedCentred, text());
    texts.setTop(texts.top() + painter.fontMetrics().height() + kSpacing);
    painter.setPen(kSecondaryText);
    painter.setFont(font());
    painter.drawText(texts, kWrappedCentred, keepingPhrasesWhole(detail_, painter.fontMetrics(), texts.width()));
    return disc;
}

bool takenWhileSoftDisabled(bool idEnabled, QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const bool presses = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
                         (key && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select));
    // Taken, so that it does not fall through to what lies behind; without a press there is no click.
    if (idEnabled || !presses)
        return false;
    event->accept();
    return true;
}

QString scaleText(double factor)
{
    // In single precision and cut toward zero, so that a factor just below 1 reads "-0%", not "+0%".
    const auto percent = [](float difference) { return int(difference * 100); };
    const auto value = float(factor);
    return value < 1 ? QString::asprintf("-%d%%", percent(1 - value)) : QString::asprintf("+%d%%", percent(value - 1));
}

void setTitleTextColor(QAbstractButton* button, const QColor& color)
{
    if (!color.isValid() || jn_isEmpty(button->text()))
        return;
    QPalette colors = button->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
        colors.setColor(role, color);
    button->setPalette(colors);
}

} // namespace skrim
