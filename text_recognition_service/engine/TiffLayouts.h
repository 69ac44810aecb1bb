#pragma once

#include <QByteArrayView>

struct Pix;

namespace skrim::lexio {

/// The first page of a TIFF whose layout alone the engine's reader refuses: stored in tiles, or with its colours in
/// separate planes. It comes as that reader gives a page in strips, pixel for pixel: grey at the file's own depth (1,
/// 2, 4, 8 or 16 bits), a palette of 4 to 256 colours as a table, or 32 bits of colour (with its alpha where the file
/// has one), with the file's density, as stored: the caller turns it by its orientation.
///
/// Null for any other file, for a page of another kind (a palette of two colours, colour of other than 8 bits a
/// sample, luma and colour differences other than in JPEG, inks), for one whose tiles hold more pixels than the page
/// and than any writer makes, and for one that fails to decode. The caller has judged the file's header and its data's
/// length first. Any thread; the caller owns the picture.
Pix* readTiffInTilesOrPlanes(QByteArrayView file);

} // namespace skrim::lexio
