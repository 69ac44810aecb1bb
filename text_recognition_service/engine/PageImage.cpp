#include "text_recognition_service/engine/PageImage.h"

#include "platform/JpegDensity.h"
#include "platform/JpegScans.h"
#include "platform/JpegVerdict.h"
#include "platform/PictureData.h"
#include "platform/PngChunks.h"
#include "platform/TiffOrientation.h"
#include "text_recognition_service/engine/TiffLayouts.h"

#include <QFile>
#include <leptonica/allheaders.h>
#include <turbojpeg.h>

namespace skrim::lexio {
namespace {

using Pixels = PageImage::Pixels;

constexpr int kGreyDepth = 8;
constexpr int kEightNeighbours = 8;

// A table's lines, as fractions of the page's longer side.
constexpr int kSmallestGridDivisor = 20; ///< Larger than any letter.
constexpr int kShortestRunDivisor = 60;  ///< Short enough for a rule that slants a little.
constexpr int kThickestRuleDivisor = 150;
constexpr int kRuleFringePx = 5;
/// Most of a page is paper.
constexpr float kPaperRank = 0.7f;

Pixels own(Pix* made)
{
    if (!made)
        throw std::bad_alloc();
    return Pixels(made);
}

/// As for the image service: more than any page has. A small file can announce that many pixels, and the decoder would
/// fill gigabytes for it before it found the file short, or read a picture that large whole.
constexpr qint64 kMostPixels = 200'000'000;

/// The engine refuses a page with a longer side.
constexpr int kLongestSidePx = 32767;

struct Header {
    QSize size{0, 0};
    qint64 decodedPixels = 0; ///< Of every picture that the decoder makes of the file.
};

bool isGif(QByteArrayView file)
{
    return file.startsWith("GIF87a") || file.startsWith("GIF89a");
}

/// The library reads a GIF's header by decoding the whole file, every frame of it, so that a file of a few hundred KB
/// took 3.7 s and 770 MB for 20000 × 20000 pixels before its size was known. The page is the first frame; the blocks
/// are only stepped over. Nothing where the blocks do not follow one another as they must.
std::optional<Header> gifHeaderOf(QByteArrayView file)
{
    constexpr qsizetype kScreenAt = 6, kImageAt = 13, kColourTableFlag = 0x80, kColourTableSize = 0x07;
    const auto byteAt = [&](qsizetype at) { return at < file.size() ? int(uchar(file[at])) : -1; };
    const auto wordAt = [&](qsizetype at) {
        return byteAt(at) < 0 || byteAt(at + 1) < 0 ? -1 : byteAt(at) | byteAt(at + 1) << 8;
    };
    const auto colourTableBytes = [&](qsizetype flagsAt) {
        return byteAt(flagsAt) & kColourTableFlag ? 3 << ((byteAt(flagsAt) & kColourTableSize) + 1) : 0;
    };
    /// Past the sub-blocks that begin there, each its length and its bytes, up to one of no length.
    const auto pastSubBlocks = [&](qsizetype at) -> qsizetype {
        while (byteAt(at) > 0)
            at += 1 + byteAt(at);
        return byteAt(at) == 0 ? at + 1 : -1;
    };
    if (!isGif(file) || wordAt(kScreenAt + 2) < 0)
        return std::nullopt;
    Header header;
    for (qsizetype at = kImageAt + colourTableBytes(kScreenAt + 4); at >= 0;) {
        switch (byteAt(at)) {
        case 0x21: // An extension: its label, then its sub-blocks.
            at = pastSubBlocks(at + 2);
            break;
        case 0x2C: { // A frame: where it lies, its size, its flags, a colour table, the code size, the codes.
            const int width = wordAt(at + 5), height = wordAt(at + 7);
            if (height < 0)
                return std::nullopt;
            if (header.decodedPixels == 0)
                header.size = {width, height};
            header.decodedPixels += qint64(width) * height;
            at = pastSubBlocks(at + 10 + colourTableBytes(at + 9) + 1);
            break;
        }
        case 0x3B: // The end.
        case -1:   // Cut short: the frames so far are decoded all the same.
            return header;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// The library decodes no animated WebP, but took room for its whole canvas before it found that out: a frame of
/// 16 × 16 pixels on a canvas of 14000 × 14000 took 0.75 GB. Its extended header's flags say so.
bool isAnimatedWebp(QByteArrayView file)
{
    constexpr qsizetype kFlagsAt = 20;
    constexpr char kAnimationFlag = 0x02;
    return file.size() > kFlagsAt && file.startsWith("RIFF") && file.sliced(8, 8) == "WEBPVP8X" &&
           (file[kFlagsAt] & kAnimationFlag) != 0;
}

/// A TIFF, or a BigTIFF, whose numbers that place things are of eight bytes.
bool isTiff(QByteArrayView file)
{
    return file.startsWith(QByteArrayView("II*\0", 4)) || file.startsWith(QByteArrayView("MM\0*", 4)) ||
           file.startsWith(QByteArrayView("II+\0", 4)) || file.startsWith(QByteArrayView("MM\0+", 4));
}

bool isBeyondTheLimits(const Header& header)
{
    return header.decodedPixels > kMostPixels || std::max(header.size.width(), header.size.height()) > kLongestSidePx;
}

Header headerOf(const QByteArray& file)
{
    if (isGif(file))
        return gifHeaderOf(file).value_or(Header{});
    Header header;
    pixReadHeaderMem(reinterpret_cast<const l_uint8*>(file.constData()), size_t(file.size()), nullptr,
                     &header.size.rwidth(), &header.size.rheight(), nullptr, nullptr, nullptr);
    header.decodedPixels = qint64(header.size.width()) * header.size.height();
    return header;
}

Header headerOfFile(const QString& path)
{
    constexpr int kGifSignatureBytes = 6;
    // Room for the segments before a JPEG's first scan: its EXIF, thumbnail and colour profile.
    constexpr qint64 kJpegHeaderBytes = 1 << 20;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && isGif(file.peek(kGifSignatureBytes)))
        return headerOf(readFile(path).value_or(QByteArray()));
    // An animated WebP, which will not be decoded, counts for nothing.
    constexpr qint64 kWebpHeaderBytes = 21;
    if (file.isOpen() && isAnimatedWebp(file.peek(kWebpHeaderBytes)))
        return {};
    Header header;
    pixReadHeader(QFile::encodeName(path).constData(), nullptr, &header.size.rwidth(), &header.size.rheight(), nullptr,
                  nullptr, nullptr);
    header.decodedPixels = qint64(header.size.width()) * header.size.height();
    // A page within the limits that will not be decoded, being too short for them, counts for nothing. The whole file
    // is read for that only where the page is larger than most, which alone make a job read fewer pages at once.
    constexpr qint64 kManyPixels = 50'000'000;
    if (!isBeyondTheLimits(header) && file.isOpen() && isTooShortForItsFrame(file.peek(kJpegHeaderBytes), file.size()))
        return {};
    if (!isBeyondTheLimits(header) && header.decodedPixels > kManyPixels &&
        holdsLessThanItsPictureNeeds(readFile(path).value_or(QByteArray())))
        return {};
    return header;
}

bool announcesTooManyPixels(const QByteArray& file)
{
    return headerOf(file).decodedPixels > kMostPixels;
}

/// Whether the decoder finds the whole picture in a grey or colour JPEG, as the application's reader does, which
/// refuses a page whose data runs out before its last rows: the decoder fills those in. Inks are left to the library,
/// as the application leaves them to Qt.
bool decodesWholeUnlessInks(const QByteArray& file)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    const bool inks =
        codec &&
        tjDecompressHeader3(codec.get(), reinterpret_cast<const unsigned char*>(file.constData()),
                            (unsigned long)file.size(), &width, &height, &subsampling, &colourSpace) == 0 &&
        (colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK);
    return inks || decodesWhole(file.constData(), size_t(file.size()));
}

Pixels turned(Pixels pix, PageTurn turn)
{
    if (turn.upsideDown)
        pixFlipTB(pix.get(), pix.get());
    if (turn.mirrored)
        pixFlipLR(pix.get(), pix.get());
    if (turn.clockwiseQuarters % 2 == 0)
        return turn.clockwiseQuarters == 0 ? std::move(pix) : own(pixRotateOrth(pix.get(), turn.clockwiseQuarters));
    // The file gives its densities along its rows and columns as stored, which become the page's columns and rows.
    Pixels upright = own(pixRotateOrth(pix.get(), turn.clockwiseQuarters));
    pixSetResolution(upright.get(), pixGetYRes(pix.get()), pixGetXRes(pix.get()));
    return upright;
}

/// The page the way up that its orientation gives, as the image service reads it. Both readers give the pixels as
/// stored, and the page is turned once, here: the library's own turn of a colour page in strips of orientation 8 left
/// it upside down.
Pixels decodeTiff(const QByteArray& file)
{
    const QByteArray stored = withTiffOrientationUpright(file);
    Pixels read(pixReadMem(reinterpret_cast<const l_uint8*>(stored.constData()), size_t(stored.size())));
    // The library's reader takes a TIFF page in strips of contiguous samples alone.
    if (!read)
        read = Pixels(readTiffInTilesOrPlanes(stored));
    return read ? turned(std::move(read), turnForTiffOrientation(tiffOrientationOf(file))) : nullptr;
}

Pixels decode(const QByteArray& file)
{
    const auto* bytes = reinterpret_cast<const l_uint8*>(file.constData());
    if (file.isEmpty() || announcesTooManyPixels(file) || (isGif(file) && !gifHeaderOf(file)) || isAnimatedWebp(file))
        return nullptr;
    if (!file.startsWith("\xFF\xD8")) {
        if (hasPngDataBeyondItsPicture(file) || holdsLessThanItsPictureNeeds(file) ||
            hasSubsampledJpeg2000Components(file) || hasJpeg2000PartsSmallerThanAnyWriters(file) ||
            mapsJpeg2000ToMoreChannelsThanAPage(file))
            return nullptr;
        if (isTiff(file))
            return decodeTiff(file);
        const QByteArray pixels = withoutPngText(file);
        return Pixels(pixReadMem(reinterpret_cast<const l_uint8*>(pixels.constData()), size_t(pixels.size())));
    }
    if (hasTooManyJpegScans(file) || hasTooMuchScanWork(file) || isTooShortForItsFrame(file) ||
        !decodesWholeUnlessInks(file))
        return nullptr;
    // Cameras' stray bytes draw a warning and do no harm; a file that ends early would be a page that is half grey.
    int warnings = 0;
    Pixels pixels(pixReadMemJpeg(bytes, size_t(file.size()), 0, 1, &warnings, L_JPEG_CONTINUE_WITH_BAD_DATA));
    return warnings > 0 && !file.endsWith("\xFF\xD9") ? nullptr : std::move(pixels);
}

Pixels opened(const Pixels& mask, int widthPx, int heightPx)
{
    return own(pixOpenBrick(nullptr, mask.get(), widthPx, heightPx));
}

Pixels widened(const Pixels& mask)
{
    return own(pixDilateBrick(nullptr, mask.get(), kRuleFringePx, kRuleFringePx));
}

/// The ink that is neither a letter nor a filled area.
Pixels lineWork(const Pixels& grey, int longerSidePx)
{
    const Pixels ink = own(pixAdaptThresholdToBinary(grey.get(), nullptr, 1));
    const int gridPx = longerSidePx / kSmallestGridDivisor;
    Pixels large =
        own(pixSelectBySize(ink.get(), gridPx, gridPx, kEightNeighbours, L_SELECT_IF_EITHER, L_SELECT_IF_GT, nullptr));
    const int thickestPx = longerSidePx / kThickestRuleDivisor + kRuleFringePx;
    pixSubtract(large.get(), large.get(), widened(opened(large, thickestPx, thickestPx)).get());
    return large;
}

/// A bit a pixel, or grey of black and white alone, as a two-level scan may be stored.
bool isBilevel(Pix* pix)
{
    if (pixGetDepth(pix) == 1)
        return true;
    if (pixGetDepth(pix) != kGreyDepth || pixGetColormap(pix))
        return false;
    Numa* histogram = pixGetGrayHistogram(pix, /*factor=*/1);
    if (!histogram)
        throw std::bad_alloc();
    float between = 0;
    numaGetSumOnInterval(histogram, 1, 254, &between);
    numaDestroy(&histogram);
    return between == 0;
}

QList<QRect> boxesIn(const Pixels& mask)
{
    QList<QRect> boxes;
    Boxa* found = pixConnCompBB(mask.get(), kEightNeighbours);
    for (int index = 0, x = 0, y = 0, width = 0, height = 0; found && index < boxaGetCount(found); ++index) {
        boxaGetBoxGeometry(found, index, &x, &y, &width, &height);
        boxes << QRect(x, y, width, height);
    }
    boxaDestroy(&found);
    return boxes;
}

} // namespace

void PageImage::Release::operator()(Pix* pix) const
{
    pixDestroy(&pix);
}

std::optional<PageImage> PageImage::read(const QString& path)
{
    const QByteArray file = readFile(path).value_or(QByteArray());
    const Pixels decoded = decode(file);
    if (!decoded)
        return std::nullopt;
    // The library takes a JPEG's density from its JFIF header alone, where the application's reader takes its EXIF's
    // first, as a camera writes it: the page would have another size in a searchable PDF than in the PDF export.
    if (file.startsWith("\xFF\xD8")) {
        if (const std::optional<QSize> dpi = jpegDotsPerInch(file))
            pixSetResolution(decoded.get(), dpi->width(), dpi->height());
    }
    // The conversion leaves a bit a pixel as it is where a colour table gives it, as a GIF of two colours does, and
    // then fails; the table is taken out first. Without it the pixels are those of their colours: a bit each only
    // where these are black and white, which alone are two levels.
    const Pixels untabled =
        own(pixGetColormap(decoded.get()) ? pixRemoveColormap(decoded.get(), REMOVE_CMAP_BASED_ON_SRC)
                                          : pixClone(decoded.get()));
    return PageImage(own(pixConvertTo8Or32(untabled.get(), L_CLONE, 0)), isBilevel(untabled.get()));
}

QSize PageImage::sizeOfFile(const QString& path)
{
    return isTooLarge(path) ? QSize(0, 0) : headerOfFile(path).size;
}

bool PageImage::isTooLarge(const QString& path)
{
    return isBeyondTheLimits(headerOfFile(path));
}

QSize PageImage::sizePx() const
{
    return {pixGetWidth(pix()), pixGetHeight(pix())};
}

QSize PageImage::dpi() const
{
    return {pixGetXRes(pix()), pixGetYRes(pix())};
}

void PageImage::turnClockwise(int quarterTurns)
{
    if (quarterTurns == 0)
        return;
    pixels_ = own(pixRotateOrth(pix(), quarterTurns));
    // The library keeps the densities on their axes; they go with the picture's sides.
    if (quarterTurns % 2 != 0)
        pixSetResolution(pix(), pixGetYRes(pix()), pixGetXRes(pix()));
}

PageImage PageImage::turnedClockwise(int quarterTurns) const
{
    PageImage turned(own(pixClone(pix())), isBilevel_);
    turned.turnClockwise(quarterTurns);
    return turned;
}

void PageImage::straighten()
{
    constexpr int kUsualSearch = 0;
    pixels_ = own(pixDeskew(pix(), kUsualSearch));
}

QList<QRect> PageImage::eraseRules()
{
    pixels_ = own(pixConvertTo8(pix(), /*cmapflag=*/0));
    const int longerSidePx = std::max(sizePx().width(), sizePx().height());
    const int runPx = longerSidePx / kShortestRunDivisor + 1;
    const Pixels lines = lineWork(pixels_, longerSidePx);
    const Pixels upright = opened(lines, 1, runPx);

    l_uint32 paper = 0;
    pixGetRankValue(pix(), /*factor=*/4, kPaperRank, &paper);
    pixSetMasked(pix(), widened(upright).get(), paper);
    pixSetMasked(pix(), widened(opened(lines, runPx, 1)).get(), paper);
    return boxesIn(upright);
}

PdfPicture PageImage::encodeForPdf(int jpegQuality) const
{
    return isBilevel_ ? encodeG4() : encodeJpeg(jpegQuality);
}

PdfPicture PageImage::encodeG4() const
{
    constexpr int kInkBelow = 128;
    const Pixels bits = own(pixConvertTo1(pix(), kInkBelow));
    L_COMP_DATA* coded = nullptr;
    const int failed = pixGenerateCIData(bits.get(), L_G4_ENCODE, 0, /*ascii85=*/0, &coded);
    const std::unique_ptr<L_COMP_DATA*, decltype(&l_CIDataDestroy)> owner(&coded, l_CIDataDestroy);
    if (failed || !coded)
        throw std::runtime_error("a page's picture could not be encoded");
    return {.data = QByteArray(reinterpret_cast<const char*>(coded->datacomp), qsizetype(coded->nbytescomp)),
            .sizePx = sizePx(),
            .isGrey = true,
            .encoding = PdfPictureEncoding::CcittG4};
}

PdfPicture PageImage::encodeJpeg(int quality) const
{
    l_uint8* bytes = nullptr;
    size_t size = 0;
    const int failed = pixWriteMemJpeg(&bytes, &size, pix(), quality, /*progressive=*/0);
    const std::unique_ptr<l_uint8, decltype(&lept_free)> owner(bytes, lept_free);
    if (failed)
        throw std::runtime_error("a page's picture could not be encoded");
    return {QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)), sizePx(),
            pixGetDepth(pix()) == kGreyDepth};
}

} // namespace skrim::lexio
