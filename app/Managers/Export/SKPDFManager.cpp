#include "app/Managers/Export/SKPDFManager.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Imaging/JpegQuality.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "platform/OrderedPool.h"
#include "platform/SafeFile.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>

namespace skrim {
namespace {

constexpr float kQualityAtLevel100 = 0.75f;

double qualityAtLevel(int level)
{
    return float(level) * kQualityAtLevel100 / 100;
}

struct PageLayout {
    QSizeF sizePt;
    QRectF pictureRectPt;
};

QSizeF resolutionOf(const JpegMetadata& metadata, bool isA3Device)
{
    const std::optional<PageIdentity> identity =
        isA3Device ? std::nullopt : PageIdentity::fromUserComment(metadata.userComment);
    const double measured = identity ? identity->measuredDpi() : 0;
    return SKPDFManager::pageResolution(metadata.dpi, measured, isA3Device);
}

double sideInPoints(int pixels, double dpi)
{
    return std::ceil(pixels * kPointsPerInch / (dpi > 0 ? dpi : kPointsPerInch));
}

PageLayout layOut(QSize sizePx, QSizeF dpi, QSizeF paperPt)
{
    const QSizeF ownSizePt(sideInPoints(sizePx.width(), dpi.width()), sideInPoints(sizePx.height(), dpi.height()));
    if (paperPt.isEmpty())
        return {ownSizePt, QRectF({}, ownSizePt)};
    const QSizeF fitted = SKPDFManager::calculateSize(ownSizePt, paperPt);
    const QSizeF margin = (paperPt - fitted) / 2;
    return {paperPt, QRectF(QPointF(margin.width(), margin.height()), fitted)};
}

/// The page decoded and encoded anew at the level's quality, never its file's own data, so that every page of a
/// document has the quality that its level names, whatever the file held.
/// The pages of an export come one after another to each of its threads, which live as long as the export does: each
/// keeps its buffers for its next page.
PdfPicture pictureOf(const QString& path, int level, JpegMetadata& metadata)
{
    const QByteArray bytes = readFile(path).value_or(QByteArray());
    // The picture's data carries what its file held, but a profile only where it fits the pixels as they are encoded
    // anew: inks become RGB, and a profile cut short or of the other kind describes nothing in them.
    const auto fitting = [](JpegMetadata kept, const QByteArray& profile) {
        if (profile.isEmpty())
            kept.profileSegments.clear();
        return kept;
    };
    if (!bytes.startsWith("\xFF\xD8")) {
        const SourcePage source = SourcePage::fromData(bytes);
        metadata = source.metadata;
        const bool isGrey = source.image.format() == QImage::Format_Grayscale8;
        const QByteArray profile = source.iccProfile(isGrey);
        return {encodeJpeg(source.image, qualityAtLevel(level), fitting(source.metadata, profile)), source.image.size(),
                isGrey, profile};
    }
    thread_local JpegReencoder reencoder;
    const JpegHeader header = parseJpegHeader(bytes).value_or(JpegHeader());
    const SourcePage source{.metadata = header.metadata};
    metadata = header.metadata;
    const bool isGrey = header.componentCount == 1;
    const QByteArray profile = source.iccProfile(isGrey);
    return {reencoder.reencode(bytes, qualityAtLevel(level), fitting(header.metadata, profile)), header.size, isGrey,
            profile};
}

std::optional<PdfPage> makePage(const QString& path, const PdfExportOptions& options)
{
    JpegMetadata metadata;
    PdfPicture picture = pictureOf(path, options.compressionLevel, metadata);
    if (picture.data.isEmpty())
        return std::nullopt;
    const PageLayout layout = layOut(picture.sizePx, resolutionOf(metadata, options.isA3Device),
                                     PDFPaperPixels(options.paperSize, options.orientation));
    return PdfPage{.sizePt = layout.sizePt, .picture = std::move(picture), .pictureRectPt = layout.pictureRectPt};
}

} // namespace

ExportResult SKPDFManager::createPDFWithImages(const QStringList& images, const QString& savePath,
                                               const PdfExportOptions& options, const ExportProgress& progress)
{
    if (images.isEmpty() || savePath.isEmpty())
        return {};
    if (options.outputMethod == OutputMethod::OneFile) {
        removeStaleTemporaryFiles(QFileInfo(savePath).path());
        if (const Status target = checkFileTarget(savePath); !target)
            return {.failures = {target.reason()}};
        return PDFWithImages(images, savePath, options, progress);
    }
    if (options.outputMethod != OutputMethod::FilePerPage)
        return {};
    const auto writeOne = [&](const QString& image, const QString& output) {
        return PDFWithImages({image}, output, options);
    };
    return exportFilePerPage(images, savePath, "pdf", writeOne, progress, PageDecoding::InBands);
}

ExportResult SKPDFManager::PDFWithImages(const QStringList& images, const QString& savePath,
                                         const PdfExportOptions& options, const ExportProgress& progress)
{
    PdfDocument document(savePath, options.document);
    if (!document.status())
        return {.failures = {document.status().reason()}};

    ExportResult result;
    produceInOrder(
        images.size(), exportThreadCount(images, PageDecoding::InBands),
        [&](qsizetype index) { return makePage(images[index], options); },
        [&](qsizetype index, const std::optional<PdfPage>& page) {
            if (page)
                document.addPage(*page);
            else
                result.unreadablePages << images[index];
            if (progress)
                progress(index + 1);
            return bool(document.status());
        });
    if (document.pageCount() > 0)
        result.addFile(document.commit(), document.pageCount());
    return result;
}

QByteArray SKPDFManager::adjustCompressionLevel(int level, const SourcePage& page)
{
    return encodeJpeg(page.image, qualityAtLevel(level), page.metadata);
}

QImage SKPDFManager::getPreviewWithImageData(const QByteArray& imageData, PaperOrientation orientation,
                                             PaperSize paperSize)
{
    const std::optional<JpegHeader> header = parseJpegHeader(imageData);
    if (!header)
        return {};
    const QSizeF paperPt = PDFPaperPixels(paperSize, orientation);
    PageLayout layout = layOut(header->size, resolutionOf(header->metadata, /*isA3Device=*/false), paperPt);
    // One pixel a point, but a page of a low density, larger in points than its picture in pixels, is shown at the
    // picture's own pixels: at 8 DPI an A4 scan took 2.8 GB, and at 1 DPI none could be had, so it seemed unreadable.
    if (paperPt.isEmpty()) {
        const double scale = std::min(
            {1.0, header->size.width() / layout.sizePt.width(), header->size.height() / layout.sizePt.height()});
        const QSizeF shown = layout.sizePt * scale;
        layout.sizePt = {std::max(1.0, std::round(shown.width())), std::max(1.0, std::round(shown.height()))};
        layout.pictureRectPt = QRectF({}, layout.sizePt);
    }
    const QImage picture = decodeJpeg(imageData, layout.pictureRectPt.size().toSize());
    QImage canvas = picture.isNull() ? QImage() : QImage(layout.sizePt.toSize(), QImage::Format_RGB32);
    if (canvas.isNull())
        return {};
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(layout.pictureRectPt, picture);
    painter.end();
    return canvas;
}

QSizeF SKPDFManager::calculateSize(QSizeF content, QSizeF backgroundSize)
{
    const double w = content.width(), h = content.height();
    const double W = backgroundSize.width(), H = backgroundSize.height();
    if (w == 0 && h == 0)
        return {0, 0};
    // A relatively wider background is filled in height; a tie fills the width. A content of one empty side stays
    // empty on that side.
    const QSizeF fitted = W / H > w / h ? QSizeF(w * H / h, H) : QSizeF(W, h * W / w);
    return {std::ceil(fitted.width()), std::ceil(fitted.height())};
}

QSizeF SKPDFManager::pageResolution(QSizeF fileDpi, double measuredDpi, bool isA3Device)
{
    return measuredDpi > 0 && !isA3Device ? QSizeF(measuredDpi, measuredDpi) : fileDpi;
}

std::optional<QSizeF> SKPDFManager::pageResolutionOfFile(const QString& path, bool isA3Device)
{
    const std::optional<JpegHeader> header = readJpegHeader(path);
    return header ? std::optional(resolutionOf(header->metadata, isA3Device)) : std::nullopt;
}

} // namespace skrim
