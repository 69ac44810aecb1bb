#include "app/Scanner/BatchProcess/Watermark/SKWatermarkCollectionViewItem.h"

#include "app/Scanner/BatchProcess/Operations/Watermark.h"

namespace skrim {
namespace {

constexpr QSize kPictureSize(160, 180);
constexpr QSize kFrameSize(88, 98);
constexpr int kTextSizePercent = 19; // 30 pixels

} // namespace

SKWatermarkCollectionViewItem::SKWatermarkCollectionViewItem(const QString& objectName)
    : PictureChoice(objectName, kFrameSize)
{
}

void SKWatermarkCollectionViewItem::setTtitleAndIconName(const QString& name)
{
    QImage picture(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    drawWatermark(picture, {.contents = name, .fontFamily = font().family(), .sizePercent = kTextSizePercent});
    setTitle(name);
    setPicture(picture);
}

} // namespace skrim
