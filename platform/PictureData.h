#pragma once

#include <QByteArrayView>

/// What a picture file's own header says of the data that must follow it. Pure; any thread.
namespace skrim {

/// Whether the file holds less of its picture than its own header shows it must: a decoder takes room for the whole
/// picture first and finds the data short only then, so that a file of a few hundred bytes announcing 14000 × 14000
/// pixels, within the limit of pixels, took 0.8 GB for a colour page, and a JPEG 2000 file that lacked all but one of
/// its tiles 3.5 GB and 5 to 7 s, before it was refused or made up. Each check is one that no whole file fails:
/// - JPEG 2000 (a codestream, or one in a JP2 file): every tile has a tile-part, whose data lies within the file.
/// - Netpbm (PBM, PGM, PPM, PAM): the raw pixels that its size, depth and largest value need, or a character a sample
///   where they are written as numbers.
/// - WebP: every chunk lies within the file and its RIFF; what follows the RIFF is not read. A lossy frame holds at
///   least the modes that each of its blocks of 16 × 16 pixels needs.
/// - TIFF: the strips or tiles of its first page, which is the one read, lie within the file, and hold its pixels:
///   uncompressed all of them, coded by PackBits, LZW, deflate or the fax codings at least what their best
///   compression leaves (of luma and colour differences, which may be sampled for fewer pixels, the luma alone), in
///   JPEG a bit for each unit of blocks of the frame of each one, as a JPEG file must hold (JpegScans.h), and in
///   old-style JPEG as much for the frame of its own JPEG file; and
///   they are coded in a way that the decoder knows. Strip lengths that the decoder works out itself, being missing or
///   plainly wrong, are taken up to the end of the file.
/// False for any other file, and for one whose header is damaged, which the decoder refuses by itself.
bool holdsLessThanItsPictureNeeds(QByteArrayView bytes);

/// Whether a JPEG 2000 file (a codestream, or one in a JP2 file) samples any of its components for fewer pixels than
/// the picture has, as colour differences may be. The text engine's reader takes every component for one of the
/// picture's size and reads on beyond the smaller ones: a codestream of 1203 × 907 pixels, its colour differences
/// sampled once for 2 × 2 of them, crashed it, and a small one gave a page made of whatever memory followed them.
bool hasSubsampledJpeg2000Components(QByteArrayView bytes);

/// Whether a JPEG 2000 file (a codestream, or one in a JP2 file) is cut into smaller parts than any writer makes, for
/// each of which the decoder takes room whatever the part holds:
/// - more than 1024 tiles, of fewer than 24 × 24 pixels each on average: some 10 KB each as it reads the header, so
///   that 979 KB of 65,280 tiles of one pixel each, a picture of 255 × 256, took the image service 716 MB and 1.3 s
///   and text recognition 700 MB. Writers make one tile, or tiles of 32 pixels a side and more.
/// - more than 4096 precincts in a component, and more than one for each 8 × 8 of its pixels, as a segment of coding
///   style of the main header or of a tile-part's sets them: some 560 bytes each, so that 83 bytes of a picture of
///   4000 × 4000 pixels in precincts of one took either service 9 GB and 16 s, and of 2 × 2 pixels 2.4 GB. Writers
///   leave the precincts whole, or make them of 32 pixels a side and more on the largest resolution, halving them on
///   the smaller ones, where there are few.
bool hasJpeg2000PartsSmallerThanAnyWriters(QByteArrayView bytes);

/// Whether a JP2 file's palette, or its mapping of channels, gives more than four channels, which no page has: the
/// decoder makes each column of the palette a component of the picture's size, so that 1971 bytes of 2000 × 2000
/// pixels through a palette of 255 columns took the image service 4.1 GB and 9 s and text recognition 4.1 GB and 3.5 s.
bool mapsJpeg2000ToMoreChannelsThanAPage(QByteArrayView bytes);

} // namespace skrim
