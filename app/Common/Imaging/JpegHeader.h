#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

/// What a JPEG file says about its picture, read without decoding it. Stateless.
namespace skrim {

/// What stands in a file beside the pixels, and is carried over when it is encoded again.
struct JpegMetadata {
    QSize dpi{72, 72};
    QString userComment;        ///< The EXIF user comment.
    QByteArray exif;            ///< The other EXIF entries, as the segment holds them.
    QByteArray profileSegments; ///< The ICC profile's segments, whole.
};

struct JpegHeader {
    QSize size;
    int bitsPerSample = 0;
    int componentCount = 0;
    int frameMarker = 0;         ///< The start-of-frame marker, 0xC0 to 0xCF: how the picture is coded.
    bool isHierarchical = false; ///< Of frames at several resolutions, whose first frame may be of any coding.
    /// Progressive, or with one scan per component: the decoder holds every coefficient of the picture until the last
    /// scan, where it otherwise holds a row of blocks.
    bool hasMultipleScans = false;
    int orientation = 1; ///< From EXIF. Pixels are used as stored everywhere, so this is only ever shown.
    /// Where the coded picture begins, from the file's start; 0 when the header ends before it. The end-of-image marker
    /// of a preview picture in the header lies before it.
    qint64 scanOffsetBytes = 0;
    QString profileName;
    JpegMetadata metadata;
};

/// Reads only the file's beginning. Nothing when it is not a JPEG file with a size.
std::optional<JpegHeader> readJpegHeader(const QString& path);
std::optional<JpegHeader> parseJpegHeader(const QByteArray& jpeg);

/// The ICC profile itself, out of its segments; empty when there is none.
QByteArray iccProfileOf(const JpegMetadata& metadata);
/// The profile, if it is whole and one for pixels of this kind, grey or RGB; empty otherwise.
QByteArray iccProfileFor(const JpegMetadata& metadata, bool forGrey);

/// A JPEG straight from the encoder, with this metadata put in front.
QByteArray withJpegMetadata(const QByteArray& jpeg, const JpegMetadata& metadata);
/// A whole JPEG file with another user comment, and the pixels' bytes as they were. Empty for one that is not a JPEG
/// file with a size.
QByteArray withUserComment(const QByteArray& jpeg, const QString& userComment);

} // namespace skrim
