#include "app/Common/Theme/Icons.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <map>

namespace skrim {
namespace {

constexpr int kEmPx = 512;

/// The glyph in a square of `kEmPx` about the origin. Outlines stay sharp at any scale and get no colour fringes.
const QPainterPath& outlineOf(Icon icon)
{
    static std::map<Icon, QPainterPath> outlines;
    const auto [entry, isNew] = outlines.try_emplace(icon);
    if (isNew) {
        QFont font("Material Icons");
        font.setPixelSize(kEmPx);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont glyphs = QRawFont::fromFont(font);
        const quint32 glyph = glyphs.glyphIndexesForString(QChar(char16_t(icon))).value(0);
        entry->second = glyphs.pathForGlyph(glyph).translated(-kEmPx / 2.0, kEmPx / 2.0);
    }
    return entry->second;
}

/// Arrows that point along the line of reading turn with it; turns, media controls and compass points keep their way.
bool turnsWithReading(Icon icon)
{
    switch (icon) {
    case Icon::Back:
    case Icon::Previous:
    case Icon::Next:
    case Icon::First:
    case Icon::Last:
    case Icon::Undo:
    case Icon::Redo:
        return true;
    default:
        return false;
    }
}

} // namespace

void paintIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& color)
{
    if (icon == Icon::None)
        return;
    const qreal scale = std::min(box.width(), box.height()) / kEmPx;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    const bool mirrored = turnsWithReading(icon) && QGuiApplication::layoutDirection() == Qt::RightToLeft;
    painter.scale(mirrored ? -scale : scale, scale);
    painter.fillPath(outlineOf(icon), color);
    painter.restore();
}

QIcon makeIcon(Icon icon, const QColor& color)
{
    QIcon result;
    for (const int sidePx : {16, 20, 24, 40, 48, 96}) {
        QPixmap pixmap(sidePx, sidePx);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintIcon(painter, icon, pixmap.rect(), color);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace skrim
