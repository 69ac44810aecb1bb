#include "app/Scanner/Scan/Capture/StillPreparation.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QTransform>

#include <filesystem>

namespace skrim {
namespace {

Status damaged()
{
    return Status::failure(localized("扫描仪传来的图像已损坏。"));
}

/// Empty when the file's size cannot be read, which is logged with the reason.
std::optional<qint64> sizeOf(const QString& path, const char* unreadable)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(QFile::encodeName(path).toStdString(), error);
    if (error) {
        logError(unreadable, QString::fromStdString(error.message()));
        return {};
    }
    return qint64(bytes);
}

bool hasUnusableFile(const StillPreparation& still)
{
    const std::optional<qint64> originalBytes =
        sizeOf(still.originalPath, "Error retrieving original file attributes: %@");
    const std::optional<qint64> laserBytes = sizeOf(still.laserPath, "Error retrieving laser file attributes: %@");
    if (!originalBytes || !laserBytes)
        return true;
    const bool empty = *originalBytes == 0 || *laserBytes == 0;
    logInfo(empty ? "original: %d, laser: %d, has zero size, exit" : "original: %d, laser: %d", *originalBytes,
            *laserBytes);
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
    if (!still.laserPath.isEmpty() && hasUnusableFile(still))
        return damaged();
    const std::optional<JpegHeader> header = readJpegHeader(still.originalPath);
    if (!header)
        return damaged();
    const bool isAsWanted = header->size == still.stillSize && still.turnDegrees == 0 && still.frameCropRatio == 0;
    // A model that is not in the catalogue has no still size to draw to.
    return (isAsWanted && !still.alwaysRedraw) || still.stillSize.isEmpty() ? Status() : redraw(still);
}

} // namespace skrim
