#pragma once

#include "platform/Channel.h"
#include "protocol/LexioProtocol.h"
#include "tests/support/QtSupport.h"

#include <QImage>

#include <cstdint>

namespace skrim::test {

/// A small page at 300 DPI, which the engine reads in a moment. Needs a QGuiApplication.
QImage printText(const QString& text, const QString& family = "Noto Serif");

/// How a TIFF lays a page out: the bits of a pixel (1 for black and white, 8 for grey, 24 for colour), their coding,
/// the side of its tiles (nought for strips), whether its colours lie in planes of their own, and its orientation.
struct TiffLayout {
    int bits;
    uint16_t compression;
    uint32_t tileSide = 0;
    bool inPlanes = false;
    uint16_t orientation = 1; ///< As the tag gives it: 1 is upright.
};

/// The page written by libtiff in that layout at 300 dpi, black where its grey is below the middle for a bit a pixel.
/// Its path; empty where it could not be written.
QString tiffOf(const QImage& page, const TiffLayout& layout, const QString& path);

/// What a program prints. It must succeed.
QString outputOf(const QString& program, const QStringList& arguments);

/// Told of each message of the service, on the channel's thread; may send it more.
using MessageAnswer = std::function<void(Channel& service, lexio::Code code, const QString& message)>;

/// Has a service of its own do the job, and answers its messages as "code text", up to the job's end or its cancel, or,
/// where `last` is given, up to that message.
QStringList runInLexio(const lexio::Job& job, const MessageAnswer& answer = {}, const QString& last = {});

/// The cells of a workbook's first sheet. Those that hold a number begin with "#".
QList<QStringList> cellsOfWorkbook(const QString& path);

} // namespace skrim::test
