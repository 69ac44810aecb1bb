#pragma once

#include <QByteArrayView>

#include <cstring>

/// How many scans a JPEG may hold before its decoding is refused. Pure; any thread.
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

} // namespace skrim
