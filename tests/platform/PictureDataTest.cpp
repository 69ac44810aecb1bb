#include "platform/PictureData.h"
#include "tests/support/QtSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace skrim::test {
namespace {

QByteArray encoded(const char* extension, const cv::Mat& picture, const std::vector<int>& settings = {})
{
    std::vector<uchar> bytes;
    EXPECT_TRUE(cv::imencode(extension, picture, bytes, settings)) << extension;
    return {reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())};
}

/// Blank pages, which each coding compresses the most, of every format whose header tells what its data must hold.
std::vector<std::pair<std::string, QByteArray>> blankPages()
{
    const cv::Mat colour(3000, 4000, CV_8UC3, cv::Scalar::all(255)), grey(3000, 4000, CV_8UC1, cv::Scalar(255));
    std::vector<std::pair<std::string, QByteArray>> pages{
        {"JPEG 2000", encoded(".jp2", colour)},
        {"PAM", encoded(".pam", colour)},
        {"PPM", encoded(".ppm", colour)},
        {"PGM", encoded(".pgm", grey)},
        {"PBM", encoded(".pbm", grey)},
        {"lossy WebP", encoded(".webp", colour, {cv::IMWRITE_WEBP_QUALITY, 80})},
        // Each block's modes in 3.43 bits, within a sixth of what the check asks.
        {"lossy WebP of the least quality", encoded(".webp", colour, {cv::IMWRITE_WEBP_QUALITY, 1})},
        {"lossless WebP", encoded(".webp", colour, {cv::IMWRITE_WEBP_QUALITY, 101})},
    };
    constexpr int kNone = 1, kLzw = 5, kDeflate = 8, kPackBits = 32773;
    for (const int compression : {kNone, kLzw, kDeflate, kPackBits}) {
        pages.emplace_back("TIFF of compression " + std::to_string(compression),
                           encoded(".tif", colour, {cv::IMWRITE_TIFF_COMPRESSION, compression}));
    }
    return pages;
}

/// The files of a fuzz target's corpus, each without the bytes of options that come before the file.
QList<QByteArray> corpusFiles(const char* target, const QStringList& patterns, int optionBytes = 0)
{
    QList<QByteArray> files;
    const QDir folder(QStringLiteral(SKRIM_SOURCE_DIR "/tests/fuzz/corpus/") + target);
    for (const QString& name : folder.entryList(patterns, QDir::Files)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        files << file.readAll().sliced(optionBytes);
    }
    EXPECT_FALSE(files.isEmpty()) << patterns.join(' ').toStdString();
    return files;
}

/// A little-endian TIFF whose strips' lengths are set anew, from each strip's place in the file.
QByteArray withStripLengths(QByteArray tiff, const std::function<quint32(quint32 offset)>& lengthAt)
{
    const auto number = [&](qsizetype at, int size) {
        return size == 2 ? quint32(qFromLittleEndian<quint16>(tiff.constData() + at))
                         : qFromLittleEndian<quint32>(tiff.constData() + at);
    };
    const qsizetype directory = number(4, 4);
    qsizetype offsetsAt = 0, lengthsAt = 0;
    int offsetSize = 0, lengthSize = 0;
    quint32 strips = 0;
    for (quint32 entry = 0; entry < number(directory, 2); ++entry) {
        const qsizetype at = directory + 2 + entry * 12;
        const int size = number(at + 2, 2) == 3 ? 2 : 4;
        const quint32 count = number(at + 4, 4);
        const qsizetype valuesAt = count * size <= 4 ? at + 8 : number(at + 8, 4);
        if (number(at, 2) == 273) {
            std::tie(offsetsAt, offsetSize, strips) = std::tuple(valuesAt, size, count);
        } else if (number(at, 2) == 279) {
            std::tie(lengthsAt, lengthSize) = std::pair(valuesAt, size);
        }
    }
    EXPECT_TRUE(offsetsAt > 0 && lengthsAt > 0);
    for (quint32 strip = 0; strip < strips; ++strip) {
        const quint32 length = lengthAt(number(offsetsAt + strip * offsetSize, offsetSize));
        if (lengthSize == 2)
            qToLittleEndian(quint16(length), tiff.data() + lengthsAt + strip * 2);
        else
            qToLittleEndian(length, tiff.data() + lengthsAt + strip * 4);
    }
    return tiff;
}

/// A little-endian TIFF whose tags `tags` are given in another integer type of the same or a smaller size.
QByteArray withTagsOfType(QByteArray tiff, std::initializer_list<quint16> tags, quint16 type)
{
    const qsizetype directory = qFromLittleEndian<quint32>(tiff.constData() + 4);
    for (quint16 entry = 0; entry < qFromLittleEndian<quint16>(tiff.constData() + directory); ++entry) {
        char* const at = tiff.data() + directory + 2 + entry * 12;
        if (std::ranges::find(tags, qFromLittleEndian<quint16>(at)) != tags.end())
            qToLittleEndian(type, at + 2);
    }
    return tiff;
}

/// A little-endian TIFF whose directory, at its end, names a tag a second time, as a long, right after its own entry.
QByteArray withTagNamedAgain(QByteArray tiff, quint16 tag, quint32 value)
{
    const qsizetype directory = qFromLittleEndian<quint32>(tiff.constData() + 4);
    const quint16 entries = qFromLittleEndian<quint16>(tiff.constData() + directory);
    for (quint16 entry = 0; entry < entries; ++entry) {
        const qsizetype at = directory + 2 + entry * 12;
        if (qFromLittleEndian<quint16>(tiff.constData() + at) != tag)
            continue;
        QByteArray again = tiff.mid(at, 12);
        qToLittleEndian(quint16(4), again.data() + 2);
        qToLittleEndian(quint32(1), again.data() + 4);
        qToLittleEndian(value, again.data() + 8);
        tiff.insert(at + 12, again);
        qToLittleEndian(quint16(entries + 1), tiff.data() + directory);
        return tiff;
    }
    ADD_FAILURE() << "no tag " << tag;
    return tiff;
}

TEST(PictureData, WholeFilesHoldTheirPictures)
{
    for (const auto& [name, bytes] : blankPages())
        EXPECT_FALSE(holdsLessThanItsPictureNeeds(bytes)) << "a blank " << name;
    // Small files of every format that the services read, JPEG 2000 in tiles among them.
    for (const QByteArray& seed : corpusFiles("picture_file_fuzz", {"seed*"}))
        EXPECT_FALSE(holdsLessThanItsPictureNeeds(seed)) << seed.first(16).toHex().toStdString();
    // A single uncompressed strip whose length its writer left nought is read to the end of the file.
    QByteArray tiff = encoded(".tif", cv::Mat(30, 40, CV_8UC1, cv::Scalar(9)), {cv::IMWRITE_TIFF_COMPRESSION, 1});
    const qsizetype lengths = tiff.indexOf(QByteArray("\x17\x01\x04\x00\x01\x00\x00\x00", 8));
    ASSERT_GT(lengths, 0);
    tiff.replace(lengths + 8, 4, QByteArray(4, '\0'));
    EXPECT_FALSE(holdsLessThanItsPictureNeeds(tiff));
    // So is a single compressed strip whose length was left nought, and uncompressed strips whose lengths a writer
    // filled with their places in the file: the decoder works those lengths out, and reads the pages.
    constexpr int kLzw = 5, kDeflate = 8, kPackBits = 32773;
    const cv::Mat strip(20, 40, CV_8UC1, cv::Scalar(9));
    for (const int compression : {kLzw, kDeflate, kPackBits}) {
        EXPECT_FALSE(holdsLessThanItsPictureNeeds(withStripLengths(
            encoded(".tif", strip, {cv::IMWRITE_TIFF_COMPRESSION, compression}), [](quint32) { return 0; })))
            << "one strip of compression " << compression << " without its length";
    }
    EXPECT_FALSE(holdsLessThanItsPictureNeeds(
        withStripLengths(encoded(".tif", cv::Mat(300, 400, CV_8UC1, cv::Scalar(9)), {cv::IMWRITE_TIFF_COMPRESSION, 1}),
                         [](quint32 offset) { return offset; })))
        << "uncompressed strips whose lengths are their offsets";
    // Where its tiles lie and their lengths may be given in signed numbers.
    constexpr quint16 kTileOffsets = 324, kTileLengths = 325, kSignedShort = 8, kSignedLong = 9;
    for (const quint16 type : {kSignedShort, kSignedLong}) {
        EXPECT_FALSE(holdsLessThanItsPictureNeeds(
            withTagsOfType(tiledTiff(100, 256, 256 * 256), {kTileOffsets, kTileLengths}, type)))
            << "tiles placed in numbers of type " << type;
    }
    // A WebP file is read up to the end of its RIFF, whatever follows.
    const QByteArray webp = encoded(".webp", cv::Mat(30, 40, CV_8UC3, cv::Scalar::all(9)));
    for (const QByteArray& after : {QByteArray(1, '\0'), QByteArray("\n\n\n"), QByteArray(16, '\xEE')})
        EXPECT_FALSE(holdsLessThanItsPictureNeeds(webp + after)) << after.size() << " bytes after a WebP";
    // A PAM whose header never ends, as the text engine's reader takes one, with its pixels after its fields.
    EXPECT_FALSE(holdsLessThanItsPictureNeeds("P7\nWIDTH 4\nHEIGHT 2\nDEPTH 1\nMAXVAL 255\n" + QByteArray(8, '\x80')));
}

TEST(PictureData, FilesCutShortOrLackingTheirPixelsAreFound)
{
    for (const auto& [name, bytes] : blankPages()) {
        // A TIFF's directory comes after its strips, so that half of one is no TIFF.
        if (!name.starts_with("TIFF")) {
            EXPECT_TRUE(holdsLessThanItsPictureNeeds(bytes.first(bytes.size() / 2))) << "half of a blank " << name;
        }
    }
    // Each a few hundred bytes announcing 14000 × 14000 pixels: a JPEG 2000 file of one tile among 48,000, and
    // others whose data is short of what their pixels take, among them a whole lossy WebP of 16 × 16 pixels whose
    // frame was given that size.
    for (const QByteArray& found :
         corpusFiles("page_picture_fuzz", {"crash-jpeg2000*", "crash-pam*", "crash-webp*", "crash-tiff-*"}, 1))
        EXPECT_TRUE(holdsLessThanItsPictureNeeds(found)) << found.first(16).toHex().toStdString();
    // Lengths worked out by the decoder are no more than the file holds: an LZW strip too short for its 14000 × 14000
    // pixels, its length left nought; uncompressed strips whose lengths are their offsets, of a page announced
    // taller than they are, each of which holds up to the end of the file but only its own rows.
    const QList<QByteArray> shortLzw = corpusFiles("page_picture_fuzz", {"crash-tiff-lzw-shorter*"}, 1);
    ASSERT_EQ(shortLzw.size(), 1);
    EXPECT_TRUE(holdsLessThanItsPictureNeeds(withStripLengths(shortLzw[0], [](quint32) { return 0; })));
    QByteArray taller =
        withStripLengths(encoded(".tif", cv::Mat(300, 400, CV_8UC1, cv::Scalar(9)), {cv::IMWRITE_TIFF_COMPRESSION, 1}),
                         [](quint32 offset) { return offset; });
    const QByteArray height("\x01\x01\x03\x00\x01\x00\x00\x00\x2C\x01", 10);
    ASSERT_EQ(taller.count(height), 1);
    taller.replace(height, height.first(8) + QByteArray("\xE8\x03", 2)); // 1000 rows
    EXPECT_TRUE(holdsLessThanItsPictureNeeds(taller));
    // The decoder takes where the tiles lie and their lengths, and the picture's size, in any integer type: in a signed
    // one, 168 bytes announcing 14000 × 14000 pixels of colour in one tile took the text engine's reader 1.3 GB.
    constexpr quint16 kWidth = 256, kHeight = 257, kTileOffsets = 324, kTileLengths = 325;
    for (const quint16 type : {8, 9}) {
        EXPECT_TRUE(holdsLessThanItsPictureNeeds(
            withTagsOfType(tiledTiff(14000, 14000, 256), {kTileOffsets, kTileLengths}, type)))
            << "tiles placed in numbers of type " << type;
        EXPECT_TRUE(holdsLessThanItsPictureNeeds(withTagsOfType(tiledTiff(14000, 256, 256), {kWidth, kHeight}, type)))
            << "a size in numbers of type " << type;
    }
}

// The decoders take a tag's first entry and leave any later one out. A picture of 16 × 16 pixels named 14000 × 14000 in
// a later entry is read; one named 14000 × 14000 first passed as the 16 × 16 of its later entry, and was made up.
TEST(PictureData, ATiffIsJudgedByTheFirstEntryOfATag)
{
    const auto sizeNamedAgain = [](QByteArray tiff, quint32 side) {
        return withTagNamedAgain(withTagNamedAgain(std::move(tiff), 256, side), 257, side);
    };
    EXPECT_FALSE(holdsLessThanItsPictureNeeds(sizeNamedAgain(tiledTiff(16, 16, 256), 14000)));
    EXPECT_TRUE(holdsLessThanItsPictureNeeds(sizeNamedAgain(tiledTiff(14000, 256, 256), 16)));
}

// The decoder takes room for each tile and each precinct of a JPEG 2000 file, whatever it holds: a picture of
// 255 × 256 pixels in tiles of one took 700 MB, and one of 4000 × 4000 in precincts of one 9 GB. A few tiles of any
// size, tiles of 32 pixels a side on any picture, and precincts of 8 × 8 pixels or more on the largest resolution,
// halved on each smaller one as writers make them, are kept; so is every seed.
TEST(PictureData, Jpeg2000PartsSmallerThanAnyWritersAreFound)
{
    struct Case {
        int width, height, tileSide;
        QByteArray precincts;
        bool isFound;
    };
    const QByteArray halving("\x00\x11\x22\x33\x44\x55", 6);
    for (const auto& [width, height, tileSide, precincts, isFound] :
         std::vector<Case>{{255, 256, 1, {}, true},
                           {40, 40, 1, {}, true},
                           {2100, 2100, 16, {}, true},
                           {4000, 4000, 4000, QByteArray(1, '\x00'), true},
                           {4000, 4000, 4000, "\x22", true},
                           {4000, 4000, 4000, "\x22\x33", true},
                           {4000, 4000, 1000, "\x11", true},
                           {32, 32, 1, {}, false},
                           {2100, 2100, 64, {}, false},
                           {2000, 2000, 32, {}, false},
                           {1100, 1100, 32, {}, false},
                           {14000, 14000, 64, {}, false},
                           {4000, 3000, 4000, {}, false},
                           {4000, 4000, 4000, "\x33", false},
                           {4000, 4000, 4000, halving, false},
                           {4000, 4000, 500, halving, false},
                           {60, 60, 60, QByteArray(1, '\x00'), false}}) {
        for (const bool inTileParts : {false, true}) {
            const QByteArray codestream = greyJpeg2000InTiles(width, height, tileSide, precincts, inTileParts);
            QByteArray box(4, '\0');
            qToBigEndian(quint32(codestream.size() + 8), box.data());
            const QByteArray jp2 = QByteArray("\0\0\0\x0CjP  \r\n\x87\n", 12) + box + "jp2c" + codestream;
            const std::string name = std::to_string(width) + " in tiles of " + std::to_string(tileSide) +
                                     ", precincts " + precincts.toHex().toStdString() +
                                     (inTileParts ? " in the tile-parts" : "");
            EXPECT_EQ(hasJpeg2000PartsSmallerThanAnyWriters(codestream), isFound) << name;
            EXPECT_EQ(hasJpeg2000PartsSmallerThanAnyWriters(jp2), isFound) << name << " in JP2";
            EXPECT_FALSE(holdsLessThanItsPictureNeeds(codestream)) << name;
        }
    }
    // Precincts of one pixel for one component alone, after those of all of them.
    QByteArray ofOne = greyJpeg2000InTiles(4000, 4000, 4000);
    const QByteArray oneComponent("\xFF\x53\x00\x0A\x00\x01\x00\x04\x04\x00\x01\x00", 12);
    ofOne.insert(ofOne.indexOf("\xFF\x5C"), oneComponent);
    EXPECT_TRUE(hasJpeg2000PartsSmallerThanAnyWriters(ofOne));
    EXPECT_FALSE(hasJpeg2000PartsSmallerThanAnyWriters(ofOne.replace(oneComponent, oneComponent.first(11) + "\x55")));
    for (const QByteArray& seed : corpusFiles("picture_file_fuzz", {"seed*.j2k", "seed*.jp2"}))
        EXPECT_FALSE(hasJpeg2000PartsSmallerThanAnyWriters(seed)) << seed.first(16).toHex().toStdString();
    for (const QByteArray& found : corpusFiles("picture_file_fuzz", {"crash-j2k-*-of-one-pixel"}))
        EXPECT_TRUE(hasJpeg2000PartsSmallerThanAnyWriters(found)) << found.first(16).toHex().toStdString();
}

// The decoder makes each column of a JP2 file's palette a component of the picture's size: 1971 bytes of 2000 × 2000
// pixels through a palette of 255 columns took 4.1 GB. A palette of up to four columns, as of colours and their alpha,
// is kept; so is every seed.
TEST(PictureData, Jpeg2000PalettesOfMoreChannelsThanAPageAreFound)
{
    for (const int columns : {1, 3, 4, 5, 255})
        EXPECT_EQ(mapsJpeg2000ToMoreChannelsThanAPage(jp2ThroughPalette(2000, 2000, columns)), columns > 4) << columns;
    for (const QByteArray& seed : corpusFiles("picture_file_fuzz", {"seed*.jp2"}))
        EXPECT_FALSE(mapsJpeg2000ToMoreChannelsThanAPage(seed)) << seed.first(16).toHex().toStdString();
}

} // namespace
} // namespace skrim::test
