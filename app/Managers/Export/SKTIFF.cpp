#include "app/Managers/Export/SKTIFF.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Imaging/JpegQuality.h"
#include "platform/Log.h"
#include "platform/OrderedPool.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <sys/stat.h>
#include <tiffio.h>

#include <atomic>
#include <numeric>

namespace skrim {
namespace {

constexpr int kRowsPerStrip = 64; // JPEG needs a multiple of 16.
constexpr uint16_t kJpegChromaBlackWhite = 128;
constexpr int kWhiteFromGrey = 128;
/// Compressing is done by one thread, which two decoders keep busy.
constexpr int kMostDecoders = 2;
constexpr QLatin1String kFileFailed("tiff destination finalize error.");

/// The luma of the gamma-encoded channels, in the weights of the black-and-white colour mode: the toolkit's grey,
/// which weighs light as it is, puts pure red just above the middle, and the ink of a red pen would be lost.
int lumaOf(QRgb rgb)
{
    return (299 * qRed(rgb) + 587 * qGreen(rgb) + 114 * qBlue(rgb) + 500) / 1000;
}

/// One bit per pixel, set for black: each pixel darker than the middle grey, ink of any colour among them. A decoded
/// page is read as it is, without a copy of it in memory beside the one being compressed.
QImage thresholded(const QImage& page)
{
    const bool isGrey = page.format() == QImage::Format_Grayscale8;
    const QImage source =
        isGrey || page.format() == QImage::Format_RGB32 ? page : page.convertToFormat(QImage::Format_RGB32);
    QImage bits(source.size(), QImage::Format_Mono);
    bits.fill(0);
    for (int y = 0; y < bits.height(); ++y) {
        const uchar* from = source.constScanLine(y);
        const auto* rgb = reinterpret_cast<const QRgb*>(from);
        uchar* to = bits.scanLine(y);
        for (int x = 0, width = bits.width(); x < width; ++x) {
            if ((isGrey ? from[x] : lumaOf(rgb[x])) < kWhiteFromGrey)
                to[x / 8] |= 0x80 >> (x % 8);
        }
    }
    return bits;
}

/// A page drawn anew, or for the JPEG scheme the page's own JPEG data where it can stand as it is.
struct TiffPage {
    SourcePage drawn; ///< Its image is null when the own data stands.
    std::optional<TiffJpegStrip> ownJpeg;
    QSize size;

    bool isNull() const { return !ownJpeg && drawn.image.isNull(); }
};

int tiffJpegQuality()
{
    return libjpegQuality(kDefaultJpegQuality);
}

TiffPage readInTiffLayout(const QString& path, const TiffExportOptions& options)
{
    const QByteArray bytes = readFile(path).value_or(QByteArray());
    const std::optional<JpegHeader> header = parseJpegHeader(bytes);
    if (options.compressMode == TiffCompression::Jpeg && header) {
        // Encoding it anew would lose detail and save nothing; a page of the other colour mode is drawn in it.
        std::optional<TiffJpegStrip> strip = tiffJpegStrip(bytes, tiffJpegQuality());
        if (strip && (strip->componentCount == 1) == (options.colorMode == TiffColorMode::Grey))
            return {.drawn = {.image = {}, .metadata = header->metadata},
                    .ownJpeg = std::move(strip),
                    .size = header->size};
    }
    SourcePage page{decodeImage(bytes), header.value_or(JpegHeader()).metadata};
    if (options.compressMode == TiffCompression::Group4) {
        if (!page.image.isNull())
            page.image = thresholded(page.image);
    } else
        page.image.convertTo(options.colorMode == TiffColorMode::Grey ? QImage::Format_Grayscale8
                                                                      : QImage::Format_RGB888);
    const QSize size = page.image.size();
    return {.drawn = std::move(page), .ownJpeg = std::nullopt, .size = size};
}

/// The tags of a page, its strips' offsets and counts, and room to spare; its colour profile comes on top.
constexpr qint64 kPageOverheadBytes = 16 * 1024;
/// Likely sizes, each some 1.1 to 5 times the most that a page of the samples took: bits a pixel in Group 4 (0.21 at
/// most) and in JPEG at the scheme's quality drawn anew (2.5), and a JPEG page drawn anew over its file: 2.1 at most
/// from a coarser file, 1.37 from a file at least as fine (a progressive one drawn sequential; in grey, 0.96). LZW
/// with the predictor is taken at the pixels' own bytes (0.66 of them at most).
constexpr double kLikelyGroup4BitsPerPixel = 1;
constexpr double kLikelyJpegBitsPerPixel = 4;
constexpr double kLikelyJpegOverFile = 2.5;
constexpr double kLikelyJpegOverFinerFile = 1.5;
/// Past the start of the first scan, what is left of its segment.
constexpr qint64 kScanHeaderBytes = 16;
/// What no page can pass, whatever its pixels: LZW's codes of 9 to 12 bits for at least one byte each, about 11.3 bits
/// on average over a table; Group 4's 3 + 8 + 13 bits for two runs of one pixel or more, with 4 bits of passing for two
/// edges of the line above; and a baseline JPEG's 16 + 10 bits for each of 64 coefficients of a block of 64 pixels,
/// with colour taking 1.5 samples a pixel.
constexpr double kMostLzwOverRaw = 1.42;
constexpr double kMostGroup4BitsPerPixel = 14;
constexpr double kMostJpegBitsPerSample = 26;

bool isGrey(const TiffExportOptions& options)
{
    return options.colorMode == TiffColorMode::Grey;
}

/// The most that this page can take in the file, by the bounds above. JPEG's stuffing of a zero byte after each 0xFF,
/// and libtiff's own directory, fall within the room between the classic limit and 4 GiB.
qint64 mostBytesOf(const TiffPage& page, const TiffExportOptions& options)
{
    const qint64 overhead = kPageOverheadBytes + page.drawn.metadata.profileSegments.size();
    if (page.ownJpeg)
        return page.ownJpeg->bytes.size() + overhead;
    const qint64 pixels = qint64(page.size.width()) * page.size.height();
    const auto bits = [&](double perPixel) { return qint64(double(pixels) * perPixel / 8) + overhead; };
    switch (options.compressMode) {
    case TiffCompression::None:
        return bits(isGrey(options) ? 8 : 24);
    case TiffCompression::Lzw:
        return bits((isGrey(options) ? 8 : 24) * kMostLzwOverRaw);
    case TiffCompression::Group4:
        return bits(kMostGroup4BitsPerPixel);
    case TiffCompression::Jpeg:
        return bits(kMostJpegBitsPerSample * (isGrey(options) ? 1 : 1.5));
    }
    return bits(24 * kMostLzwOverRaw);
}

/// What `read` takes from the file, opened as `readFile` opens one: what is no regular file, as a FIFO in a page's
/// place, is refused without waiting for a writer. Nothing where it cannot be opened.
template <class Read>
auto readOpened(const QString& path, Read read) -> decltype(read(std::declval<QFile&>()))
{
    Status opened;
    const UniqueFd descriptor = openRegularFile(path, opened);
    QFile file;
    if (!descriptor || !file.open(descriptor.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    return read(file);
}

/// Where a page is written only to learn what it takes: nothing is kept.
struct ByteCount {
    toff_t position = 0;
    toff_t end = 0;

    static tmsize_t write(thandle_t self, void*, tmsize_t bytes)
    {
        auto& count = *static_cast<ByteCount*>(self);
        count.position += toff_t(bytes);
        count.end = std::max(count.end, count.position);
        return bytes;
    }
    static toff_t seek(thandle_t self, toff_t offset, int whence)
    {
        auto& count = *static_cast<ByteCount*>(self);
        const toff_t from = whence == SEEK_CUR ? count.position : whence == SEEK_END ? count.end : 0;
        return count.position = from + offset;
    }
    static toff_t size(thandle_t self) { return static_cast<ByteCount*>(self)->end; }
    /// Nothing is there to be read back.
    static tmsize_t read(thandle_t, void*, tmsize_t) { return 0; }
    static int close(thandle_t) { return 0; }
    static int map(thandle_t, void**, toff_t*) { return 0; }
    static void unmap(thandle_t, void*, toff_t) {}
};

/// A TIFF file being written, page by page.
class TiffFile {
public:
    TiffFile(const QString& path, const TiffExportOptions& exportOptions, bool isBig)
        : path_(path), options_(exportOptions), isBig_(isBig), file_(std::in_place, path, IfExists::Replace),
          status_(file_->status())
    {
        if (!status_)
            return;
        tiff_.reset(TIFFOpenExt(QFile::encodeName(file_->temporaryPath()), isBig ? "w8e" : "we", openOptions().get()));
        if (!tiff_)
            fail("cannot be opened");
    }

    /// A BigTIFF whose bytes are only counted: a page takes no less room in it than in a classic file.
    TiffFile(const TiffExportOptions& exportOptions, ByteCount& count)
        : path_("TIFF page measured"), options_(exportOptions), isBig_(true)
    {
        tiff_.reset(TIFFClientOpenExt(qPrintable(path_), "w8", &count, ByteCount::read, ByteCount::write,
                                      ByteCount::seek, ByteCount::close, ByteCount::size, ByteCount::map,
                                      ByteCount::unmap, openOptions().get()));
        if (!tiff_)
            fail("cannot be opened");
    }

    const Status& status() const { return status_; }
    /// A classic file that this page could take past the limit, left unwritten; it is to be written as a BigTIFF.
    bool hasOutgrownClassic() const { return hasOutgrownClassic_; }

    void addPage(TiffPage tiffPage)
    {
        if (!isBig_ && writtenBytes() + mostBytesOf(tiffPage, options_) > options_.classicLimitBytes) {
            hasOutgrownClassic_ = true;
            fail("outgrows a classic TIFF");
            return;
        }
        if (tiffPage.ownJpeg) {
            addOwnJpeg(tiffPage);
            return;
        }
        SourcePage& page = tiffPage.drawn;
        describePixels(page.image.size(), page.image.depth(), page);
        setCompression(page.image.depth());
        // libtiff may change the rows that it is handed.
        for (int y = 0; status_ && y < page.image.height(); ++y) {
            if (TIFFWriteScanline(tiff_.get(), page.image.scanLine(y), uint32_t(y)) < 0)
                fail("cannot be written");
        }
        if (status_ && !TIFFWriteDirectory(tiff_.get()))
            fail("cannot be written");
    }

    /// The file's tables and scans as the page's one strip, as a TIFF encoder would have written them.
    void addOwnJpeg(const TiffPage& page)
    {
        const TiffJpegStrip& strip = *page.ownJpeg;
        const bool isGrey = strip.componentCount == 1;
        describePixels(page.size, isGrey ? 8 : 24, page.drawn);
        set(TIFFTAG_ROWSPERSTRIP, page.size.height());
        set(TIFFTAG_COMPRESSION, COMPRESSION_JPEG);
        set(TIFFTAG_JPEGTABLESMODE, 0);
        if (!isGrey) {
            set(TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
            set(TIFFTAG_YCBCRSUBSAMPLING, uint16_t(strip.subsampling.width()), uint16_t(strip.subsampling.height()));
            std::array<float, 6> blackWhite{0, 255, kJpegChromaBlackWhite, 255, kJpegChromaBlackWhite, 255};
            set(TIFFTAG_REFERENCEBLACKWHITE, blackWhite.data());
        }
        if (status_ &&
            TIFFWriteRawStrip(tiff_.get(), 0, const_cast<char*>(strip.bytes.constData()), strip.bytes.size()) < 0)
            fail("cannot be written");
        if (status_ && !TIFFWriteDirectory(tiff_.get()))
            fail("cannot be written");
    }

    Status commit()
    {
        tiff_.reset();
        return status_ && file_ ? file_->commit() : status_;
    }

private:
    std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> openOptions()
    {
        std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                 TIFFOpenOptionsFree);
        TIFFOpenOptionsSetErrorHandlerExtR(options.get(), &TiffFile::takeError, this);
        return options;
    }

    qint64 writtenBytes() const
    {
        struct stat file {};
        return fstat(TIFFFileno(tiff_.get()), &file) == 0 ? file.st_size : 0;
    }

    static int takeError(TIFF*, void* self, const char*, const char* format, va_list arguments)
    {
        const bool isDiskFull = errno == ENOSPC || errno == EDQUOT;
        static_cast<TiffFile*>(self)->fail(isDiskFull ? qt_error_string() : QString::vasprintf(format, arguments));
        return 1;
    }

    void fail(const QString& reason)
    {
        if (status_)
            status_ = Status::failure(path_ + ": " + reason);
    }

    /// A refusal arrives at `takeError`.
    template <class... Values>
    void set(uint32_t tag, Values... values)
    {
        TIFFSetField(tiff_.get(), tag, values...);
    }

    void describePixels(QSize size, int depth, const SourcePage& page)
    {
        set(TIFFTAG_IMAGEWIDTH, size.width());
        set(TIFFTAG_IMAGELENGTH, size.height());
        set(TIFFTAG_BITSPERSAMPLE, std::min(depth, 8));
        set(TIFFTAG_SAMPLESPERPIXEL, depth == 24 ? 3 : 1);
        set(TIFFTAG_PHOTOMETRIC, depth == 24  ? PHOTOMETRIC_RGB
                                 : depth == 8 ? PHOTOMETRIC_MINISBLACK
                                              : PHOTOMETRIC_MINISWHITE);
        set(TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        set(TIFFTAG_ROWSPERSTRIP, depth == 1 ? size.height() : kRowsPerStrip);
        set(TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        set(TIFFTAG_XRESOLUTION, double(page.metadata.dpi.width()));
        set(TIFFTAG_YRESOLUTION, double(page.metadata.dpi.height()));
        if (const QByteArray profile = page.iccProfile(depth == 8); depth > 1 && !profile.isEmpty())
            set(TIFFTAG_ICCPROFILE, uint32_t(profile.size()), profile.constData());
    }

    void setCompression(int depth)
    {
        set(TIFFTAG_COMPRESSION,
            options_.compressMode == TiffCompression::Jpeg ? COMPRESSION_JPEG : int(options_.compressMode));
        if (options_.compressMode == TiffCompression::Lzw)
            set(TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
        if (options_.compressMode != TiffCompression::Jpeg)
            return;
        set(TIFFTAG_JPEGQUALITY, tiffJpegQuality());
        if (depth == 24) {
            set(TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
            set(TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        }
    }

    QString path_;
    TiffExportOptions options_;
    bool isBig_;
    bool hasOutgrownClassic_ = false;
    std::optional<AtomicFile> file_; ///< None where the bytes are only counted.
    Status status_;
    std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff_{nullptr, TIFFClose};
};

qint64 measuredBytesOf(TiffPage page, const TiffExportOptions& options)
{
    if (page.isNull())
        return 0;
    const qint64 most = mostBytesOf(page, options);
    ByteCount count;
    TiffFile file(options, count);
    file.addPage(std::move(page));
    return file.commit() ? qint64(count.end) : most;
}

/// LZW makes of print and line art a small part of its pixels' bytes, which no header tells, so where their pixels'
/// bytes would pass the limit, the pages are measured one after another, in the place of their estimates, until the
/// book fits, or those measured pass the limit alone, or the book would pass it even if the pages not yet measured took
/// as little of their estimates as the least of those measured did: photographs and noise take as much as their pixels'
/// bytes or more, and measuring such a book until the limit encoded half of it once more before its first page was
/// told. A book measured so fits only with room for the most that its largest page can take: the guard of a classic
/// file would write it again near its end. What a page may take in the other compressions lies near enough to its
/// estimate.
bool needsBigTiff(const QStringList& pages, const TiffExportOptions& options, int threadCount)
{
    std::vector<qint64> estimates;
    for (const QString& page : pages)
        estimates.push_back(estimatedTiffPageBytes(page, options));
    qint64 bytes = std::accumulate(estimates.begin(), estimates.end(), qint64(0));
    if (bytes <= options.classicLimitBytes || options.compressMode != TiffCompression::Lzw)
        return bytes > options.classicLimitBytes;
    // An estimate in LZW is the pixels' bytes.
    const qint64 limit =
        options.classicLimitBytes - qint64(kMostLzwOverRaw * double(*std::ranges::max_element(estimates)));
    qint64 measured = 0;
    double leastOverEstimate = 1;
    produceInOrder(
        pages.size(), threadCount,
        [&](qsizetype index) { return measuredBytesOf(readInTiffLayout(pages[index], options), options); },
        [&](qsizetype index, qint64 pageBytes) {
            const qint64 estimate = estimates[size_t(index)];
            measured += pageBytes;
            bytes += pageBytes - estimate;
            if (estimate > 0)
                leastOverEstimate = std::min(leastOverEstimate, double(pageBytes) / double(estimate));
            const auto atLeast = measured + qint64(double(bytes - measured) * leastOverEstimate);
            return bytes > limit && measured <= limit && atLeast <= limit;
        });
    return bytes > limit;
}

/// Nothing where the pages outgrew a classic file, which is then gone.
std::optional<ExportResult> tryWriteOneFile(const QStringList& pages, const QString& path,
                                            const TiffExportOptions& options, const ExportProgress& progress,
                                            int threadCount, bool isBig)
{
    ExportResult result;
    TiffFile file(path, options, isBig);
    if (file.status()) {
        produceInOrder(
            pages.size(), std::min(threadCount, kMostDecoders),
            [&](qsizetype index) { return readInTiffLayout(pages[index], options); },
            [&](qsizetype index, TiffPage page) {
                if (page.isNull())
                    result.unreadablePages << pages[index];
                else
                    file.addPage(std::move(page));
                // A page that outgrew the classic file is not in it.
                if (progress && !file.hasOutgrownClassic())
                    progress(index + 1);
                return bool(file.status());
            });
    }
    if (file.hasOutgrownClassic())
        return std::nullopt;
    if (const qsizetype pageCount = pages.size() - result.unreadablePages.size(); pageCount > 0)
        result.addFile(file.commit(), pageCount);

    if (result.writtenPages > 0)
        logDebug("tiff destination finalize success.");
    else
        logError(kFileFailed);
    return result;
}

ExportResult writeOneFile(const QStringList& pages, const QString& path, const TiffExportOptions& options,
                          const ExportProgress& progress)
{
    // Each page's header is read once for it.
    const int threadCount = exportThreadCount(pages);
    qsizetype told = 0;
    const ExportProgress tell = [&](qsizetype done) {
        told = done;
        if (progress)
            progress(done);
    };
    if (std::optional<ExportResult> result =
            tryWriteOneFile(pages, path, options, tell, threadCount, needsBigTiff(pages, options, threadCount)))
        return *std::move(result);
    logInfo("%@: its pages are larger than they looked, it is written again as a BigTIFF", path);
    // The progress goes on from the pages told: those are written again first, and the bar does not go back.
    const ExportProgress goOn = [&](qsizetype done) {
        if (done > told)
            tell(done);
    };
    return *tryWriteOneFile(pages, path, options, goOn, threadCount, true);
}

} // namespace

qint64 estimatedTiffPageBytes(const QString& path, const TiffExportOptions& options)
{
    const std::optional<JpegHeader> header = readJpegHeader(path);
    const QSize size = header ? header->size : readOpened(path, [](QFile& file) { return QImageReader(&file).size(); });
    if (size.isEmpty())
        return 0;
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 overhead = kPageOverheadBytes + (header ? header->metadata.profileSegments.size() : 0);
    const qint64 raw = pixels * (isGrey(options) ? 1 : 3);
    switch (options.compressMode) {
    case TiffCompression::None:
    case TiffCompression::Lzw:
        return raw + overhead;
    case TiffCompression::Group4:
        return qint64(double(pixels) * kLikelyGroup4BitsPerPixel / 8) + overhead;
    case TiffCompression::Jpeg:
        break;
    }
    const qint64 fileBytes = QFileInfo(path).size();
    // Its own scans stand, or it is drawn anew no finer than they were.
    if (header && !header->hasMultipleScans && header->componentCount == (isGrey(options) ? 1 : 3))
        return fileBytes + overhead;
    const auto drawn = qint64(double(pixels) * kLikelyJpegBitsPerPixel / 8);
    if (!header)
        return drawn + overhead;
    const QByteArray head =
        readOpened(path, [&](QFile& file) { return file.read(header->scanOffsetBytes + kScanHeaderBytes); });
    const double overFile =
        isAtLeastJpegQuality(head, tiffJpegQuality()) ? kLikelyJpegOverFinerFile : kLikelyJpegOverFile;
    return std::min(drawn, qint64(double(fileBytes) * overFile)) + overhead;
}

qint64 measuredTiffPageBytes(const QString& path, const TiffExportOptions& options)
{
    return measuredBytesOf(readInTiffLayout(path, options), options);
}

ExportResult SKTIFF::writeTIFFWithFileInputPaths(const QStringList& inputPaths, const QString& outputPath,
                                                 const TiffExportOptions& options, const ExportProgress& progress)
{
    if (options.outputMethod == OutputMethod::OneFile) {
        removeStaleTemporaryFiles(QFileInfo(outputPath).path());
        if (const Status target = checkFileTarget(outputPath); !target) {
            logError(kFileFailed);
            return {.failures = {target.reason()}};
        }
        return writeOneFile(inputPaths, outputPath, options, progress);
    }
    if (options.outputMethod != OutputMethod::FilePerPage)
        return {};
    std::atomic<qsizetype> begun = 0;
    const auto writeOne = [&](const QString& page, const QString& output) {
        ++begun;
        return writeOneFile({page}, output, options, {});
    };
    ExportResult result = exportFilePerPage(inputPaths, outputPath, "tiff", writeOne, progress);
    // A folder where no file can be made fails the export before any file is begun.
    if (begun == 0 && !result.failures.isEmpty())
        logError(kFileFailed);
    return result;
}

} // namespace skrim
