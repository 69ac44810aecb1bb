#pragma once

#include <QByteArray>
#include <libexif/exif-data.h>

#include <memory>

/// Reading EXIF data, for the readers of pages. Pure; any thread.
namespace skrim {

using ExifOwner = std::unique_ptr<ExifData, decltype(&exif_data_unref)>;

/// The EXIF body with every link cut that would have the library read a directory a second time, or one that overlaps
/// a directory that it has read: it follows each link to an EXIF, GPS or interoperability directory wherever one
/// stands, also to the directory that it is reading, up to a bound of its own on the depth alone, so that a body of
/// 12 KB whose EXIF directory held a thousand links to itself took it 27 s. Such a body is damaged; each directory
/// reached first, in the library's own order, is read whole, and no writer puts two directories in the same bytes. A
/// link cut points beyond the end, which the library steps over, and the main directory's next directory becomes none.
QByteArray withEachDirectoryOnce(QByteArray body);

/// The EXIF data of a JPEG's EXIF body ("Exif\0\0" on), its entries as they stand, each directory read once; empty data
/// for no body.
ExifOwner loadExif(const QByteArray& body);
/// The same, of the main directory and the EXIF directory that it links to alone, where a page's density, orientation
/// and user comment are: any other link, such as one to itself, which the library would follow again and again, is
/// left unfollowed.
ExifOwner loadMainExif(const QByteArray& body);

/// A short or a fraction of the main directory of EXIF data; 0 when absent.
double exifNumber(ExifData& data, ExifTag tag);

} // namespace skrim
