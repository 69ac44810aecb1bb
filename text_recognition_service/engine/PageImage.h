#pragma once

#include "pdf/PdfDocument.h"

#include <optional>

struct Pix;

namespace skrim::lexio {

/// A page's pixels, in the form that the engine takes. One thread at a time. What fails for lack of memory throws.
class PageImage {
public:
    struct Release {
        void operator()(Pix* pix) const;
    };
    using Pixels = std::unique_ptr<Pix, Release>;

    /// Nothing when the file is missing, damaged or cut short.
    static std::optional<PageImage> read(const QString& path);
    /// From the header alone; 0 × 0 when that cannot be read, or announces a page that is too large, since such a page
    /// is not read.
    static QSize sizeOfFile(const QString& path);
    /// Whether the header announces more pixels than any page has, or a side longer than the engine takes, which it
    /// refuses.
    static bool isTooLarge(const QString& path);

    Pix* pix() const { return pixels_.get(); }
    QSize sizePx() const;
    /// Across and down; 0 on an axis for which the file names none.
    QSize dpi() const;

    void turnClockwise(int quarterTurns);
    PageImage turnedClockwise(int quarterTurns) const;
    /// Levels the lines of text, if they slant.
    void straighten();
    /// Paints the rules of tables over, which the engine would take for letters, and answers the upright ones.
    QList<QRect> eraseRules();

    /// A page whose file holds only black and white, a bit a pixel or two levels of grey, as CCITT G4, which keeps
    /// it sharp at a fraction of a JPEG's size; any other as JPEG, of libjpeg's quality.
    PdfPicture encodeForPdf(int jpegQuality) const;

private:
    PageImage(Pixels pixels, bool isBilevel) : pixels_(std::move(pixels)), isBilevel_(isBilevel) {}

    PdfPicture encodeJpeg(int quality) const;
    PdfPicture encodeG4() const;

    Pixels pixels_;
    bool isBilevel_; ///< Of the file. Turns and straightening may since have added greys at the edges of the ink.
};

} // namespace skrim::lexio
