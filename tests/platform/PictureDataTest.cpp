#include "platform/PictureData.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <opencv2/imgcodecs.hpp>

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
    // others whose data is short of what their pixels take.
    for (const QByteArray& found :
         corpusFiles("page_picture_fuzz", {"crash-jpeg2000*", "crash-pam*", "crash-webp*", "crash-tiff-*"}, 1))
        EXPECT_TRUE(holdsLessThanItsPictureNeeds(found)) << found.first(16).toHex().toStdString();
}

} // namespace
} // namespace skrim::test
