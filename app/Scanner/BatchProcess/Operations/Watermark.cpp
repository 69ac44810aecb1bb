#include "app/Scanner/BatchProcess/Operations/Watermark.h"

#include "app/Common/Imaging/JpegCodec.h"

#include <QPainter>

#include <numbers>

namespace skrim {
namespace {

constexpr double kDiagonalDegrees = -45;

} // namespace

QPointF watermarkCentre(QSize page, QSizeF text, double fontSizePx, WatermarkEdition edition, Qt::Alignment alignment)
{
    // Half the side of the square that the turned text fills.
    const double reach = (text.width() + text.height()) / 2 / std::numbers::sqrt2;
    const QSizeF offset =
        edition == WatermarkEdition::Level ? (text + QSizeF(fontSizePx, fontSizePx)) / 2 : QSizeF(reach, reach);
    const auto along = [&](int length, double inset, Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
        return alignment.testFlag(start) ? inset : alignment.testFlag(end) ? length - inset : length / 2.0;
    };
    return {along(page.width(), offset.width(), Qt::AlignLeft, Qt::AlignRight),
            along(page.height(), offset.height(), Qt::AlignTop, Qt::AlignBottom)};
}

void drawWatermark(QImage& page, const Watermark& mark)
{
    QFont font(mark.fontFamily);
    font.setPixelSize(std::max(1, qRound(std::min(page.width(), page.height()) * mark.sizePercent / 100.0)));
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QFontMetricsF metrics(font, &page);
    const QSizeF text(metrics.horizontalAdvance(mark.contents), metrics.height());

    QPainter painter(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(watermarkCentre(page.size(), text, font.pixelSize(), mark.edition, mark.alignment));
    if (mark.edition == WatermarkEdition::Diagonal)
        painter.rotate(kDiagonalDegrees);
    painter.setFont(font);
    painter.setPen(mark.color);
    painter.drawText(QPointF(-text.width() / 2, metrics.ascent() - text.height() / 2), mark.contents);
}

QImage addTextWatermarkWithImagePath(const QString& path, const Watermark& mark)
{
    QImage page = loadImage(path).convertToFormat(QImage::Format_RGB32);
    if (!page.isNull())
        drawWatermark(page, mark);
    return page;
}

PageOperation addWatermark(const Watermark& mark)
{
    return {[mark](SKImageModel& copy, PageSource& source) {
        source = {.image = addTextWatermarkWithImagePath(copy.filePath, mark), .fromPath = true};
        return source.image.isNull() ? unreadablePage() : Status();
    }};
}

} // namespace skrim
