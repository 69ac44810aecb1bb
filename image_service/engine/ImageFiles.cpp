#include "image_service/engine/ImageFiles.h"

#include "image_service/engine/Attempt.h"
#include "platform/SafeFile.h"
#include "protocol/RastraProtocol.h"

#include <QFileInfo>
#include <QtEndian>
#include <opencv2/imgcodecs.hpp>

namespace skrim::engine {
namespace {

[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

/// Whether no end marker follows the first scan. The segments before it are stepped over, since a thumbnail among
/// them has an end marker of its own.
bool isTruncatedJpeg(const QByteArray& bytes)
{
    constexpr char kMarker = '\xFF';
    constexpr char kStartOfScan = '\xDA';
    if (!bytes.startsWith("\xFF\xD8"))
        return false;
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == kMarker && bytes[at + 1] != kStartOfScan)
        at += bytes[at + 1] == kMarker ? 1 : 2 + qFromBigEndian<quint16>(bytes.data() + at + 2);
    return bytes.lastIndexOf("\xFF\xD9") < at;
}

/// The picture size that a JPEG or PNG file announces, before anything is decoded; empty for other files.
cv::Size announcedSize(const QByteArray& bytes)
{
    const auto word = [&](qsizetype at) {
        return at + 2 <= bytes.size() ? qFromBigEndian<quint16>(bytes.data() + at) : 0;
    };
    if (bytes.startsWith("\x89PNG\r\n\x1A\n") && bytes.size() >= 24 && bytes.mid(12, 4) == "IHDR")
        return {int(std::min<quint32>(qFromBigEndian<quint32>(bytes.data() + 16), INT_MAX)),
                int(std::min<quint32>(qFromBigEndian<quint32>(bytes.data() + 20), INT_MAX))};
    if (!bytes.startsWith("\xFF\xD8"))
        return {};
    // The frame header is one of the markers C0 to CF, less C4 (tables), C8 (reserved) and CC (arithmetic coding).
    for (qsizetype at = 2; at + 4 <= bytes.size() && uchar(bytes[at]) == 0xFF;) {
        const uchar marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {word(at + 7), word(at + 5)};
        if (marker == 0xDA)
            break;
        at += 2 + word(at + 2);
    }
    return {};
}

cv::Mat decode(const QString& path, const QByteArray& bytes, Channels channels)
{
    if (const cv::Size size = announcedSize(bytes); double(size.width) * size.height > rastra::kMaxPicturePixels)
        fail(QStringLiteral("a picture of %1 × %2 pixels is larger than any page: %3")
                 .arg(size.width)
                 .arg(size.height)
                 .arg(path));
    cv::Mat image;
    if (!bytes.isEmpty() && !isTruncatedJpeg(bytes)) {
        // The application shows pixels as stored, so an edit must not turn an imported photograph by its EXIF tag.
        const int colours = channels == Channels::AlwaysThree ? cv::IMREAD_COLOR : cv::IMREAD_ANYCOLOR;
        image = cv::imdecode(cv::_InputArray(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())),
                             colours | cv::IMREAD_IGNORE_ORIENTATION);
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
        fail(written.reason());
}

std::vector<uchar> encode(const QString& extension, const cv::Mat& image)
{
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

cv::Mat readImage(const QString& path, Channels channels)
{
    return decode(path, readBytes(path), channels);
}

void writeImage(const QString& path, const cv::Mat& image)
{
    writeBytes(path, encode(extensionOf(path), image));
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

bool editOrCopy(const QString& input, const QString& output, const QString& failureText,
                const std::function<cv::Mat(cv::Mat&)>& edit)
{
    const bool edited = attempt(failureText, [&] {
        cv::Mat image = readImage(input);
        writeImage(output, edit(image));
    });
    // From the file, since a failed edit may have got half way through the image in memory.
    if (!edited)
        attempt("cannot leave the unchanged image either", [&] { writeUnchanged(input, output); });
    return edited;
}

void ImageWriter::write(const QString& path, cv::Mat image)
{
    std::future<bool>& pending = writes_[path];
    if (pending.valid())
        pending.wait();
    pending = std::async(std::launch::async, [path, image = std::move(image)]() mutable {
        return attempt("cannot write " + path, [&] { writeImage(path, cv::Mat(std::move(image))); });
    });
}

bool ImageWriter::finish()
{
    bool allWritten = true;
    for (auto& [path, written] : std::exchange(writes_, {}))
        allWritten = written.get() && allWritten;
    return allWritten;
}

} // namespace skrim::engine
