#include "simulator/device/Faults.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <opencv2/imgcodecs.hpp>

#include <cerrno>

namespace skrim::sim {
namespace {

constexpr int kAlways = -1;

struct NamedFault {
    const char* name;
    Faults::Order defaults;
};

constexpr NamedFault kFaults[] = {
    {"stall", {Fault::Stall}},
    {"short-read", {Fault::ShortRead}},
    {"no-answer", {Fault::NoAnswer}},
    {"slow", {Fault::Slow, kAlways}},
    {"corrupt-jpeg", {Fault::CorruptJpeg}},
    {"endless-scans", {Fault::EndlessScans}},
    {"wrong-size", {Fault::WrongSize}},
    {"lost-still", {Fault::LostStill}},
    {"late-laser", {Fault::LateLaser}},
    {"late-pair", {Fault::LatePair}},
    {"error-bit", {Fault::ErrorBit}},
    {"bad-crc", {Fault::BadCrc}},
    {"unplug-mid-frame", {.fault = Fault::UnplugMidFrame, .onVideo = true}},
    {"no-audio", {Fault::NoAudio, kAlways}},
    {"unknown-serial", {Fault::UnknownSerial, kAlways}},
    {"stream-error", {.fault = Fault::StreamError, .onVideo = true}},
    {"stream-stops", {.fault = Fault::StreamStops, .onVideo = true}},
    {"still-bit", {.fault = Fault::StillBit, .onVideo = true}},
    {"stray-bytes", {.fault = Fault::StrayBytes, .onVideo = true}},
    {"broken-frame", {.fault = Fault::BrokenFrame, .onVideo = true}},
    {"empty-frame", {.fault = Fault::EmptyFrame, .onVideo = true}},
    {"frame-size", {.fault = Fault::FrameSize, .onVideo = true}},
    {"probe-size", {.fault = Fault::ProbeSize, .onVideo = true}},
    {"probe-format", {.fault = Fault::ProbeFormat, .onVideo = true}},
    {"unplug-at-call", {.fault = Fault::UnplugAtCall, .onVideo = true}},
    {"call-error", {.fault = Fault::CallError, .delayMs = 0, .onVideo = true, .error = EIO}},
    {"cut-frame", {.fault = Fault::CutFrame, .onVideo = true}},
    {"no-huffman-tables", {.fault = Fault::NoHuffmanTables, .onVideo = true}},
    {"repeated-buffer", {.fault = Fault::RepeatedBuffer, .onVideo = true}},
    {"foreign-buffer", {.fault = Fault::ForeignBuffer, .onVideo = true}},
    {"lost-buffer", {.fault = Fault::LostBuffer, .onVideo = true}},
    {"not-jpeg", {.fault = Fault::NotJpeg, .onVideo = true}},
    {"overlong-frame", {.fault = Fault::OverlongFrame, .onVideo = true}},
    {"replug-at-call", {.fault = Fault::ReplugAtCall, .onVideo = true}},
    {"held-frames", {.fault = Fault::HeldFrames, .delayMs = 3000, .onVideo = true}},
    {"early-stamps", {.fault = Fault::EarlyStamps, .delayMs = 3600000, .onVideo = true}},
    {"late-stamps", {.fault = Fault::LateStamps, .delayMs = 3600000, .onVideo = true}},
    {"newest-first", {.fault = Fault::NewestFirst, .onVideo = true}},
    {"count-anew", {.fault = Fault::CountAnew, .delayMs = 0, .onVideo = true}},
    {"source-change", {.fault = Fault::SourceChange, .onVideo = true}},
    {"slow-call", {.fault = Fault::SlowCall, .delayMs = 5000, .onVideo = true}},
    {"thumbnail", {.fault = Fault::Thumbnail, .onVideo = true}},
    {"two-pictures", {.fault = Fault::TwoPictures, .onVideo = true}},
};

constexpr std::pair<const char*, int> kErrors[] = {
    {"EAGAIN", EAGAIN}, {"EBUSY", EBUSY},   {"EINVAL", EINVAL}, {"EIO", EIO},
    {"ENOMEM", ENOMEM}, {"ENOTTY", ENOTTY}, {"EPIPE", EPIPE},   {"ETIMEDOUT", ETIMEDOUT},
};

bool applyOption(const QString& option, Faults::Order& order)
{
    if (option == "count=always") {
        order.count = kAlways;
        return true;
    }
    if (option == "keep" || option == "cut") {
        (option == "keep" ? order.keeps : order.cut) = true;
        return true;
    }
    if (option == "on=video" || option == "on=still") {
        order.onVideo = option == "on=video";
        return true;
    }
    if (option.startsWith("size=") || option.startsWith("also=")) {
        const QStringList sides = option.mid(5).split(u'x');
        QSize& size = option.startsWith("size=") ? order.size : order.alsoListed;
        size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
        // The planes of the frames that the source sends are even in both directions.
        return !size.isEmpty() && size.width() % 2 == 0 && size.height() % 2 == 0;
    }
    if (option.startsWith("errno=")) {
        const auto* error =
            std::ranges::find_if(kErrors, [&](const auto& named) { return option.mid(6) == named.first; });
        if (error == std::end(kErrors))
            return false;
        order.error = error->second;
        return true;
    }
    const QHash<QString, int*> numbers{
        {"count", &order.count}, {"skip", &order.skip}, {"selector", &order.selector}, {"ms", &order.delayMs}};
    int* number = numbers.value(option.section(u'=', 0, 0));
    bool isNumber = false;
    if (number)
        *number = option.section(u'=', 1).toInt(&isNumber);
    return isNumber && *number >= 0;
}

/// Where each scan of a JPEG begins and where its coded data ends, at the next marker that is not a restart.
std::vector<std::pair<qsizetype, qsizetype>> scansOf(const QByteArray& jpeg)
{
    std::vector<std::pair<qsizetype, qsizetype>> scans;
    for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0 && at + 4 <= jpeg.size();
         at = jpeg.indexOf("\xFF\xDA", at + 2)) {
        qsizetype end = at + 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        const auto endsData = [&](qsizetype index) {
            const auto next = uchar(jpeg[index + 1]);
            return jpeg[index] == '\xFF' && next != 0 && (next < 0xD0 || next > 0xD7);
        };
        while (end + 1 < jpeg.size() && !endsData(end))
            ++end;
        scans.emplace_back(at, end);
    }
    return scans;
}

} // namespace

bool Faults::order(const QStringList& words)
{
    if (words == QStringList{"none"}) {
        orders_.clear();
        return true;
    }
    const auto* named = std::ranges::find_if(kFaults, [&](const auto& fault) { return words.value(0) == fault.name; });
    if (named == std::end(kFaults))
        return false;
    Order order = named->defaults;
    if (!std::ranges::all_of(words.mid(1), [&](const QString& option) { return applyOption(option, order); }))
        return false;
    orders_.push_back(order);
    return true;
}

std::optional<Faults::Order> Faults::strikes(Fault fault, Occasion occasion)
{
    std::erase_if(orders_, [](const Order& order) { return order.count == 0; });
    for (Order& order : orders_) {
        const bool fits = order.fault == fault && order.onVideo == occasion.isVideoFrame &&
                          (order.selector == 0 || order.selector == occasion.selector);
        if (!fits)
            continue;
        if (order.skip > 0) {
            --order.skip;
            continue;
        }
        if (order.count != kAlways)
            --order.count;
        return order;
    }
    return std::nullopt;
}

QStringList Faults::names()
{
    QStringList names;
    for (const NamedFault& fault : kFaults)
        names += fault.name;
    return names;
}

QByteArray withEndlessScans(QByteArray jpeg)
{
    constexpr qsizetype kRepeatedBytes = 1 << 20;
    QBuffer buffer(&jpeg);
    const QSize size = QImageReader(&buffer).size();
    std::vector<unsigned char> encoded;
    if (size.isEmpty() || !cv::imencode(".jpg", cv::Mat(size.height(), size.width(), CV_8UC3, cv::Scalar::all(128)),
                                        encoded, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}))
        return jpeg;
    const QByteArray progressive = QByteArrayView(encoded).toByteArray();
    const auto scans = scansOf(progressive);
    if (scans.empty())
        return jpeg;
    const auto [from, to] =
        *std::ranges::min_element(scans, {}, [](const auto& scan) { return scan.second - scan.first; });
    const QByteArray scan = progressive.mid(from, to - from);
    return progressive.left(to) + scan.repeated(kRepeatedBytes / scan.size()) + progressive.mid(to);
}

QByteArray withStrayBytes(const QByteArray& jpeg)
{
    // Fill bytes and a marker's start that leads nowhere before the picture, and the rest of a buffer that the camera
    // did not clear after it.
    return QByteArray("\x00\x00\xFF\xFF\x00\x01\xFF", 7) + jpeg + QByteArray(61, '\0') + QByteArray("\xFF\xD9\x00", 3);
}

QByteArray withoutHuffmanTables(const QByteArray& jpeg)
{
    // The segments before the first scan, each a marker and its length, all but the tables'.
    QByteArray kept = jpeg.left(2);
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        const auto marker = uchar(jpeg[at + 1]);
        if (jpeg[at] != '\xFF')
            return jpeg;
        if (marker == 0xDA)
            return kept + jpeg.mid(at);
        const qsizetype length = qFromBigEndian<quint16>(jpeg.constData() + at + 2) + 2;
        if (marker != 0xC4)
            kept += jpeg.mid(at, length);
        at += length;
    }
    return jpeg;
}

QByteArray atAnotherSize(const QByteArray& jpeg)
{
    const QImage picture = QImage::fromData(jpeg, "JPEG");
    if (picture.isNull())
        return jpeg;
    const QSize half((picture.width() / 2) & ~1, (picture.height() / 2) & ~1);
    QByteArray smaller;
    QBuffer buffer(&smaller);
    buffer.open(QIODevice::WriteOnly);
    return picture.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "JPEG") ? smaller : jpeg;
}

QByteArray withThumbnail(const QByteArray& jpeg)
{
    const QImage picture = QImage::fromData(jpeg, "JPEG");
    QByteArray thumbnail;
    QBuffer buffer(&thumbnail);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.scaled(160, 120, Qt::KeepAspectRatio).save(&buffer, "JPEG"))
        return jpeg;
    // A TIFF structure of little-endian words: its header, a first directory of no entries, and a second, of the
    // thumbnail, that tells where the thumbnail's bytes begin (from the header) and how many they are.
    const auto word = [](quint32 value, int bytes) {
        QByteArray little(bytes, '\0');
        for (int at = 0; at < bytes; ++at)
            little[at] = char(value >> (8 * at));
        return little;
    };
    constexpr quint32 kSecondDirectory = 14, kThumbnailAt = kSecondDirectory + 2 + 2 * 12 + 4;
    const QByteArray tiff = QByteArray("II*\0", 4) + word(8, 4) + word(0, 2) + word(kSecondDirectory, 4) + word(2, 2) +
                            word(0x0201, 2) + word(4, 2) + word(1, 4) + word(kThumbnailAt, 4) + word(0x0202, 2) +
                            word(4, 2) + word(1, 4) + word(quint32(thumbnail.size()), 4) + word(0, 4) + thumbnail;
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xFF);
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

} // namespace skrim::sim
