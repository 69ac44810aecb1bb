#include "platform/JpegVerdict.h"

#include "platform/JpegScans.h"

#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace skrim::test {
namespace {

/// A colour picture of fine detail, so that every block holds coded data, encoded by libjpeg with these settings.
QByteArray encoded(int restartRows, bool progressive, bool optimised)
{
    constexpr int kWidth = 160, kHeight = 128;
    std::vector<JSAMPLE> pixels(size_t(kWidth) * kHeight * 3);
    for (size_t at = 0; at < pixels.size(); ++at)
        pixels[at] = JSAMPLE((at * 2654435761u) >> 13 & 0xFF);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.restart_in_rows = restartRows;
    info.optimize_coding = optimised ? TRUE : FALSE;
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = pixels.data() + size_t(info.next_scanline) * kWidth * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

/// As the readers of pages and the camera judge a file: TurboJPEG's decoding of it at its full size, then the verdict.
bool judgedWhole(const QByteArray& jpeg)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(codec.get(), data, (unsigned long)jpeg.size(), &width, &height, &subsampling,
                            &colourSpace) != 0)
        return false;
    std::vector<unsigned char> pixels(size_t(width) * height * 3);
    const int status =
        tjDecompress2(codec.get(), data, (unsigned long)jpeg.size(), pixels.data(), width, 0, height, TJPF_RGB, 0);
    return decodedWhole(codec.get(), status, jpeg.constData(), size_t(jpeg.size()));
}

/// Where the coded data of each restart interval ends: at its restart marker.
QList<qsizetype> restartMarkers(const QByteArray& jpeg)
{
    QList<qsizetype> at;
    for (qsizetype i = jpeg.indexOf("\xFF\xDA"); i >= 0 && i + 1 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) >= 0xD0 && uchar(jpeg[i + 1]) <= 0xD7)
            at.push_back(i);
    return at;
}

TEST(JpegVerdict, TakesWholeFilesOfEveryEncoderSettingAndWhatCamerasLeaveAroundThem)
{
    const QByteArray end("\xFF\xD9", 2);
    for (const auto& [restartRows, progressive, optimised] :
         {std::tuple{0, false, false}, {1, false, false}, {2, false, true}, {0, true, true}, {1, true, true}}) {
        SCOPED_TRACE(testing::Message() << "restart rows " << restartRows << ", progressive " << progressive
                                        << ", optimised " << optimised);
        const QByteArray whole = encoded(restartRows, progressive, optimised);
        QByteArray filled = whole;
        filled.insert(filled.indexOf("\xFF\xDA"), QByteArray(7, '\xFF'));
        for (const QByteArray& copy :
             {whole, whole + QByteArray(300, '\0'), filled, whole.chopped(2) + QByteArray(16, '\x55') + end}) {
            EXPECT_TRUE(judgedWhole(copy));
            EXPECT_TRUE(decodesWhole(copy.constData(), size_t(copy.size())));
        }
    }
}

TEST(JpegVerdict, RefusesAFileCutAtARestartMarkerWhateverStraysBeforeItsEnd)
{
    // The decoder counts the unused bytes of an interval as stray when it looks for the next restart marker: cut there,
    // the first warning is of stray bytes before the end marker, and only then does the decoder find the data gone.
    const QByteArray end("\xFF\xD9", 2);
    const QByteArray whole = encoded(1, false, false);
    const QList<qsizetype> markers = restartMarkers(whole);
    ASSERT_GT(markers.size(), 4);
    const QByteArray half = whole.first(markers[markers.size() / 2]);
    for (const QByteArray& stray : {QByteArray(), QByteArray("\x12\x34\x56\x78"), QByteArray(40, '\x55')}) {
        SCOPED_TRACE(stray.size());
        EXPECT_FALSE(judgedWhole(half + stray + end));
        EXPECT_FALSE(decodesWhole((half + stray + end).constData(), size_t((half + stray + end).size())));
    }
}

// The end of a JPEG is its own end marker, whatever its segments hold before it: a thumbnail in an EXIF segment, with
// markers of its own, or those bytes in a comment. Cut short, or after a scan broken off, it has none.
TEST(JpegScans, TheEndOfAPictureIsItsOwnEndMarker)
{
    const QByteArray end("\xFF\xD9", 2);
    const auto withSegment = [](const QByteArray& jpeg, const char* marker, const QByteArray& data) {
        QByteArray segment(marker, 2);
        segment += char((data.size() + 2) >> 8);
        segment += char((data.size() + 2) & 0xFF);
        return jpeg.left(2) + segment + data + jpeg.mid(2);
    };
    for (const auto& [restartRows, progressive] : {std::pair{0, false}, {1, false}, {0, true}}) {
        SCOPED_TRACE(testing::Message() << "restart rows " << restartRows << ", progressive " << progressive);
        const QByteArray whole = encoded(restartRows, progressive, false);
        const QByteArray thumbnail = encoded(0, false, false);
        for (const QByteArray& picture : {whole, withSegment(whole, "\xFF\xE1", "Exif\0\0II*\0" + thumbnail),
                                          withSegment(whole, "\xFF\xFE", end + end)}) {
            EXPECT_EQ(endOfJpeg(picture), picture.size());
            EXPECT_EQ(endOfJpeg(picture + QByteArray(300, '\0') + end), picture.size());
            EXPECT_EQ(endOfJpeg(picture.chopped(2)), -1);
            EXPECT_EQ(endOfJpeg(picture.first(picture.size() / 2)), -1);
        }
    }
    EXPECT_EQ(endOfJpeg(QByteArray(64, '\x55') + end), -1);
}

// The scans of a JPEG are counted within its own bytes: the walk after its frame ran on as far beyond their end as the
// frame lay from their start, and took the start-of-scan markers of whatever memory followed for the picture's.
TEST(JpegScans, AreCountedWithinTheBytesAlone)
{
    // A frame of 3000 × 3000 grey pixels behind a comment of 16 KB, and one scan of it.
    constexpr int kComment = 16000;
    QByteArray jpeg("\xFF\xD8\xFF\xFE", 4);
    jpeg += char(kComment >> 8);
    jpeg += char(kComment & 0xFF);
    jpeg += QByteArray(kComment - 2, 'c');
    jpeg += QByteArray("\xFF\xC2\x00\x0B\x08\x0B\xB8\x0B\xB8\x01\x01\x11\x00", 13);
    jpeg += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00\xFF\xD9", 12);
    const QByteArray scans = QByteArray("\xFF\xDA", 2).repeated(kComment / 2);
    const QByteArray memory = jpeg + scans;
    EXPECT_FALSE(hasTooMuchScanWork(QByteArrayView(memory).first(jpeg.size())));
    EXPECT_TRUE(hasTooMuchScanWork(memory)); // The same markers within the file are its scans.
}

// A restart marker or TEM holds no length, and the decoder reads on after its two bytes: where one stood before the
// frame, the walk took the frame's own marker for its length and stepped over the frame, and judged nothing. An
// application segment or a comment whose length is less than two holds nothing, and the decoder reads on after the
// length, where the walk stopped.
TEST(JpegScans, AMarkerOfNoLengthBeforeTheFrameIsSteppedOver)
{
    QFile file(SKRIM_SOURCE_DIR "/tests/fuzz/corpus/picture_file_fuzz/crash-jpeg-scans-over-too-many-pixels");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray manyScans = file.readAll();
    // A frame of 3000 × 3000 grey pixels and a scan of a few bytes, far less than a bit for each block.
    const QByteArray tooShort("\xFF\xD8\xFF\xC2\x00\x0B\x08\x0B\xB8\x0B\xB8\x01\x01\x11\x00"
                              "\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00\xFF\xD9",
                              27);
    const auto withBeforeTheFrame = [](QByteArray bytes, const QByteArray& marker) {
        const qsizetype frame = bytes.indexOf("\xFF\xC2");
        EXPECT_GT(frame, 0);
        return bytes.insert(frame, marker);
    };
    for (const QByteArray& marker : {QByteArray("\xFF\x01"), QByteArray("\xFF\xD0"), QByteArray("\xFF\xD7"),
                                     QByteArray("\xFF\xE0\x00\x00", 4), QByteArray("\xFF\xFE\x00\x01", 4)}) {
        SCOPED_TRACE(marker.toHex().toStdString());
        EXPECT_TRUE(hasTooMuchScanWork(withBeforeTheFrame(manyScans, marker)));
        EXPECT_TRUE(isTooShortForItsFrame(withBeforeTheFrame(tooShort, marker)));
    }
    EXPECT_TRUE(hasTooMuchScanWork(manyScans));
    EXPECT_TRUE(isTooShortForItsFrame(tooShort));
}

} // namespace
} // namespace skrim::test
