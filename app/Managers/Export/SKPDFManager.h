#pragma once

#include "app/Managers/Export/Export.h"
#include "app/Managers/FileManager/PaperSize.h"
#include "pdf/PdfDocument.h"

namespace skrim {

struct PdfExportOptions {
    OutputMethod outputMethod = OutputMethod::OneFile;
    PaperSize paperSize = PaperSize::None;
    PaperOrientation orientation = PaperOrientation::Portrait;
    int compressionLevel = 75; ///< A percentage; more than 100 is allowed.
    /// Pages are sized by their files' own DPI, not by the one measured when they were scanned.
    bool isA3Device = false;
    PdfOptions document;
};

/// Lays pages out and writes them as PDF, under the rules of Export.h.
class SKPDFManager {
public:
    SKPDFManager() = delete;

    /// `savePath` is the document, or the folder for a document per page. Without pages or a path, or with an output
    /// method of neither kind, nothing is written or told.
    static ExportResult createPDFWithImages(const QStringList& images, const QString& savePath,
                                            const PdfExportOptions& options, const ExportProgress& progress = {});

    /// One document of all the images, whatever the output method.
    static ExportResult PDFWithImages(const QStringList& images, const QString& savePath,
                                      const PdfExportOptions& options, const ExportProgress& progress = {});

    /// The page as a JPEG of the level's quality; empty when it could not be read.
    static QByteArray adjustCompressionLevel(int level, const SourcePage& page);

    /// The page of a JPEG as it would be laid out, at one pixel per point, though a page without paper never in more
    /// pixels than its picture has; null when it cannot be decoded.
    static QImage getPreviewWithImageData(const QByteArray& imageData, PaperOrientation orientation,
                                          PaperSize paperSize);

    /// The size, rounded up, at which the content just fits into the background.
    static QSizeF calculateSize(QSizeF content, QSizeF backgroundSize);

    /// The DPI by which a document sizes a page without paper: the one measured when it was scanned, or its file's own
    /// where none was measured or the pages come from an A3 model.
    static QSizeF pageResolution(QSizeF fileDpi, double measuredDpi, bool isA3Device);
    /// The same for the page in this file, the measured DPI taken from the identity record that the file holds, as the
    /// document takes it: not from its entry, which keeps the DPI of the settings where the record is empty. Nothing
    /// where the file's header cannot be read.
    static std::optional<QSizeF> pageResolutionOfFile(const QString& path, bool isA3Device);
};

} // namespace skrim
