#pragma once

#include <QByteArray>
#include <QtEndian>

/// What of a PNG file reaches a decoder of its pixels. Pure; any thread.
namespace skrim {

/// The PNG without its text chunks, which hold nothing of the picture: a compressed one is inflated as the file is
/// read, up to 8 MB each and a thousand of them, so that a file of 2 MB held 300 of 7 MB, which took a decoder 12 s
/// and 2.2 GB before it came to the pixels. Anything that is not a PNG, and a PNG without text, comes back as it is.
/// A chunk whose length goes beyond the end of the file is left out too, and the rest of the file, which lies within
/// it, unless it holds image data, which the decoder reads as it comes and judges: for any other the decoder took room
/// for all that it announced, up to 2 GB, before it found the file short, which a file of 139 bytes made it do in 1.9
/// s.
inline QByteArray withoutPngText(const QByteArray& bytes)
{
    constexpr QByteArrayView kSignature("\x89PNG\r\n\x1A\n", 8);
    constexpr qsizetype kFrameBytes = 12; // Its length, its type and, after its data, its checksum.
    if (!bytes.startsWith(kSignature))
        return bytes;
    const auto isText = [&](qsizetype at) {
        const QByteArrayView type(bytes.constData() + at + 4, 4);
        return type == "tEXt" || type == "zTXt" || type == "iTXt";
    };
    QByteArray kept;
    qsizetype copiedTo = 0;
    for (qsizetype at = kSignature.size(); at + kFrameBytes <= bytes.size();) {
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const bool isCut = length > bytes.size() - at - kFrameBytes;
        if (isCut && QByteArrayView(bytes.constData() + at + 4, 4) == "IDAT")
            break;
        const qsizetype next = isCut ? bytes.size() : at + kFrameBytes + qsizetype(length);
        if (isCut || isText(at)) {
            kept.append(bytes.constData() + copiedTo, at - copiedTo);
            copiedTo = next;
        }
        at = next;
    }
    if (copiedTo == 0)
        return bytes;
    return kept.append(bytes.constData() + copiedTo, bytes.size() - copiedTo);
}

/// Whether a PNG's compressed image data inflates to more than twice what its picture needs, and a megabyte: its rows
/// need one byte for their filter and their pixels' bits each, those of its seven passes where it is interlaced. The
/// decoder inflates all of the data, and what follows its rows only to step over it, so that a file of 2 MB whose rows
/// were followed by 2 GB of zeros held a request up 5 s for each read, and 10 MB would have held it a minute. The data
/// is inflated once more for the check, which costs a page of 4608 × 3456 colour pixels some 135 ms, unless it is too
/// short to inflate beyond the bound at deflate's best, as a blank page's is. False for
/// anything that is not a PNG, and for data that the decoder will find damaged by itself.
bool hasPngDataBeyondItsPicture(const QByteArray& bytes);

} // namespace skrim
