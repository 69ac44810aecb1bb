#include "app/Common/Theme/Theme.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/ViewLayout.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontDatabase>
#include <QLocale>
#include <QMimeDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace skrim::theme {
namespace {

constexpr qreal kSmallestBodyPt = 10.5;
constexpr int kToolTipDelayMs = 300;
constexpr int kScrollBarPx = 12;
constexpr int kScrollHandleInsetPx = 3;

/// Tells the kind of a file by its name alone. The toolkit's own provider reads the first bytes of each file that a
/// file dialog lists or completes, on the window's thread, and a file such as /proc/kmsg has none to give and never
/// ends its read: a save dialog in which "/proc/" was typed froze the whole application. Folders, devices and pipes it
/// judges without reading anything, so they stay the toolkit's.
class FileKindsByName : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        return QIcon::fromTheme(kindByName(info).iconName(), QFileIconProvider::icon(File));
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType kind = kindByName(info);
        return kind.comment().isEmpty() ? kind.name() : kind.comment();
    }

private:
    QMimeType kindByName(const QFileInfo& info) const
    {
        return kinds_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase kinds_;
};

/// Fusion, flattened where it shows between our own controls.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    using QProxyStyle::polish;

    /// Every file dialog, whoever opens it, takes the provider above.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        static FileKindsByName kinds;
        if (auto* dialog = qobject_cast<QFileDialog*>(widget))
            dialog->setIconProvider(&kinds);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return kToolTipDelayMs;
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ScrollBarExtent:
            return kScrollBarPx;
        case PM_ScrollBarSliderMin:
            return kControlHeight;
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
            return kSpacing;
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
            return widget && widget->isWindow() ? kSpacing : 0;
        case PM_ToolTipLabelFrameWidth:
            return kSpacing / 2;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control == CC_ScrollBar && bar)
            return scrollBarPart(*bar, part);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_ScrollBar)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        const bool inUse = option->state & (State_MouseOver | State_Sunken);
        const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
        painter->fillRect(option->rect, option->palette.window());
        paintBox(*painter, handle - (QMargins() + kScrollHandleInsetPx),
                 withAlpha(option->palette.windowText().color(), inUse ? 0.5 : 0.28), Qt::transparent,
                 kScrollBarPx / 2.0 - kScrollHandleInsetPx);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The toolkit's own file dialog shows names and paths as the rest of the interface does: "2026_12_30" and
        // "/home/ann" keep their order in a right-to-left window, where a name in a right-to-left script keeps its.
        if (option->direction == Qt::RightToLeft && isInFileDialog(widget)) {
            const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            if (element == CE_ItemViewItem && item && !item->text.isRightToLeft()) {
                QStyleOptionViewItem isolated(*item);
                isolated.text = leftToRight(item->text);
                return QProxyStyle::drawControl(element, &isolated, painter, widget);
            }
            const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            if (element == CE_ComboBoxLabel && box && !box->currentText.isRightToLeft()) {
                QStyleOptionComboBox isolated(*box);
                isolated.currentText = leftToRight(box->currentText);
                return QProxyStyle::drawControl(element, &isolated, painter, widget);
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static bool isInFileDialog(const QWidget* widget)
    {
        for (; widget; widget = widget->parentWidget()) {
            if (qobject_cast<const QFileDialog*>(widget))
                return true;
        }
        return false;
    }

    /// A scroll bar without arrow buttons.
    static QRect scrollBarPart(const QStyleOptionSlider& bar, SubControl part)
    {
        const bool horizontal = bar.orientation == Qt::Horizontal;
        const int length = horizontal ? bar.rect.width() : bar.rect.height();
        const qint64 total = qint64(bar.maximum) - bar.minimum + bar.pageStep;
        const int handle =
            std::min(length, std::max(kControlHeight, int(length * qint64(bar.pageStep) / std::max<qint64>(total, 1))));
        const int start =
            sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - handle, bar.upsideDown);
        const auto span = [&](int from, int to) {
            return visualRect(bar.direction, bar.rect,
                              horizontal ? QRect(from, 0, to - from, bar.rect.height())
                                         : QRect(0, from, bar.rect.width(), to - from));
        };
        switch (part) {
        case SC_ScrollBarGroove:
            return span(0, length);
        case SC_ScrollBarSubPage:
            return span(0, start);
        case SC_ScrollBarSlider:
            return span(start, start + handle);
        case SC_ScrollBarAddPage:
            return span(start + handle, length);
        default:
            return {};
        }
    }
};

QPalette fullPalette()
{
    QPalette palette(kText, kWhite, kWhite, kFrame, kDivider, kText, kWhite, kWhite, kWhite);
    palette.setColor(QPalette::AlternateBase, kPictureArea);
    palette.setColor(QPalette::Highlight, kChosenFill);
    palette.setColor(QPalette::HighlightedText, kChosenText);
    palette.setColor(QPalette::PlaceholderText, kSecondaryText);
    palette.setColor(QPalette::Link, kChosenText);
    palette.setColor(QPalette::LinkVisited, kChosenText);
    palette.setColor(QPalette::ToolTipBase, kText);
    palette.setColor(QPalette::ToolTipText, kWhite);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kFrame);
    return palette;
}

QFont applicationFont(const QString& language)
{
    static const QHash<QString, QString> regions = {{"zh-Hant", "TC"}, {"ja", "JP"}, {"ko", "KR"}};
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Qt answers this alias when the desktop names no font.
    const QString family = font.family() == "Sans Serif" && QFontDatabase::hasFamily("Inter") ? "Inter" : font.family();
    font.setFamilies({family, "Noto Sans CJK " + regions.value(language, "SC"), "Noto Sans Arabic"});
    font.setPointSizeF(std::max(font.pointSizeF(), kSmallestBodyPt));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

void apply(const QString& language)
{
    QApplication::setStyle(new Style);
    QApplication::setPalette(fullPalette());
    QApplication::setFont(applicationFont(language));
    // Arabic mirrors the whole window; paths and numbers inside a text keep their own direction.
    QApplication::setLayoutDirection(QLocale(language).textDirection());
    QToolTip::setPalette(fullPalette());
    QToolTip::setFont(font(TextStyle::Caption));
}

QFont font(TextStyle style)
{
    QFont font = QApplication::font();
    const auto resized = [&font](qreal factor, QFont::Weight weight) {
        font.setPointSizeF(font.pointSizeF() * factor);
        font.setWeight(weight);
        return font;
    };
    switch (style) {
    case TextStyle::Strong:
        return resized(1, QFont::DemiBold);
    case TextStyle::Caption:
        return resized(12.0 / 14, QFont::Normal);
    case TextStyle::Section:
        font.setCapitalization(QFont::AllUppercase);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
        return resized(12.0 / 14, QFont::DemiBold);
    case TextStyle::Title:
        return resized(16.0 / 14, QFont::DemiBold);
    case TextStyle::Headline:
        return resized(2, QFont::DemiBold);
    default:
        return font;
    }
}

void setBackground(QWidget* widget, const QColor& color)
{
    const bool dark = color.lightnessF() < 0.5;
    QPalette palette;
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::WindowText, dark ? kWhite : kText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dark ? kSecondaryText : kFrame);
    // Secondary texts are drawn with this role.
    palette.setColor(QPalette::PlaceholderText, dark ? kFrame : kSecondaryText);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool isOnDark(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window).lightnessF() < 0.5;
}

QColor textColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

void paintBox(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& outline, qreal radius)
{
    const bool outlined = outline.alpha() > 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outlined ? QPen(outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawPath(sk_bezierPathWithRoundedRect(outlined ? box.adjusted(0.5, 0.5, -0.5, -0.5) : box, radius));
    painter.restore();
}

double getCurrentScreenDeviceScaleFactor(const QWidget* shown)
{
    if (shown)
        return shown->devicePixelRatioF();
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : nullptr;
    return screen ? std::max(1.0, screen->devicePixelRatio()) : 1.0;
}

namespace {

void drawFocusRing(QPainter& painter, const QWidget* widget, const QRectF& box, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isOnDark(widget) ? kWhite : kChosenText, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

} // namespace

void paintFocusRing(QPainter& painter, const QWidget* widget, qreal radius)
{
    paintFocusRing(painter, widget, widget->rect(), radius);
}

void paintFocusRing(QPainter& painter, const QWidget* widget, const QRectF& box, qreal radius)
{
    if (widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        drawFocusRing(painter, widget, box, radius);
}

void paintClickableFocusRing(QPainter& painter, const QWidget* widget, bool clicked)
{
    if (widget->hasFocus() && (clicked || widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)))
        drawFocusRing(painter, widget, widget->rect(), kRadius);
}

} // namespace skrim::theme
