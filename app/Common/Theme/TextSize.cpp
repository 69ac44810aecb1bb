#include "app/Common/Theme/TextSize.h"

#include <QTextLayout>
#include <QWidget>

namespace skrim {
namespace {

/// What Qt's text layout takes for a side without a limit; its fixed-point numbers hold no more.
constexpr qreal kUnbounded = QWIDGETSIZE_MAX;

/// Lines are stacked as the painter stacks them when it draws wrapped text: each after the font's leading, on a whole
/// pixel, so that a label measured here is drawn in the same room.
QSizeF laidOut(QString text, const QFont& font, QSizeF box)
{
    QSizeF used(0, 0);
    if (text.isEmpty())
        return used;
    const qreal leading = std::max(0.0, QFontMetricsF(font).leading());
    QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        const qreal bottom = qCeil(used.height() + leading) + line.height();
        if (used.height() > 0 && bottom > box.height())
            break;
        used = {std::max(used.width(), line.naturalTextWidth()), bottom};
    }
    layout.endLayout();
    return used;
}

QSize roundedUp(QSizeF size)
{
    return {qCeil(size.width()), qCeil(size.height())};
}

} // namespace

QSize jn_sizeWithFontConstrainedToWidth(const QString& text, const QFont& font, qreal width)
{
    return roundedUp(laidOut(text, font, {width, kUnbounded}));
}

QSize jn_sizeWithFontConstrainedToHeight(const QString& text, const QFont& font, qreal height)
{
    return roundedUp(laidOut(text, font, {kUnbounded, height}));
}

int jn_heightWithFont(const QString& text, const QFont& font, qreal width)
{
    return jn_sizeWithFontConstrainedToWidth(text, font, width).height();
}

int jn_widthWithFont(const QString& text, const QFont& font, qreal height)
{
    return jn_sizeWithFontConstrainedToHeight(text, font, height).width();
}

} // namespace skrim
