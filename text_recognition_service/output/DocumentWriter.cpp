#include "text_recognition_service/output/DocumentWriter.h"

namespace skrim::lexio {

std::unique_ptr<DocumentWriter> makeDocumentWriter(const Job& job)
{
    switch (const OcrStorageFormat format = writtenFormat(OcrStorageFormats::fromInt(job.storageFormat))) {
    case OcrStorageFormat::Word:
        return makeRtfWriter(job.savePath);
    case OcrStorageFormat::Excel:
        return makeWorkbookWriter(job.savePath);
    case OcrStorageFormat::Pdf:
    case OcrStorageFormat::PdfA:
        return makeSearchablePdfWriter(job.savePath, format == OcrStorageFormat::PdfA, job.paperSizePt);
    default:
        return makeTextWriter(job.savePath);
    }
}

} // namespace skrim::lexio
