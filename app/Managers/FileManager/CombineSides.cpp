#include "app/Managers/FileManager/CombineSides.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/FileManager/PaperSize.h"
#include "platform/SafeFile.h"

#include <QPainter>

namespace skrim {
namespace {

constexpr double kSideEnlargement = 1.02;

QSize canvasSizeOf(const SKImageModel& front)
{
    return paperSizeInPixels(PaperSize(front.compositeFormat), PaperOrientation(front.compositeOrientation),
                             front.DPIWidth);
}

QRect halfOf(QSize canvas, CompositeOrientation orientation, bool isFront)
{
    if (orientation == CompositeOrientation::SideBySide)
        return {isFront ? 0 : canvas.width() / 2, 0, canvas.width() / 2, canvas.height()};
    const int height = canvas.height() / 2;
    return {0, canvas.height() - (isFront ? 2 : 1) * height, canvas.width(), height};
}

/// At the output's density. Without a known density of the scan, it is taken to be the same.
QSize sideSizeOf(QSize pixels, int dpi, int experienceDpi)
{
    const auto length = [&](qint64 count) {
        return int(double(experienceDpi > 0 ? count * dpi / experienceDpi : count) * kSideEnlargement);
    };
    return {length(pixels.width()), length(pixels.height())};
}

QImage beginCanvas(const SKImageModel& front, bool isFront)
{
    if (isFront) {
        QImage canvas(canvasSizeOf(front), QImage::Format_RGB32);
        canvas.fill(Qt::white);
        return canvas;
    }
    const QImage earlier = loadImage(front.workPath);
    return (earlier.isNull() ? loadImage(front.filePath) : earlier).convertToFormat(QImage::Format_RGB32);
}

} // namespace

QSize calculateSize(QSize size, QSize backgroundSize)
{
    if (size.boundedTo(backgroundSize) == size)
        return size;
    const double width = size.width(), height = size.height();
    if (double(backgroundSize.width()) / backgroundSize.height() > width / height)
        return {int(float(width * backgroundSize.height() / height)), backgroundSize.height()};
    return {backgroundSize.width(), int(float(height * backgroundSize.width() / width))};
}

Status drawCombineSidesWithModel(const SKImageModel& front, const QString& sideFile, bool isFrontBack, QImage& canvas)
{
    const QImage side = loadImage(sideFile);
    if (isFrontBack || canvas.isNull())
        canvas = beginCanvas(front, isFrontBack);
    if (side.isNull() || canvas.isNull())
        return Status::failure(localized("无法读取图像。"));

    const QRect half = halfOf(canvas.size(), front.compositeOrientation, isFrontBack);
    const QSize size = calculateSize(sideSizeOf(side.size(), front.DPIWidth, front.experienceDPI), half.size());
    const QPoint margin((half.width() - size.width()) / 2, (half.height() - size.height()) / 2);
    {
        QPainter painter(&canvas);
        painter.fillRect(half, Qt::white); // A try that was cut short may have drawn here.
        painter.drawImage(half.topLeft() + margin, side.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    const QByteArray jpeg = encodeJpeg(canvas);
    if (Status written = writeFile(front.workPath, jpeg, IfExists::Replace); !written)
        return written;
    return writeFile(front.tempPath, jpeg, IfExists::Replace);
}

} // namespace skrim
