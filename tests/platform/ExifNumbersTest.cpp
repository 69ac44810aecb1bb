#include "platform/ExifNumbers.h"

#include <gtest/gtest.h>

#include <libexif/exif-log.h>

#include <cstring>
#include <memory>
#include <vector>

namespace skrim::test {
namespace {

constexpr quint16 kExifLink = 0x8769, kGpsLink = 0x8825, kInteroperabilityLink = 0xA005;
constexpr quint16 kOrientation = 0x0112, kExposureMode = 0xA402, kGpsAltitudeRef = 0x0005, kCompression = 0x0103,
                  kRelatedWidth = 0x1001;
constexpr quint16 kShort = 3, kLong = 4;

/// An entry of a directory: a short of this value, or a link to the directory of that index, `intoBytes` past its
/// start.
struct Entry {
    quint16 tag;
    quint32 value = 0;
    int linkTo = -1;
    int intoBytes = 0;
};

struct Directory {
    std::vector<Entry> entries;
    int next = -1;            ///< The index of the next directory; none for -1.
    bool endsWithNext = true; ///< Whether the link to a next directory closes it, written even where none follows.
};

/// The EXIF body ("Exif\0\0" on) of these directories, one after another from the first, the main one.
QByteArray exifBody(const std::vector<Directory>& directories)
{
    std::vector<quint32> starts;
    quint32 at = 8;
    for (const Directory& directory : directories) {
        starts.push_back(at);
        at += 2 + quint32(directory.entries.size()) * 12 + (directory.endsWithNext ? 4 : 0);
    }
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            tiff += char(value >> (8 * i) & 0xFF);
    };
    for (const Directory& directory : directories) {
        put(quint32(directory.entries.size()), 2);
        for (const Entry& entry : directory.entries) {
            const bool isLink = entry.linkTo >= 0;
            put(entry.tag, 2);
            put(isLink ? kLong : kShort, 2);
            put(1, 4);
            put(isLink ? starts[entry.linkTo] + entry.intoBytes : entry.value, 4);
        }
        if (directory.endsWithNext)
            put(directory.next >= 0 ? starts[directory.next] : 0, 4);
    }
    return QByteArray("Exif\0\0", 6) + tiff;
}

/// How many directories of entries the library reads as it loads this body, again and again where they link to each
/// other.
int directoriesRead(const QByteArray& body)
{
    int loads = 0;
    const std::unique_ptr<ExifLog, decltype(&exif_log_unref)> log(exif_log_new(), exif_log_unref);
    exif_log_set_func(
        log.get(),
        [](ExifLog*, ExifLogCode, const char*, const char* format, va_list arguments, void* count) {
            if (std::strncmp(format, "Loading %hu entries", 19) == 0 && va_arg(arguments, int) > 0)
                ++*static_cast<int*>(count);
        },
        &loads);
    const ExifOwner data(exif_data_new(), exif_data_unref);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_log(data.get(), log.get());
    exif_data_load_data(data.get(), reinterpret_cast<const uchar*>(body.constData()), uint(body.size()));
    return loads;
}

/// A main directory with the page's orientation that links to an EXIF directory of its exposure mode.
Directory mainLinkingToExif()
{
    return {{{kOrientation, 6}, {kExifLink, 0, 1}}};
}

// A damaged body whose directories link to themselves, or to each other, had the library read them over and over, up
// to a bound of its own on the depth alone, where no directory among them holds an entry but links (an EXIF directory
// of a thousand links to itself, 12 KB, took it 27 s). Each directory is read once, with all its entries, those after a
// link cut too, and a body as cameras write it is left as it is.
TEST(Exif, EachDirectoryIsReadOnceWithItsEntries)
{
    std::vector<Entry> selfLinks;
    for (int copy = 0; copy < 3; ++copy)
        selfLinks.insert(selfLinks.end(), {{kExifLink, 0, 1}, {kGpsLink, 0, 1}, {kInteroperabilityLink, 0, 1}});
    using Kept = std::vector<std::pair<ExifIfd, quint16>>;
    const Kept orientationAndExposure{{EXIF_IFD_0, kOrientation}, {EXIF_IFD_EXIF, kExposureMode}};
    const struct {
        const char* name;
        std::vector<Directory> directories;
        int directoriesToRead;
        Kept kept;
        int readsOfTheWhole; ///< At least, as the library reads the body as it stands.
    } cases[] = {
        {"a camera's",
         {{{{kOrientation, 6}, {kExifLink, 0, 1}, {kGpsLink, 0, 2}}, 3},
          {{{kExposureMode, 1}, {kInteroperabilityLink, 0, 4}}},
          {{{kGpsAltitudeRef, 0}}},
          {{{kCompression, 6}}},
          {{{kRelatedWidth, 640}}}},
         5,
         {{EXIF_IFD_0, kOrientation},
          {EXIF_IFD_EXIF, kExposureMode},
          {EXIF_IFD_GPS, kGpsAltitudeRef},
          {EXIF_IFD_1, kCompression},
          {EXIF_IFD_INTEROPERABILITY, kRelatedWidth}},
         5},
        {"an EXIF directory of links to itself",
         {mainLinkingToExif(), {selfLinks}},
         2,
         {{EXIF_IFD_0, kOrientation}},
         10'000},
        {"an EXIF and a GPS directory of links to each other",
         {mainLinkingToExif(),
          {{{kGpsLink, 0, 2}, {kInteroperabilityLink, 0, 1}}},
          {{{kExifLink, 0, 1}, {kInteroperabilityLink, 0, 2}, {kGpsLink, 0, 1}, {kExifLink, 0, 2}}}},
         3,
         {{EXIF_IFD_0, kOrientation}},
         1000},
        {"links back to the main directory",
         {mainLinkingToExif(), {{{kGpsLink, 0, 0}, {kInteroperabilityLink, 0, 0}, {kExposureMode, 1}}}},
         2,
         orientationAndExposure,
         2},
        {"the main directory as its own next",
         {{{{kOrientation, 6}, {kExifLink, 0, 1}}, 0}, {{{kExposureMode, 1}}}},
         2,
         orientationAndExposure,
         2},
        // The library reads no next directory of an EXIF directory, and a writer may leave out the link to one.
        {"a directory without the link to a next one, another right after it",
         {mainLinkingToExif(),
          {{{kExposureMode, 1}, {kInteroperabilityLink, 0, 2}}, -1, false},
          {{{kRelatedWidth, 640}}}},
         3,
         {{EXIF_IFD_0, kOrientation}, {EXIF_IFD_EXIF, kExposureMode}, {EXIF_IFD_INTEROPERABILITY, kRelatedWidth}},
         3},
        // Nor does it follow a link to a directory of the kind that it reads.
        {"a link to a directory of its own kind, which another kind's link reaches too",
         {{{{kOrientation, 6}, {kExifLink, 0, 1}, {kGpsLink, 0, 2}}},
          {{{kExposureMode, 1}, {kExifLink, 0, 2}}},
          {{{kGpsAltitudeRef, 0}}}},
         3,
         {{EXIF_IFD_0, kOrientation}, {EXIF_IFD_EXIF, kExposureMode}, {EXIF_IFD_GPS, kGpsAltitudeRef}},
         3},
        {"links into the middle of a directory",
         {mainLinkingToExif(), {{{kGpsLink, 0, 1, 12}, {kExifLink, 0, 1, 24}, {kExposureMode, 1}}}},
         2,
         orientationAndExposure,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = exifBody(c.directories);
        EXPECT_GE(directoriesRead(body), c.readsOfTheWhole);
        EXPECT_EQ(directoriesRead(withEachDirectoryOnce(body)), c.directoriesToRead);
        const ExifOwner data = loadExif(body);
        for (const auto& [directory, tag] : c.kept)
            EXPECT_TRUE(exif_content_get_entry(data->ifd[directory], ExifTag(tag))) << directory << " " << tag;
    }
    EXPECT_EQ(withEachDirectoryOnce(exifBody(cases[0].directories)), exifBody(cases[0].directories));
}

} // namespace
} // namespace skrim::test
