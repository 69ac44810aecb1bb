#include "app/Common/Imaging/JpegQuality.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>

namespace skrim {
namespace {

using Table = std::array<int, 64>;

/// The tables of the JPEG standard's Annex K, row by row.
constexpr Table kLuminance{16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                           14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                           18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                           49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr Table kChrominance{17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
                             99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                             99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

/// Where the file's n-th value of a table stands in the rows of the block.
constexpr std::array<int, 64> kZigzag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                      12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                      35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                      58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

enum Marker : uchar {
    BaselineFrame = 0xC0,
    ExtendedFrame = 0xC1,
    ProgressiveFrame = 0xC2,
    Tables = 0xDB,
    StartOfScan = 0xDA,
    FirstApplication = 0xE0,
    Adobe = 0xEE,
    LastApplication = 0xEF,
    Comment = 0xFE,
};

/// A standard table as libjpeg scales it for a quality, limited to what baseline files hold.
Table scaled(const Table& table, int quality)
{
    quality = std::clamp(quality, 1, 100);
    const int percent = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    Table result;
    std::ranges::transform(table, result.begin(),
                           [&](int value) { return std::clamp((value * percent + 50) / 100, 1, 255); });
    return result;
}

struct Layout {
    std::array<std::optional<Table>, 4> tables;
    std::array<int, 3> tableOfComponent{};
    std::array<QSize, 3> sampling;
    std::array<uchar, 3> componentId{};
    int componentCount = 0;
    bool isUsable = false;
    bool isSequential = false;
    bool hasAdobeSegment = false;
    qsizetype scanStart = 0;
    QByteArray withoutMarks; ///< The segments up to the first scan, less those of applications and comments.
};

/// Reads the segments before the first scan. Nothing when they break off or hold what a PDF reader may not know.
std::optional<Layout> layoutOf(const QByteArray& jpeg)
{
    const auto byteAt = [&](qsizetype at) { return uchar(jpeg[at]); };
    if (!jpeg.startsWith("\xFF\xD8"))
        return std::nullopt;
    Layout layout{.withoutMarks = jpeg.first(2)};
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        if (byteAt(at) != 0xFF)
            return std::nullopt;
        const uchar marker = byteAt(at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const qsizetype length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        const qsizetype body = at + 4;
        const qsizetype end = at + 2 + length;
        if (length < 2 || end > jpeg.size())
            return std::nullopt;
        if (marker == StartOfScan) {
            layout.scanStart = at;
            return layout;
        }
        if ((marker >= FirstApplication && marker <= LastApplication) || marker == Comment)
            layout.hasAdobeSegment = layout.hasAdobeSegment || marker == Adobe;
        else
            layout.withoutMarks += QByteArrayView(jpeg).sliced(at, end - at);
        if (marker == Tables) {
            for (qsizetype table = body; table < end;) {
                const int precision = byteAt(table) >> 4;
                const int id = byteAt(table) & 0x0F;
                const qsizetype values = table + 1;
                table = values + 64 * (precision + 1);
                if (id > 3 || precision > 1 || table > end)
                    return std::nullopt;
                Table read;
                for (int i = 0; i < 64; ++i)
                    read[kZigzag[i]] =
                        precision ? qFromBigEndian<quint16>(jpeg.constData() + values + 2 * i) : byteAt(values + i);
                layout.tables[id] = read;
            }
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (length < 8)
                return std::nullopt;
            layout.componentCount = byteAt(body + 5);
            const bool isHuffman = marker == BaselineFrame || marker == ExtendedFrame || marker == ProgressiveFrame;
            const bool hasPixels = qFromBigEndian<quint16>(jpeg.constData() + body + 1) > 0 &&
                                   qFromBigEndian<quint16>(jpeg.constData() + body + 3) > 0;
            layout.isSequential = marker != ProgressiveFrame;
            layout.isUsable = isHuffman && byteAt(body) == 8 && hasPixels &&
                              (layout.componentCount == 1 || layout.componentCount == 3) &&
                              length >= 8 + 3 * layout.componentCount;
            for (int c = 0; layout.isUsable && c < layout.componentCount; ++c) {
                const qsizetype component = body + 6 + 3 * c;
                layout.componentId[c] = byteAt(component);
                layout.sampling[c] = QSize(byteAt(component + 1) >> 4, byteAt(component + 1) & 0x0F);
                layout.tableOfComponent[c] = byteAt(component + 2) & 0x03;
            }
        }
        at = end;
    }
    return std::nullopt;
}

/// Whether each component's table holds steps that stand in this relation to libjpeg's at that quality, one by one.
template <class Relation>
bool hasStepsOf(const Layout& layout, int libjpegQuality, Relation relation)
{
    const std::array limits{scaled(kLuminance, libjpegQuality), scaled(kChrominance, libjpegQuality)};
    for (int c = 0; c < layout.componentCount; ++c) {
        const std::optional<Table>& table = layout.tables[layout.tableOfComponent[c]];
        const Table& limit = limits[c == 0 ? 0 : 1];
        if (!table || !std::ranges::equal(*table, limit, relation))
            return false;
    }
    return true;
}

bool isAtMostQuality(const Layout& layout, const QByteArray& jpeg, int libjpegQuality)
{
    // A file that ends early would decode to a page that is half grey; a whole one ends on its end marker.
    if (!layout.isUsable || jpeg.lastIndexOf("\xFF\xD9") < layout.scanStart)
        return false;
    return hasStepsOf(layout, libjpegQuality, std::greater_equal{});
}

/// Just behind the picture's end marker; -1 when the picture breaks off. Coded data holds no marker but restarts, and
/// segments between scans are passed over whole, so that none of their bytes is taken for the end. What follows the
/// end, such as the moving picture that a phone puts behind its photograph, is no part of the picture.
qsizetype endOfPicture(const QByteArray& jpeg, qsizetype scanStart)
{
    constexpr uchar kEnd = 0xD9;
    for (qsizetype at = jpeg.indexOf('\xFF', scanStart); at >= 0 && at + 1 < jpeg.size();
         at = jpeg.indexOf('\xFF', at)) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == kEnd)
            return at + 2;
        const bool isInCodedData = marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7);
        if (isInCodedData) {
            ++at;
        } else if (at + 4 <= jpeg.size()) {
            at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
        } else {
            return -1;
        }
    }
    return -1;
}

bool namesRgbComponents(const Layout& layout)
{
    return layout.componentCount == 3 && layout.componentId == std::array<uchar, 3>{'R', 'G', 'B'};
}

} // namespace

bool isAtMostJpegQuality(const QByteArray& jpeg, int libjpegQuality)
{
    const std::optional<Layout> layout = layoutOf(jpeg);
    // libjpeg reads components named R, G and B as RGB, and so do we; a PDF reader takes three components for YCbCr
    // unless the Adobe segment says otherwise, and would show other colours.
    const bool isReadAlike = layout && (layout->hasAdobeSegment || !namesRgbComponents(*layout));
    return isReadAlike && isAtMostQuality(*layout, jpeg, libjpegQuality);
}

bool isAtLeastJpegQuality(const QByteArray& head, int libjpegQuality)
{
    const std::optional<Layout> layout = layoutOf(head);
    return layout && layout->isUsable && hasStepsOf(*layout, libjpegQuality, std::less_equal{});
}

std::optional<TiffJpegStrip> tiffJpegStrip(const QByteArray& jpeg, int libjpegQuality)
{
    const std::optional<Layout> layout = layoutOf(jpeg);
    if (!layout || !layout->isSequential || !isAtMostQuality(*layout, jpeg, libjpegQuality))
        return std::nullopt;
    const QSize luma = layout->sampling[0];
    if (layout->componentCount == 3) {
        // Without the Adobe segment or these names, a reader takes three components for YCbCr.
        const bool isRgb = layout->hasAdobeSegment || namesRgbComponents(*layout);
        const auto isOneOrTwo = [](int samples) { return samples == 1 || samples == 2; };
        if (isRgb || !isOneOrTwo(luma.width()) || !isOneOrTwo(luma.height()) || layout->sampling[1] != QSize(1, 1) ||
            layout->sampling[2] != QSize(1, 1))
            return std::nullopt;
    } else if (luma != QSize(1, 1)) {
        return std::nullopt;
    }
    const qsizetype end = endOfPicture(jpeg, layout->scanStart);
    if (end < 0)
        return std::nullopt;
    return TiffJpegStrip{.bytes = layout->withoutMarks + jpeg.sliced(layout->scanStart, end - layout->scanStart),
                         .componentCount = layout->componentCount,
                         .subsampling = layout->componentCount == 3 ? luma : QSize(1, 1)};
}

} // namespace skrim
