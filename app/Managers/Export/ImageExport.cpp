#include "app/Managers/Export/ImageExport.h"

#include "app/Managers/FileManager/PaperSize.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QColorSpace>

namespace skrim {
namespace {

int dotsPerMetre(int dpi)
{
    return qRound(dpi * 1000 / kMillimetresPerInch);
}

QImage readInSrgb(const QString& path, QImage::Format format)
{
    SourcePage page = SourcePage::read(path);
    QImage image = std::move(page.image).convertToFormat(format);
    if (const QByteArray profile = page.iccProfile(/*forGrey=*/false); !profile.isEmpty()) {
        image.setColorSpace(QColorSpace::fromIccProfile(profile));
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    image.setColorSpace(QColorSpace::SRgb);
    image.setDotsPerMeterX(dotsPerMetre(page.metadata.dpi.width()));
    image.setDotsPerMeterY(dotsPerMetre(page.metadata.dpi.height()));
    return image;
}

ExportResult outputImage(const QString& page, const QString& output, QImage::Format pixels, const char* fileFormat)
{
    const QImage image = readInSrgb(page, pixels);
    if (image.isNull())
        return {.unreadablePages = {page}};
    QBuffer encoded;
    ExportResult result;
    result.addFile(image.save(&encoded, fileFormat) ? writeFile(output, encoded.data(), IfExists::Replace)
                                                    : Status::failure(output + ": cannot be encoded"),
                   1);
    return result;
}

ExportResult outputImageForPNG(const QString& page, const QString& output)
{
    logInfo("path:%@", output);
    ExportResult result = outputImage(page, output, QImage::Format_RGBA8888, "PNG");
    if (!result.isComplete())
        logError("写入PNG文件失败：%@", result.failures.value(0, page));
    return result;
}

ExportResult outputImageForBmp(const QString& page, const QString& output)
{
    ExportResult result = outputImage(page, output, QImage::Format_RGB32, "BMP");
    if (!result.isComplete())
        logError("写入BMP文件失败");
    return result;
}

} // namespace

ExportResult outputImages(const QStringList& pages, const QString& folder, OutputImageFormat format,
                          const ExportProgress& progress)
{
    return format == OutputImageFormat::Png ? exportFilePerPage(pages, folder, "png", outputImageForPNG, progress)
                                            : exportFilePerPage(pages, folder, "bmp", outputImageForBmp, progress);
}

} // namespace skrim
