#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

/// How many scans a JPEG may hold, and how few bytes, before its decoding is refused. Pure; any thread.
namespace skrim {

/// A progressive JPEG can repeat a scan without end, a few bytes each, and each repeat costs the decoder a pass over
/// every block of the picture: a file of a megabyte can hold a decoder up for hours. Encoders write a dozen scans or
/// so; libjpeg-turbo's own guard, which our decoders of pages set too, stops at 500.
inline constexpr int kMaxJpegScans = 500;

/// Whether the bytes hold more start-of-scan markers than that. Coded data follows each 0xFF with 0 or a restart
/// marker, so every marker found counts; those of a thumbnail are a few.
inline bool hasTooManyJpegScans(QByteArrayView bytes)
{
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    int scans = 0;
    while (end - at >= 2) {
        const auto* marker = static_cast<const char*>(std::memchr(at, '\xFF', size_t(end - at - 1)));
        if (!marker)
            break;
        if (marker[1] == '\xDA' && ++scans > kMaxJpegScans)
            return true;
        at = marker + 1;
    }
    return false;
}

/// Whether a marker stands alone, without a length or anything after it: a restart marker or TEM, which the decoder
/// steps over among the segments of the header.
inline bool isLoneJpegMarker(int code)
{
    return code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

/// Where the next marker of a JPEG's header begins, at `at` or after it, as the decoder finds it: it steps over stray
/// bytes before a marker, which some cameras leave, over a zero after 0xFF and over fill bytes, and reads on. A walk
/// that stopped at such a byte left the rest of the header to the decoder alone, and with it a frame of any size. It
/// steps over a lone marker too: taken for a segment, it had the walk step over the frame that follows by the frame's
/// own marker, and a page of 20000 × 20000 pixels went to the decoder. -1 where no marker follows.
inline qsizetype nextJpegMarker(QByteArrayView bytes, qsizetype at)
{
    for (; at + 1 < bytes.size(); ++at) {
        const auto code = uchar(bytes[at + 1]);
        if (bytes[at] != '\xFF' || code == 0xFF || code == 0)
            continue;
        if (!isLoneJpegMarker(code))
            return at;
        ++at;
    }
    return -1;
}

/// The byte at `at`, or -1 past the end.
inline int jpegByte(QByteArrayView bytes, qsizetype at)
{
    return at >= 0 && at < bytes.size() ? int(uchar(bytes[at])) : -1;
}

/// The big-endian word at `at`, or -1 where it runs past the end.
inline int jpegWord(QByteArrayView bytes, qsizetype at)
{
    const int high = jpegByte(bytes, at), low = jpegByte(bytes, at + 1);
    return high < 0 || low < 0 ? -1 : high << 8 | low;
}

/// Where the marker after the segment whose marker is at `at` begins, as the decoder finds it. An application segment
/// or a comment whose length is less than the length's own two bytes holds nothing to the decoder, which reads on right
/// after them: a walk that stopped there left the strip of a TIFF of 653 bytes, announcing 14000 × 14000 pixels, to
/// be decoded, 2.5 GB of pixels made up. Any other segment as short is an error to the decoder; -1 then, as where no
/// marker follows.
inline qsizetype nextJpegSegment(QByteArrayView bytes, qsizetype at)
{
    const int marker = jpegByte(bytes, at + 1);
    const int length = jpegWord(bytes, at + 2);
    if (length >= 2)
        return nextJpegMarker(bytes, at + 2 + length);
    const bool holdsNothing = length >= 0 && ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE);
    return holdsNothing ? nextJpegMarker(bytes, at + 4) : -1;
}

/// Just behind the end-of-image marker of the JPEG at the start of `bytes`, its segments passed over by their lengths
/// and its coded data up to its next marker, as the decoder reads it: a thumbnail that an application segment holds,
/// as EXIF's does, with start and end markers of its own, is no part of the picture's marks, nor are the bytes of a
/// comment. -1 where the bytes end before the picture does, or hold no JPEG.
inline qsizetype endOfJpeg(QByteArrayView bytes)
{
    if (jpegByte(bytes, 0) != 0xFF || jpegByte(bytes, 1) != 0xD8)
        return -1;
    for (qsizetype at = nextJpegMarker(bytes, 2); at >= 0; at = nextJpegSegment(bytes, at))
        if (jpegByte(bytes, at + 1) == 0xD9)
            return at + 2;
    return -1;
}

/// The size that a JPEG's frame announces, its header walked as the decoder walks it; nought where no frame comes
/// before the first scan, or for anything that is not a JPEG.
struct JpegFrameSize {
    int width = 0, height = 0;
};

inline JpegFrameSize jpegFrameSizeOf(QByteArrayView bytes)
{
    if (jpegByte(bytes, 0) != 0xFF || jpegByte(bytes, 1) != 0xD8)
        return {};
    for (qsizetype at = nextJpegMarker(bytes, 2); at >= 0; at = nextJpegSegment(bytes, at)) {
        const int marker = jpegByte(bytes, at + 1);
        // Frames: C0 to CF, but for C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {std::max(jpegWord(bytes, at + 7), 0), std::max(jpegWord(bytes, at + 5), 0)};
        if (marker == 0xDA)
            break;
    }
    return {};
}

/// Whether the coded data of a Huffman-coded JPEG is too short for the size that its frame announces, so that nearly
/// all of its pixels would be made up. Every block of a picture is coded in some scan, each at least one bit for its
/// DC coefficient, and every unit of the frame (the blocks that share one position) holds at least one block of each
/// component: so the bytes from the first scan on hold at least a bit for each unit. A file of a few hundred bytes
/// can announce 14000 × 14000 pixels, which the decoder fills in, some 600 MB of them, and each step then works on.
/// The bound has nothing to spare: a blank grey page coded in one scan of its blocks' first values, as a progressive
/// file cut after that scan is, takes a bit a block and a few hundred bytes more, and still holds the whole page.
/// Arithmetic coding, which wrote such a page of 200 million pixels in 127 bytes, is not judged; nor is anything that
/// is not a JPEG.
/// `start` is the file up to its first scan at least, `fileBytes` its whole size; a file whose segments before its
/// first scan go beyond `start` is not judged either.
inline bool isTooShortForItsFrame(QByteArrayView start, qint64 fileBytes)
{
    const QByteArrayView bytes = start;
    if (jpegByte(bytes, 0) != 0xFF || jpegByte(bytes, 1) != 0xD8)
        return false;
    qint64 units = 0;
    for (qsizetype at = nextJpegMarker(bytes, 2); at >= 0; at = nextJpegSegment(bytes, at)) {
        const int marker = jpegByte(bytes, at + 1);
        // Frames coded by Huffman tables: C0 to C3 and C5 to C7 (C4 holds tables, C8 is reserved, C9 on arithmetic).
        if (marker >= 0xC0 && marker <= 0xC7 && marker != 0xC4) {
            const int height = jpegWord(bytes, at + 5), width = jpegWord(bytes, at + 7),
                      components = jpegByte(bytes, at + 9);
            int widest = 1, tallest = 1;
            for (int component = 0; component < components; ++component) {
                const int sampling = jpegByte(bytes, at + 11 + 3 * component);
                widest = std::max(widest, sampling >> 4);
                tallest = std::max(tallest, sampling & 0x0F);
            }
            if (height <= 0 || width <= 0 || components <= 0)
                return false;
            const auto unitsAlong = [](int pixels, int factor) {
                return (qint64(pixels) + 8 * factor - 1) / (8 * factor);
            };
            units = unitsAlong(width, widest) * unitsAlong(height, tallest);
        } else if (marker >= 0xC8 && marker <= 0xCF && marker != 0xCC) {
            return false;
        } else if (marker == 0xDA) {
            return units > 0 && 8 * (fileBytes - at) < units;
        }
    }
    return false;
}

inline bool isTooShortForItsFrame(QByteArrayView bytes)
{
    return isTooShortForItsFrame(bytes, bytes.size());
}

/// What the scans of a JPEG may cost its decoder together, counted as the pixels of its frame once for each pass over
/// all its blocks: sixteen passes over a page of 200 million pixels, the most that the services read. Each scan of a
/// progressive JPEG is a pass over the blocks of the components that it codes, however few bytes it holds: 497 scans
/// of 6000 × 6000 grey pixels, in 111 KB, took a service 4 s to read, and a page of 14000 × 14000 would take five
/// times that. libjpeg's progression writes 10 scans of a colour picture and 6 of a grey one.
inline constexpr double kMaxJpegScanPixels = 16 * 200e6;

/// Whether a JPEG's scans, however many of them, would go over more pixels than that. Each scan counts for the share
/// of the frame's blocks that its components hold: a scan of the luma of a colour page whose colour differences are
/// sampled once for 2 × 2 pixels passes over two thirds of them, one of a colour difference a sixth. Counted as whole
/// passes, the 17 scans of a legal progression of a colour page of 14000 × 14000 pixels refused a page that reads
/// in 2.5 s, as one of 10 scans does. The frame is the first one that the header walk finds, as in
/// `isTooShortForItsFrame`; every start-of-scan marker after it counts, coded data holding none, as in
/// `hasTooManyJpegScans`, and one that names a component that the frame lacks as a whole pass.
inline bool hasTooMuchScanWork(QByteArrayView bytes)
{
    if (jpegByte(bytes, 0) != 0xFF || jpegByte(bytes, 1) != 0xD8)
        return false;
    double pixels = 0;
    qsizetype frame = 0, frameEnd = 0;
    for (qsizetype at = nextJpegMarker(bytes, 2); at >= 0 && pixels == 0; at = nextJpegSegment(bytes, at)) {
        const int marker = jpegByte(bytes, at + 1);
        const int length = jpegWord(bytes, at + 2);
        if (marker == 0xDA)
            return false;
        // Frames: C0 to CF, but for C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            pixels = double(std::max(jpegWord(bytes, at + 5), 0)) * double(std::max(jpegWord(bytes, at + 7), 0));
            frame = at;
            frameEnd = std::min(at + 2 + std::max(length, 0), bytes.size());
        }
    }
    if (pixels == 0)
        return false;
    // The blocks of each component: its share of the frame's width and height, by its sampling against the largest.
    struct Component {
        int id;
        double blocks;
    };
    const int height = jpegWord(bytes, frame + 5), width = jpegWord(bytes, frame + 7);
    const int count = std::max(jpegByte(bytes, frame + 9), 0);
    std::array<Component, 256> components{};
    int widest = 1, tallest = 1, known = 0;
    for (; known < count && jpegByte(bytes, frame + 12 + 3 * known) >= 0; ++known) {
        widest = std::max(widest, jpegByte(bytes, frame + 11 + 3 * known) >> 4);
        tallest = std::max(tallest, jpegByte(bytes, frame + 11 + 3 * known) & 0x0F);
    }
    double allBlocks = 0;
    for (int index = 0; index < known; ++index) {
        const int sampling = jpegByte(bytes, frame + 11 + 3 * index);
        const auto along = [](int pixels, int factor, int largest) {
            return std::ceil(std::ceil(double(pixels) * factor / largest) / 8);
        };
        components[size_t(index)] = {jpegByte(bytes, frame + 10 + 3 * index),
                                     along(width, sampling >> 4, widest) * along(height, sampling & 0x0F, tallest)};
        allBlocks += components[size_t(index)].blocks;
    }
    // The share of the frame's blocks that the scan at `at` passes over: its components follow its length and count.
    const auto shareOf = [&](qsizetype at) {
        double blocks = 0;
        const int scanned = jpegByte(bytes, at + 4);
        for (int index = 0; index < scanned; ++index) {
            const int id = jpegByte(bytes, at + 5 + 2 * index);
            const auto found = std::find_if(components.begin(), components.begin() + known,
                                            [&](const Component& component) { return component.id == id; });
            if (id < 0 || found == components.begin() + known)
                return 1.0;
            blocks += found->blocks;
        }
        return allBlocks > 0 && scanned > 0 ? std::min(blocks / allBlocks, 1.0) : 1.0;
    };
    // The scans of the picture follow its frame; those of a thumbnail among the segments before it are left out.
    const char* at = bytes.data() + frameEnd;
    const char* const end = bytes.data() + bytes.size();
    double scanned = 0;
    while (end - at >= 2) {
        const auto* marker = static_cast<const char*>(std::memchr(at, '\xFF', size_t(end - at - 1)));
        if (!marker)
            break;
        if (marker[1] == '\xDA' && (scanned += pixels * shareOf(marker - bytes.data())) > kMaxJpegScanPixels)
            return true;
        at = marker + 1;
    }
    return false;
}

} // namespace skrim
