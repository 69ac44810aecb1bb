#include "app/Scanner/Scan/Capture/StillPreparation.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QFileInfo>
#include <QTransform>

namespace skrim {
namespace {

Status damaged()
{
    return Status::failure(localized("扫描仪传来的图像已损坏。"));
}

bool hasEmptyFile(const StillPreparation& still)
{
    const qint64 originalBytes = QFileInfo(still.originalPath).size();
    const qint64 laserBytes = QFileInfo(still.laserPath).size();
    const bool empty = originalBytes == 0 || laserBytes == 0;
    logInfo(empty ? "original: %d, laser: %d, has zero size, exit" : "original: %d, laser: %d", originalBytes,
            laserBytes);
    return empty;
}

Status redraw(const StillPreparation& still)
{
    QImage image = loadImage(still.originalPath);
    if (image.isNull())
        return damaged();
    if (still.turnDegrees != 0)
        image = image.transformed(QTransform().rotate(-still.turnDegrees));
    if (still.frameCropRatio > 0) {
        const QSize margins(int(still.frameCropRatio * image.width()), int(still.frameCropRatio * image.height()));
        image = image.copy({QPoint(margins.width() / 2, margins.height() / 2), image.size() - margins});
    }
    const QByteArray jpeg = encodeJpeg(image.scaled(still.stillSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return jpeg.isEmpty() ? damaged() : writeFile(still.originalPath, jpeg, IfExists::Replace);
}

} // namespace

Status prepareStill(const StillPreparation& still)
{
    if (!still.laserPath.isEmpty() && hasEmptyFile(still))
        return damaged();
    const std::optional<JpegHeader> header = readJpegHeader(still.originalPath);
    if (!header)
        return damaged();
    const bool isAsWanted = header->size == still.stillSize && still.turnDegrees == 0 && still.frameCropRatio == 0;
    // A model that is not in the catalogue has no still size to draw to.
    return (isAsWanted && !still.alwaysRedraw) || still.stillSize.isEmpty() ? Status() : redraw(still);
}

} // namespace skrim
