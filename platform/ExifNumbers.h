#pragma once

#include <QByteArray>
#include <libexif/exif-data.h>

#include <memory>

/// Reading EXIF data, for the readers of pages. Pure; any thread.
namespace skrim {

using ExifOwner = std::unique_ptr<ExifData, decltype(&exif_data_unref)>;

/// The EXIF data of a JPEG's EXIF body ("Exif\0\0" on), its entries as they stand; empty data for no body.
ExifOwner loadExif(const QByteArray& body);
/// The same, of the main directory and the EXIF directory that it links to alone, where a page's density, orientation
/// and user comment are: any other link, such as one to itself, which the library would follow again and again, is
/// left unfollowed.
ExifOwner loadMainExif(const QByteArray& body);

/// A short or a fraction of the main directory of EXIF data; 0 when absent.
double exifNumber(ExifData& data, ExifTag tag);

} // namespace skrim
