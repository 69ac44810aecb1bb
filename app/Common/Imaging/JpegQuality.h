#pragma once

#include <QByteArray>

/// How finely a JPEG file was quantized, read without decoding it. Stateless.
namespace skrim {

/// Whether the file can stand as it is for the picture encoded anew at this quality of libjpeg's scale (1 to 100):
/// a whole 8-bit JPEG of grey or colour, in sequential or progressive Huffman coding, whose quantization is nowhere
/// finer than libjpeg's at that quality. Encoding it anew would then lose detail and save nothing.
bool isAtMostJpegQuality(const QByteArray& jpeg, int libjpegQuality);

} // namespace skrim
