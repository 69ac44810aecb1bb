#pragma once

#include <cstddef>

/// Whether a JPEG that libjpeg-turbo decodes is whole, as the decoder itself tells it. The application's reader, the
/// image service and text recognition all judge a page by these, so that a file is never a page in one of them and
/// damaged in another. Pure; any thread.
namespace skrim {

/// Whether libjpeg's warning of this code says that its data ran out before the picture did: the file ends early, or
/// its coded data breaks off at a marker. The rows after it are made up by the decoder.
bool isEarlyEndWarning(int code);

/// Whether libjpeg-turbo decodes the whole picture of these bytes: it neither fails nor, at any point, warns that its
/// data ran out. Stray bytes that a camera leaves before a marker, a warning too, do no harm. The picture is decoded at
/// an eighth of its size, for which the decoder goes through all of its coded data all the same, and one of more scans
/// than `kMaxJpegScans` is not decoded.
/// An arithmetic-coded picture whose data is cut short draws no warning, and is taken as whole: its decoder reads the
/// end of the data, marker or not, as zeros, as the coder ends every picture. Where the data runs out tells nothing
/// either: of 4000 × 4000 grey pixels, a blank page reaches its end marker after its first row, a whole page whose
/// lower half is white after row 2001, and that page cut at three quarters of its bytes after row 1497.
bool decodesWhole(const void* bytes, std::size_t size);

/// The same, for a TurboJPEG decoder (`tjhandle`) that returned `status` for these bytes. It keeps the text of its
/// first warning alone, and a resync at a restart marker can come before the end of the data, so a decoding that
/// warned of anything else than stray bytes before the end-of-image marker, or of those in a file with restart
/// intervals, is judged again by `decodesWhole`.
bool decodedWhole(void* decoder, int status, const void* bytes, std::size_t size);

} // namespace skrim
