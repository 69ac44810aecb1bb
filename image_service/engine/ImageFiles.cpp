#include "image_service/engine/ImageFiles.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/JpegBands.h"
#include "image_service/engine/UnwrittenFiles.h"
#include "platform/JpegScans.h"
#include "platform/JpegVerdict.h"
#include "platform/PictureData.h"
#include "platform/PngChunks.h"
#include "platform/SafeFile.h"
#include "platform/TiffDirectory.h"
#include "platform/TiffOrientation.h"
#include "protocol/RastraProtocol.h"

#include <QFileInfo>
#include <QtEndian>
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace skrim::engine {
namespace {

/// Whether the bytes are a JPEG 2000 codestream outside a JP2 file, opened by its start and its size segment, of one
/// component.
bool isGreyJpeg2000Codestream(const QByteArray& bytes)
{
    constexpr qsizetype kComponentsAt = 40;
    return bytes.startsWith(QByteArrayView("\xFF\x4F\xFF\x51", 4)) && bytes.size() >= kComponentsAt + 2 &&
           qFromBigEndian<quint16>(bytes.constData() + kComponentsAt) == 1;
}

[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

/// Whether no end marker follows the first scan. The segments before it are stepped over, since a thumbnail among
/// them has an end marker of its own, and so are lone markers, which hold no length.
bool isTruncatedJpeg(const QByteArray& bytes)
{
    constexpr char kMarker = '\xFF';
    constexpr char kStartOfScan = '\xDA';
    if (!bytes.startsWith("\xFF\xD8"))
        return false;
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == kMarker && bytes[at + 1] != kStartOfScan) {
        const int code = uchar(bytes[at + 1]);
        at += code == 0xFF ? 1 : isLoneJpegMarker(code) ? 2 : 2 + qFromBigEndian<quint16>(bytes.data() + at + 2);
    }
    return bytes.lastIndexOf("\xFF\xD9") < at;
}

/// The picture size that a JPEG or PNG file announces, before anything is decoded; empty for other files.
cv::Size announcedSize(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1A\n") && bytes.size() >= 24 && bytes.mid(12, 4) == "IHDR")
        return {int(std::min<quint32>(qFromBigEndian<quint32>(bytes.data() + 16), INT_MAX)),
                int(std::min<quint32>(qFromBigEndian<quint32>(bytes.data() + 20), INT_MAX))};
    const JpegFrameSize frame = jpegFrameSizeOf(bytes);
    return {frame.width, frame.height};
}

/// The first page of a TIFF, which is the one read: its picture's size and its tiles', nought where it names none.
struct TiffPage {
    qint64 width = 0, height = 0, tileWidth = 0, tileHeight = 0;
};

TiffPage tiffPageOf(const QByteArray& bytes)
{
    const std::optional<TiffDirectory> directory = TiffDirectory::firstOf(bytes);
    TiffPage page;
    const std::optional<std::vector<TiffDirectory::Entry>> entries =
        directory ? directory->firstEntries() : std::nullopt;
    for (const TiffDirectory::Entry& entry : entries.value_or(std::vector<TiffDirectory::Entry>())) {
        const int size = TiffDirectory::integerBytes(entry.type);
        const qint64 value =
            size == 0 ? 0 : qint64(std::min<quint64>(directory->number(entry.valuesAt, size).value_or(0), INT_MAX));
        switch (entry.tag) {
        case 256:
            page.width = value;
            break;
        case 257:
            page.height = value;
            break;
        case 322:
            page.tileWidth = value;
            break;
        case 323:
            page.tileHeight = value;
            break;
        }
    }
    return page;
}

/// Whether a TIFF's tiles hold more pixels than its picture and than any tile that a writer makes. OpenCV's reader
/// takes four bytes a pixel of a tile, up to a gigabyte, whatever the picture: a file of 390 bytes whose picture of
/// 16 × 16 pixels lay in a tile of 16384 × 16384 took the service 1.1 GB for each read.
bool hasTilesLargerThanItsPicture(const QByteArray& bytes)
{
    constexpr double kLargestTilePixels = 4096.0 * 4096.0;
    const TiffPage page = tiffPageOf(bytes);
    const double tilePixels = double(page.tileWidth) * double(page.tileHeight);
    return tilePixels > kLargestTilePixels && tilePixels > double(page.width) * double(page.height);
}

/// Whether OpenCV would hand the file to its DICOM reader, which aborts the process on one cut short after its mark, as
/// after 132 bytes. No page is a DICOM file, nor is one imported. OpenCV asks its readers in turn, and those of JPEG,
/// PNG, TIFF (a BigTIFF too) and BMP before that one, each of which takes a file by its first bytes: a page of theirs
/// whose pixels, tables or text spell the mark at its place is theirs and read.
bool reachesDicomReader(const QByteArray& bytes)
{
    static const std::array<QByteArrayView, 7> kClaimedBefore{QByteArrayView("\xFF\xD8\xFF"),
                                                              QByteArrayView("\x89PNG\r\n\x1A\n"),
                                                              QByteArrayView("II*\0", 4),
                                                              QByteArrayView("MM\0*", 4),
                                                              QByteArrayView("II+\0", 4),
                                                              QByteArrayView("MM\0+", 4),
                                                              QByteArrayView("BM")};
    return bytes.size() >= 132 && bytes.mid(128, 4) == "DICM" &&
           std::ranges::none_of(kClaimedBefore, [&](QByteArrayView mark) { return bytes.startsWith(mark); });
}

using TurboJpeg = std::unique_ptr<void, decltype(&tjDestroy)>;

/// A JPEG that breaks off before the end of its picture.
struct DamagedPicture {};

/// A plain grey or colour JPEG straight from libjpeg-turbo, which OpenCV calls too but then swaps the colours of every
/// row itself; empty for any other file and for one that the decoder fails on, so that OpenCV's reading of it stays as
/// it was.
cv::Mat decodedJpeg(const QByteArray& bytes, Channels channels, Decoding decoding)
{
    if (!bytes.startsWith("\xFF\xD8"))
        return {};
    const TurboJpeg codec(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    if (!codec)
        return {};
    // Stray bytes before a marker of the header draw a warning that leaves the header read: the decoding judges them,
    // as OpenCV's reading, which fills in a picture whose data runs out, would not.
    if (tjDecompressHeader3(codec.get(), data, bytes.size(), &width, &height, &subsampling, &colourSpace) != 0 &&
        (tjGetErrorCode(codec.get()) != TJERR_WARNING || width <= 0 || height <= 0))
        return {};
    // The frame as the decoder reads it is held to the limit as well as the one that the header's walk found, and
    // OpenCV's reader, which then has the file, refuses it by the same limit.
    if (colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK || double(width) * height > rastra::kMaxPicturePixels)
        return {};
    const bool grey = colourSpace == TJCS_GRAY && channels != Channels::AlwaysThree;
    // A still is decoded first of all, with only its laser image beside it, and one thread takes some 38 ms for 16
    // million pixels. Two bands end when some five eighths of a whole decoding would, for a quarter more processor
    // time; three took 21 ms, but their stepping cost more processor time than they saved a spread.
    constexpr double kBandedPixels = 4e6;
    constexpr int kMostBands = 2;
    if (decoding == Decoding::InBands && double(width) * height >= kBandedPixels) {
        const int bands = std::min(kMostBands, cv::getNumThreads());
        if (bands > 1) {
            if (cv::Mat image = decodedJpegInBands({data, size_t(bytes.size())}, grey ? 1 : 3, bands); !image.empty())
                return image;
        }
    }
    cv::Mat image(height, width, grey ? CV_8UC1 : CV_8UC3);
    const int status = tjDecompress2(codec.get(), data, bytes.size(), image.data, width, int(image.step), height,
                                     grey ? TJPF_GRAY : TJPF_BGR, 0);
    if (status == 0)
        return image;
    if (tjGetErrorCode(codec.get()) != TJERR_WARNING)
        return {};
    // Where the data ran out, the decoder made up the rest of the picture: the application's reader refuses it. Any
    // other warning, as of stray bytes, leaves the pixels that OpenCV's reading would give, once more at the same cost.
    if (!decodedWhole(codec.get(), status, data, size_t(bytes.size())))
        throw DamagedPicture();
    return image;
}

/// The bytes that OpenCV's encoder writes for these pixels at its default quality, without its copy of every row.
std::optional<std::vector<uchar>> encodedJpeg(const cv::Mat& image, Encoding encoding)
{
    constexpr int kOpenCvDefaultQuality = 95;
    if (image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3) || image.empty())
        return std::nullopt;
    // A flat page of 3.7 million pixels took 12 ms on one thread and 4.4 to 6 ms in four bands, for 15 to 18 ms of
    // processor time: what four of libjpeg-turbo's own encoders at once, each on a quarter, took too.
    constexpr double kBandedPixels = 1e6;
    constexpr int kMostBands = 4;
    constexpr int kFilesAtOnce = 3;
    const int bands = encoding == Encoding::InBands ? std::min(kMostBands, cv::getNumThreads())
                      : encoding == Encoding::InBandsBesideTwoOthers
                          ? std::clamp(cv::getNumberOfCPUs() / kFilesAtOnce, 1, kMostBands)
                          : 1;
    if (bands > 1 && double(image.total()) >= kBandedPixels) {
        if (auto bytes = encodedJpegInBands(image, kOpenCvDefaultQuality, bands))
            return bytes;
    }
    const TurboJpeg codec(tjInitCompress(), tjDestroy);
    const bool grey = image.channels() == 1;
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    // OpenCV's encoder uses libjpeg's accurate transform; TurboJPEG's default is the fast one.
    if (!codec ||
        tjCompress2(codec.get(), image.data, image.cols, int(image.step), image.rows, grey ? TJPF_GRAY : TJPF_BGR,
                    &encoded, &size, grey ? TJSAMP_GRAY : TJSAMP_420, kOpenCvDefaultQuality, TJFLAG_ACCURATEDCT) != 0) {
        tjFree(encoded);
        return std::nullopt;
    }
    std::vector<uchar> bytes(encoded, encoded + size);
    tjFree(encoded);
    return bytes;
}

/// A TIFF's page the way up that its orientation gives, as text recognition reads it, from its pixels as stored. The
/// reader turns it itself, but gave a page in tiles whose orientation mirrors it neither so nor as stored.
cv::Mat turned(const cv::Mat& stored, PageTurn turn)
{
    if (stored.empty() || turn.isNone())
        return stored;
    cv::Mat image = stored;
    if (turn.upsideDown || turn.mirrored)
        cv::flip(stored, image, turn.upsideDown && turn.mirrored ? -1 : turn.upsideDown ? 0 : 1);
    static constexpr std::array<cv::RotateFlags, 3> kClockwise{cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180,
                                                               cv::ROTATE_90_COUNTERCLOCKWISE};
    if (turn.clockwiseQuarters % 4 == 0)
        return image;
    cv::Mat upright;
    cv::rotate(image, upright, kClockwise[size_t((turn.clockwiseQuarters % 4 + 4) % 4 - 1)]);
    return upright;
}

cv::Mat decode(const QString& path, const QByteArray& bytes, Channels channels, Decoding decoding = Decoding::InBands)
{
    const cv::Size size = announcedSize(bytes);
    if (double(size.width) * size.height > rastra::kMaxPicturePixels)
        fail(QStringLiteral("a picture of %1 × %2 pixels is larger than any page: %3")
                 .arg(size.width)
                 .arg(size.height)
                 .arg(path));
    if (bytes.startsWith("\xFF\xD8") && hasTooManyJpegScans(bytes))
        fail(QStringLiteral("a JPEG of more than %1 scans, which no page has: %2").arg(kMaxJpegScans).arg(path));
    if (hasTooMuchScanWork(bytes))
        fail(QStringLiteral("a JPEG whose scans would take its %1 × %2 pixels more passes than any page's: %3")
                 .arg(size.width)
                 .arg(size.height)
                 .arg(path));
    if (reachesDicomReader(bytes))
        fail("a DICOM file, which no page is: " + path);
    if (hasTilesLargerThanItsPicture(bytes))
        fail("a TIFF whose tiles are larger than its picture: " + path);
    if (hasPngDataBeyondItsPicture(bytes))
        fail("a PNG whose data goes on beyond its picture: " + path);
    if (holdsLessThanItsPictureNeeds(bytes))
        fail("not an image, or a damaged one: " + path);
    if (hasJpeg2000PartsSmallerThanAnyWriters(bytes))
        fail("a JPEG 2000 file in smaller tiles or precincts than any writer makes: " + path);
    if (mapsJpeg2000ToMoreChannelsThanAPage(bytes))
        fail("a JPEG 2000 file whose palette gives more channels than any page has: " + path);
    if (isTooShortForItsFrame(bytes))
        fail(QStringLiteral("a JPEG whose data is too short for its %1 × %2 pixels: %3")
                 .arg(size.width)
                 .arg(size.height)
                 .arg(path));
    cv::Mat image;
    if (!bytes.isEmpty() && !isTruncatedJpeg(bytes)) {
        try {
            image = decodedJpeg(bytes, channels, decoding);
        } catch (const DamagedPicture&) {
            fail("a JPEG that breaks off before the end of its picture: " + path);
        }
        // The application shows pixels as stored, so an edit must not turn an imported photograph by its EXIF tag.
        const int colours = channels == Channels::AlwaysThree ? cv::IMREAD_COLOR : cv::IMREAD_ANYCOLOR;
        if (image.empty()) {
            const QByteArray pixels = withTiffOrientationUpright(withoutPngText(bytes));
            const cv::_InputArray data(reinterpret_cast<const uchar*>(pixels.data()), int(pixels.size()));
            // A JPEG 2000 codestream names no colour space, and the reader, taking a grey one for sRGB, refuses
            // to make three channels of its one, once it has decoded it.
            if (colours == cv::IMREAD_COLOR && isGreyJpeg2000Codestream(bytes)) {
                if (const cv::Mat grey = cv::imdecode(data, cv::IMREAD_ANYCOLOR); grey.channels() == 1)
                    cv::cvtColor(grey, image, cv::COLOR_GRAY2BGR);
            } else {
                image = turned(cv::imdecode(data, colours | cv::IMREAD_IGNORE_ORIENTATION),
                               turnForTiffOrientation(tiffOrientationOf(bytes)));
            }
        }
    }
    if (image.empty())
        fail("not an image, or a damaged one: " + path);
    return image;
}

QByteArray readBytes(const QString& path)
{
    auto bytes = readFile(path);
    if (!bytes)
        fail("cannot read " + path);
    return std::move(*bytes);
}

void writeBytes(const QString& path, QByteArrayView bytes)
{
    if (const Status written = writeFile(path, bytes, IfExists::Replace); !written)
        throw FileNotWritten(path, written);
}

std::vector<uchar> encode(const QString& extension, const cv::Mat& image, Encoding encoding = Encoding::OneThread)
{
    // Such as the half of a picture one pixel across; the encoders would only assert.
    if (image.empty())
        fail("there are no pixels to write");
    if (extension == "jpg" || extension == "jpeg") {
        if (auto bytes = encodedJpeg(image, encoding))
            return std::move(*bytes);
    }
    std::vector<uchar> bytes;
    if (!cv::imencode("." + extension.toStdString(), image, bytes))
        fail("cannot encode as " + extension);
    return bytes;
}

QString extensionOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

} // namespace

cv::Mat readImage(const QString& path, Channels channels, Decoding decoding)
{
    return decode(path, readBytes(path), channels, decoding);
}

void writeImage(const QString& path, const cv::Mat& image, Encoding encoding)
{
    writeBytes(path, encode(extensionOf(path), image, encoding));
}

void writeJpeg(const QString& path, const cv::Mat& image, int dpi)
{
    std::vector<uchar> bytes = encode("jpg", image);
    if (dpi != 0) {
        // The encoder opens every file with a JFIF header, which holds the unit and the two densities here.
        constexpr size_t kUnitOffset = 13;
        constexpr uchar kDotsPerInch = 1;
        bytes.at(kUnitOffset) = kDotsPerInch;
        for (const size_t offset : {kUnitOffset + 1, kUnitOffset + 3})
            qToBigEndian(cv::saturate_cast<quint16>(dpi), &bytes.at(offset));
    }
    writeBytes(path, bytes);
}

void writeUnchanged(const QString& input, const QString& output)
{
    const QByteArray bytes = readBytes(input);
    const cv::Mat image = decode(input, bytes, Channels::AlwaysThree);
    if (extensionOf(input) == extensionOf(output))
        writeBytes(output, bytes);
    else
        writeImage(output, image);
}

namespace {

bool editInto(const QString& input, const QString& output, const QString& failureText,
              const std::function<cv::Mat(cv::Mat&)>& edit, bool keepsUnchangedInput)
{
    const bool edited = attempt(failureText, [&] {
        cv::Mat image = readImage(input);
        // The edit may work in the image itself.
        const cv::Mat before = keepsUnchangedInput ? image.clone() : cv::Mat();
        const cv::Mat result = edit(image);
        const bool isSame = !before.empty() && result.size == before.size && result.type() == before.type() &&
                            cv::norm(result, before, cv::NORM_INF) == 0;
        if (isSame)
            writeUnchanged(input, output);
        else
            writeImage(output, result);
    });
    // From the file, since a failed edit may have got half way through the image in memory.
    if (!edited)
        attempt("cannot leave the unchanged image either", [&] { writeUnchanged(input, output); });
    return edited;
}

} // namespace

bool editOrCopy(const QString& input, const QString& output, const QString& failureText,
                const std::function<cv::Mat(cv::Mat&)>& edit)
{
    return editInto(input, output, failureText, edit, false);
}

bool editOrKeep(const QString& input, const QString& output, const QString& failureText,
                const std::function<cv::Mat(cv::Mat&)>& edit)
{
    return editInto(input, output, failureText, edit, true);
}

void ImageWriter::write(const QString& path, cv::Mat image, Encoding encoding)
{
    const std::scoped_lock lock(mutex_);
    std::future<bool>& pending = writes_[path];
    if (pending.valid())
        pending.wait();
    pending = std::async(std::launch::async, [path, image = std::move(image), encoding]() mutable {
        return attempt("cannot write " + path, [&] { writeImage(path, cv::Mat(std::move(image)), encoding); });
    });
}

bool ImageWriter::finish()
{
    std::map<QString, std::future<bool>> writes;
    {
        const std::scoped_lock lock(mutex_);
        writes = std::exchange(writes_, {});
    }
    bool allWritten = true;
    for (auto& [path, written] : writes)
        allWritten = written.get() && allWritten;
    return allWritten;
}

} // namespace skrim::engine
