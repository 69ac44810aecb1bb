#pragma once

#include "platform/SafeFile.h"

#include <QRectF>

#include <map>
#include <memory>

class QPDF;
class QPDFObjectHandle;

namespace skrim {

struct PdfOptions {
    QString userPassword;  ///< Needed to open the document. Empty for none.
    QString ownerPassword; ///< Needed to change its permissions. Empty for the user's.
    bool pdfA = false;     ///< PDF/A-2b. It forbids passwords, so asking for both fails.
};

/// How a picture's bytes are compressed. Both go into the document byte for byte.
enum class PdfPictureEncoding {
    Jpeg,    ///< A JPEG file, grey or colour.
    CcittG4, ///< The raw CCITT group 4 code of a black-and-white picture, a bit a pixel, 0 for black ink.
};

struct PdfPicture {
    QByteArray data;
    QSize sizePx;
    bool isGrey = false;
    QByteArray iccProfile; ///< Optional, and of the picture's own kind: grey or RGB. Not for CCITT G4.
    PdfPictureEncoding encoding = PdfPictureEncoding::Jpeg;
};

/// Measures are in points, from the page's lower left corner.
struct PdfPage {
    QSizeF sizePt;
    PdfPicture picture;
    QRectF pictureRectPt;
    /// Operators that follow the picture, such as a text layer, in the page's initial graphics state.
    QByteArray extraContent;
};

/// A PDF of pictures, which appears at its path, in place of any file there, only when it is whole.
/// Until then the pictures wait in a temporary file beside it, so that a long book takes no more memory than a page.
/// One thread at a time.
class PdfDocument {
public:
    PdfDocument(const QString& path, PdfOptions options);
    ~PdfDocument();

    /// The first failure so far. It tells at once of a file that cannot be created, before pages are made for it.
    const Status& status() const { return status_; }

    void addPage(const PdfPage& page);
    qsizetype pageCount() const { return pageCount_; }

    /// For making the objects that `addResource` takes.
    QPDF& objects() { return *pdf_; }
    /// Offers an object to the `extraContent` of the pages added from now on: `addResource("/Font", "/F1", font)`.
    void addResource(const std::string& category, const std::string& name, const QPDFObjectHandle& object);

    /// Fails for a document without pages.
    Status commit();

private:
    QPDFObjectHandle makeImage(const PdfPicture& picture);
    QPDFObjectHandle colourSpaceOf(const PdfPicture& picture);
    void writeOut();

    PdfOptions options_;
    AtomicFile file_;
    AtomicFile spool_; ///< Never committed.
    qint64 spooledBytes_ = 0;
    Status status_;
    std::unique_ptr<QPDF> pdf_;
    std::unique_ptr<QPDFObjectHandle> extraResources_;
    std::map<QByteArray, int> profileObjectIds_;
    qsizetype pageCount_ = 0;
};

} // namespace skrim
