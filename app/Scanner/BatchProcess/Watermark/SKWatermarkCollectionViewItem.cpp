#include "app/Scanner/BatchProcess/Watermark/SKWatermarkCollectionViewItem.h"

#include "app/Scanner/BatchProcess/Operations/Watermark.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace skrim {
namespace {

constexpr QSize kPictureSize(160, 180);
constexpr QSize kFrameSize(88, 98);
constexpr int kTextSizePercent = 19; // 30 pixels

/// The preset's size, or a smaller one where a long word turned across the picture would run off its corners, as
/// one does in a longer language: the preview shows the whole word.
int fittingSizePercent(const QString& text, const QString& family, const QPaintDevice* picture)
{
    const int side = std::min(kPictureSize.width(), kPictureSize.height());
    for (int percent = kTextSizePercent; percent > 1; --percent) {
        QFont font(family);
        font.setPixelSize(std::max(1, qRound(side * percent / 100.0)));
        const QFontMetricsF metrics(font, picture);
        // The box of a line turned by 45 degrees is as wide as its length and height together, over the root of 2.
        if ((metrics.horizontalAdvance(text) + metrics.height()) / std::sqrt(2.0) <= side)
            return percent;
    }
    return 1;
}

} // namespace

SKWatermarkCollectionViewItem::SKWatermarkCollectionViewItem(const QString& objectName)
    : PictureChoice(objectName, kFrameSize)
{
}

void SKWatermarkCollectionViewItem::setTtitleAndIconName(const QString& name)
{
    QImage picture(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    drawWatermark(picture, {.contents = name,
                            .fontFamily = font().family(),
                            .sizePercent = fittingSizePercent(name, font().family(), &picture)});
    setTitle(name);
    setPicture(picture);
}

} // namespace skrim
