#include "app/Common/Theme/Icons.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>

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

/// Draws the glyph afresh for each size that a widget asks for, in pixels of its screen: a set of pictures drawn at a
/// few sizes beforehand was scaled down to the others, which softened the glyph's edges by up to a fifth of their
/// strength at 200 % and at 150 %.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(Icon icon, const QColor& color) : icon_(icon), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        if (!isShaded(mode)) {
            paintIcon(*painter, icon_, rect, color_);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, {}));
    }

    QPixmap pixmap(const QSize& sizePx, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(sizePx);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paintIcon(painter, icon_, picture.rect(), color_);
        painter.end();
        if (!isShaded(mode))
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QIconEngine* clone() const override { return new GlyphIconEngine(icon_, color_); }

private:
    /// Dimmed when disabled and tinted when selected, as the toolkit shades any icon of its own widgets; an active one,
    /// under the pointer, it leaves as it is.
    static bool isShaded(QIcon::Mode mode) { return mode == QIcon::Disabled || mode == QIcon::Selected; }

    const Icon icon_;
    const QColor color_;
};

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
    return QIcon(new GlyphIconEngine(icon, color));
}

} // namespace skrim
