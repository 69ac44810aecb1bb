#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageEdits.h"
#include "image_service/engine/ImageFiles.h"
#include "image_service/engine/JpegBands.h"
#include "image_service/engine/LiveDetection.h"
#include "image_service/engine/WantOfMemory.h"
#include "image_service/toolbox/ImageToolbox.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TiffPages.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <tiffio.h>

#include <system_error>

namespace skrim::engine {
namespace {

class EngineHelpers : public testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }
    test::TempDir folder;
};

// Smooth shading with fine detail, so that the chroma upsampling across the rows where bands meet shows.
cv::Mat shadedNoise(cv::Size size, int type)
{
    cv::Mat noise(size, type);
    cv::randu(noise, 0, 256);
    cv::Mat shading;
    cv::resize(noise(cv::Rect(0, 0, 8, 8)), shading, size, 0, 0, cv::INTER_CUBIC);
    return shading / 2 + noise / 2;
}

TEST_F(EngineHelpers, AnEditThatFailsHalfWayLeavesTheInputsPixels)
{
    const cv::Mat page(20, 30, CV_8UC3, cv::Scalar(10, 120, 200));
    writeImage(path("in.jpg"), page);
    for (const QString& output : {path("out.jpg"), path("out.png"), path("in.jpg")}) {
        const cv::Mat before = readImage(path("in.jpg"));
        EXPECT_FALSE(editOrCopy(path("in.jpg"), output, "expected", [](cv::Mat& image) -> cv::Mat {
            image = 0;
            throw std::runtime_error("half way");
        }));
        EXPECT_EQ(cv::norm(readImage(output), before), 0);
    }
}

// The service decodes and encodes its JPEG files itself; pages must come out as OpenCV made them before.
// A refused allocation, of any of the libraries, and a thread whose stack could not be mapped are want of memory, as a
// service held to a limit meets them; a full disk or a damaged file is not. A failed attempt notes it once.
TEST(WantOfMemory, IsToldByTheFailureWhateverThrowsIt)
{
    const std::pair<std::exception_ptr, bool> failures[] = {
        {std::make_exception_ptr(std::bad_alloc()), true},
        {std::make_exception_ptr(cv::Exception(cv::Error::StsNoMem, "", "", "", 0)), true},
        {std::make_exception_ptr(skcv::SKCV_Exception(cv::Error::StsNoMem, "", "", "", 0, "", "")), true},
        {std::make_exception_ptr(std::system_error(EAGAIN, std::generic_category())), true},
        {std::make_exception_ptr(std::system_error(ENOMEM, std::system_category())), true},
        {std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category())), false},
        {std::make_exception_ptr(cv::Exception(cv::Error::StsError, "", "", "", 0)), false},
        {std::make_exception_ptr(skcv::SKCV_Exception(-2, "", "", "", 0, "", "")), false},
        {std::make_exception_ptr(std::runtime_error("cannot read the still")), false},
    };
    for (size_t i = 0; i < std::size(failures); ++i) {
        std::ignore = takeWantOfMemory();
        EXPECT_FALSE(attempt("the step", [&] { std::rethrow_exception(failures[i].first); }));
        EXPECT_EQ(takeWantOfMemory(), failures[i].second) << i;
        EXPECT_FALSE(takeWantOfMemory()) << "taken";
    }
}

TEST_F(EngineHelpers, JpegFilesHoldWhatOpenCvWritesAndReads)
{
    cv::Mat noise(61, 47, CV_8UC3);
    cv::randu(noise, 0, 256);
    cv::Mat grey(33, 50, CV_8UC1);
    cv::randu(grey, 0, 256);
    const cv::Mat view = noise(cv::Rect(3, 5, 29, 40));                              // rows with a gap between them
    const cv::Mat still = shadedNoise({kStillWidthPx, kStillHeightPx / 2}, CV_8UC3); // large enough for bands
    for (const cv::Mat& image : {noise, grey, view, still}) {
        const QString file = path("page.jpg");
        std::vector<uchar> expected;
        ASSERT_TRUE(cv::imencode(".jpg", image, expected));
        for (const Encoding encoding : {Encoding::InBands, Encoding::InBandsBesideTwoOthers, Encoding::OneThread}) {
            writeImage(file, image, encoding);
            QFile written(file);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            const QByteArray bytes = written.readAll();
            EXPECT_EQ(std::vector<uchar>(bytes.begin(), bytes.end()), expected);
        }

        constexpr int kIgnore = cv::IMREAD_IGNORE_ORIENTATION;
        for (const auto& [channels, flags] : {std::pair{Channels::AlwaysThree, cv::IMREAD_COLOR | kIgnore},
                                              std::pair{Channels::AsStored, cv::IMREAD_ANYCOLOR | kIgnore}}) {
            const cv::Mat read = readImage(file, channels);
            const cv::Mat byOpenCv = cv::imdecode(expected, flags);
            ASSERT_EQ(read.type(), byOpenCv.type());
            EXPECT_EQ(cv::norm(read, byOpenCv, cv::NORM_INF), 0);
        }
    }
}

TEST_F(EngineHelpers, JpegsDecodedInBandsHoldTheirPixels)
{
    const cv::Mat colour = shadedNoise({301, 237}, CV_8UC3);
    const cv::Mat grey = shadedNoise({130, 91}, CV_8UC1);
    for (const cv::Mat& image : {colour, grey}) {
        std::vector<uchar> bytes;
        ASSERT_TRUE(cv::imencode(".jpg", image, bytes));
        const cv::Mat byOpenCv = cv::imdecode(bytes, cv::IMREAD_UNCHANGED);
        for (int bands : {1, 2, 3, 7, 40}) {
            const cv::Mat banded = decodedJpegInBands(bytes, image.channels(), bands);
            ASSERT_EQ(banded.type(), byOpenCv.type()) << bands;
            EXPECT_EQ(cv::norm(banded, byOpenCv, cv::NORM_INF), 0) << bands << " bands";
        }
    }

    // Grey into colour, progressive and damaged files are left to the decoder that reads the whole file.
    std::vector<uchar> greyBytes, progressive, damaged;
    ASSERT_TRUE(cv::imencode(".jpg", grey, greyBytes));
    ASSERT_TRUE(cv::imencode(".jpg", colour, progressive, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}));
    ASSERT_TRUE(cv::imencode(".jpg", colour, damaged));
    std::fill(damaged.end() - 600, damaged.end() - 500, uchar(0xFF));
    EXPECT_TRUE(decodedJpegInBands(greyBytes, 3, 3).empty());
    EXPECT_TRUE(decodedJpegInBands(progressive, 3, 3).empty());
    EXPECT_TRUE(decodedJpegInBands(damaged, 3, 3).empty());
    damaged.resize(damaged.size() / 2);
    EXPECT_TRUE(decodedJpegInBands(damaged, 3, 3).empty());
}

TEST_F(EngineHelpers, JpegsEncodedInBandsHoldTheBytesOfOneEncoder)
{
    // Sizes that end inside an MCU across and down, pictures one MCU high or less, a view whose rows have gaps.
    // Columns of one pixel leave runs of 27 zeros before the highest frequency across, a chequerboard runs of 62
    // before the last coefficient; at quality 100 the noise fills every block, with the largest magnitudes.
    const cv::Mat colour = shadedNoise({301, 237}, CV_8UC3);
    cv::Mat columns(64, 72, CV_8UC1);
    cv::Mat chequers(48, 80, CV_8UC3);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (x < columns.cols)
                columns.at<uchar>(y, x) = x % 2 ? 230 : 20;
            if (y < chequers.rows)
                chequers.at<cv::Vec3b>(y, x) = (x + y) % 2 ? cv::Vec3b(250, 240, 10) : cv::Vec3b(5, 30, 200);
        }
    }
    cv::Mat noise(64, 96, CV_8UC3);
    cv::randu(noise, 0, 256);
    const std::vector<cv::Mat> images{colour,
                                      colour(cv::Rect(5, 3, 290, 230)),
                                      shadedNoise({130, 91}, CV_8UC1),
                                      shadedNoise({16, 16}, CV_8UC3),
                                      shadedNoise({33, 9}, CV_8UC3),
                                      shadedNoise({9, 40}, CV_8UC1),
                                      columns,
                                      chequers,
                                      noise};
    for (const cv::Mat& image : images) {
        for (const int quality : {95, 70, 100}) {
            std::vector<uchar> expected;
            ASSERT_TRUE(cv::imencode(".jpg", image, expected, {cv::IMWRITE_JPEG_QUALITY, quality}));
            for (const int bands : {1, 2, 3, 7, 40}) {
                EXPECT_TRUE(encodedJpegInBands(image, quality, bands) == expected)
                    << image.size() << " × " << image.channels() << ", quality " << quality << ", " << bands
                    << " bands";
            }
        }
    }
    EXPECT_FALSE(encodedJpegInBands(cv::Mat(16, 16, CV_16UC1, cv::Scalar(9)), 95, 2));
    EXPECT_FALSE(encodedJpegInBands(cv::Mat(16, 16, CV_8UC4, cv::Scalar(9)), 95, 2));
    EXPECT_FALSE(encodedJpegInBands(cv::Mat(65501, 8, CV_8UC1, cv::Scalar(9)), 95, 4)); // taller than a file can say
}

// A JPEG that needs the decoder's patience is read as OpenCV reads it, unless its data runs out before its picture
// does, as the application's reader finds it: there the decoder made up the rest.
TEST_F(EngineHelpers, ProgressiveJpegsAndStrayBytesReadAsOpenCvReadsThemButNotADataSegmentCutShort)
{
    cv::Mat noise(64, 48, CV_8UC3);
    cv::randu(noise, 0, 256);
    std::vector<uchar> progressive;
    ASSERT_TRUE(cv::imencode(".jpg", noise, progressive, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}));
    std::vector<uchar> stray;
    ASSERT_TRUE(cv::imencode(".jpg", noise, stray));
    stray.insert(stray.end() - 2, 16, uchar(0x55));
    // A run of bytes in the scan that the decoder takes for a marker, where the data of the scan ends; the end marker
    // stays.
    std::vector<uchar> cut = stray;
    std::fill(cut.end() - 600, cut.end() - 500, uchar(0xFF));
    for (const auto& [bytes, isRead] : {std::pair{progressive, true}, {stray, true}, {cut, false}}) {
        const QString file = path("odd.jpg");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        out.close();
        if (!isRead) {
            EXPECT_THROW(std::ignore = readImage(file), std::runtime_error);
            continue;
        }
        const cv::Mat byOpenCv = cv::imdecode(bytes, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
        ASSERT_FALSE(byOpenCv.empty());
        EXPECT_EQ(cv::norm(readImage(file), byOpenCv, cv::NORM_INF), 0);
    }
}

// A TIFF's page is read the way up that its orientation gives, whichever of the eight, in strips or in tiles, in black
// and white, grey or colour, in a TIFF or a BigTIFF, as text recognition reads it. OpenCV's reader turns it itself, and
// gave the page in tiles of an orientation that mirrors it (2, 3, 6 and 7) neither so nor as stored.
TEST_F(EngineHelpers, ATiffPageIsReadTheWayUpThatItsOrientationGives)
{
    const QImage page = test::colourNoise({300, 200});
    const test::TiffLayout kinds[] = {{1, COMPRESSION_CCITTFAX4},
                                      {8, COMPRESSION_LZW},
                                      {24, COMPRESSION_ADOBE_DEFLATE},
                                      {24, COMPRESSION_NONE},
                                      {24, COMPRESSION_LZW, 0, false, ORIENTATION_TOPLEFT, true}};
    for (const test::TiffLayout& kind : kinds) {
        const cv::Mat upright = readImage(test::tiffOf(page, kind, path("upright.tif")), Channels::AsStored);
        for (const uint32_t tileSide : {0u, 128u}) {
            for (uint16_t orientation = ORIENTATION_TOPLEFT; orientation <= ORIENTATION_LEFTBOT; ++orientation) {
                test::TiffLayout layout = kind;
                layout.tileSide = tileSide;
                layout.orientation = orientation;
                const cv::Mat read = readImage(
                    test::tiffOf(test::storedFor(page, orientation), layout, path("turned.tif")), Channels::AsStored);
                const std::string name = test::nameOf(layout);
                ASSERT_EQ(read.size(), upright.size()) << name;
                ASSERT_EQ(read.type(), upright.type()) << name;
                EXPECT_EQ(cv::norm(read, upright, cv::NORM_INF), 0) << name;
            }
        }
    }
}

// Each strip or tile of a TIFF in JPEG holds a frame of at least the pixels of the page in it, as libtiff writes them:
// a last strip of fewer rows, tiles that run past the page, colours in planes of their own.
TEST_F(EngineHelpers, ATiffPageInJpegIsReadInEveryLayoutOfItsWriter)
{
    const test::TiffLayout layouts[] = {{8, COMPRESSION_JPEG},
                                        {24, COMPRESSION_JPEG, 16},
                                        {24, COMPRESSION_JPEG, 0, true},
                                        {24, COMPRESSION_JPEG, 32, true}};
    for (const test::TiffLayout& layout : layouts) {
        EXPECT_EQ(readImage(test::tiffOf(test::colourNoise({70, 45}), layout, path("jpeg.tif"))).size(),
                  cv::Size(70, 45))
            << test::nameOf(layout);
    }
}

// A grey JPEG 2000 codestream names no colour space, and OpenCV's reader, taking it for sRGB, refuses to give it three
// channels: every request that works in colour failed on such a page. It is read as stored and its grey spread to
// three channels, as every other grey page is.
TEST_F(EngineHelpers, AGreyJpeg2000CodestreamIsReadInColour)
{
    const QString file = SKRIM_SOURCE_DIR "/tests/fuzz/corpus/picture_file_fuzz/seed-grey.j2k";
    const cv::Mat grey = readImage(file, Channels::AsStored);
    ASSERT_EQ(grey.type(), CV_8UC1);
    const cv::Mat colour = readImage(file);
    ASSERT_EQ(colour.type(), CV_8UC3);
    cv::Mat expected;
    cv::cvtColor(grey, expected, cv::COLOR_GRAY2BGR);
    EXPECT_EQ(cv::norm(colour, expected, cv::NORM_INF), 0);
}

// Each scan of a progressive JPEG costs a pass over the blocks of its components, however few bytes it holds: 490
// scans of 3000 × 3000 grey pixels took a second to read, and of 14000 × 14000 would take twenty. So many scans of a
// smaller picture, and the scans that encoders write of any, are read; and so are as many of the luma alone of a colour
// page of 3000 × 3000, two thirds of its blocks, which counted as whole passes were refused.
TEST_F(EngineHelpers, AJpegWhoseScansWouldPassOverTooManyPixelsIsRefused)
{
    // The second scan that libjpeg writes, the one repeated, is of the luma alone in colour.
    const auto progressive = [](int side, int repeats, int type = CV_8UC1) {
        std::vector<uchar> bytes;
        EXPECT_TRUE(cv::imencode(".jpg", cv::Mat(side, side, type, cv::Scalar::all(200)), bytes,
                                 {cv::IMWRITE_JPEG_PROGRESSIVE, 1}));
        const QByteArray jpeg(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        return repeats == 0 ? jpeg : test::withRepeatedScan(jpeg, repeats);
    };
    for (const auto& [side, repeats, type, isRead] : {std::tuple{3000, 484, CV_8UC1, false},
                                                      {2000, 484, CV_8UC1, true},
                                                      {3000, 0, CV_8UC1, true},
                                                      {8000, 0, CV_8UC1, true},
                                                      {3000, 480, CV_8UC3, true},
                                                      {4000, 480, CV_8UC3, false}}) {
        const QString file = path("scans.jpg");
        test::makeFile(file, progressive(side, repeats, type));
        if (isRead)
            EXPECT_EQ(readImage(file, Channels::AsStored).size(), cv::Size(side, side)) << side << " " << repeats;
        else
            EXPECT_THROW(std::ignore = readImage(file), std::runtime_error) << side << " " << repeats;
    }
    // The scans of a thumbnail in a segment before the frame are not the picture's: 350 of them, counted as the
    // picture's, would have gone over its pixels too often.
    const QByteArray thumbnailScans = QByteArray("\xFF\xDA\x00\x02", 4).repeated(350);
    QByteArray segment("\xFF\xE1\x00\x00", 4);
    qToBigEndian(quint16(2 + thumbnailScans.size()), segment.data() + 2);
    test::makeFile(path("thumbnail.jpg"), progressive(3000, 0).insert(2, segment + thumbnailScans));
    EXPECT_EQ(readImage(path("thumbnail.jpg"), Channels::AsStored).size(), cv::Size(3000, 3000));
}

TEST_F(EngineHelpers, RotationAndResolutionRewriteAFile)
{
    const QString file = path("page.jpg");
    writeImage(file, cv::Mat(20, 30, CV_8UC3, cv::Scalar::all(90)));
    EXPECT_EQ(fileRotate(file, 90, rastra::Flip::UpsideDown, file), rastra::kDone);
    EXPECT_TRUE(setImageDPI(254, file));
    const QImage page(file);
    EXPECT_EQ(page.size(), QSize(20, 30));
    EXPECT_EQ(page.dotsPerMeterY(), 10'000);
}

TEST_F(EngineHelpers, AnNv21FrameHasHalfAsManyRowsAgain)
{
    PageTurnDetection detection;
    const QByteArray bytes(460'800, '\x80');
    EXPECT_EQ(detection.pageTurningDetectorWork({bytes, FrameLayout::Nv21, 640, 480}, 0, 0), 0);
    EXPECT_EQ(detection.pageTurningDetectorWork({bytes, FrameLayout::Nv21, 640, 482}, 0, 0), -1);
}

TEST_F(EngineHelpers, MatricesKeepTheirChannelOrder)
{
    const cv::Mat matrix = cv::Mat(4, 5, CV_8UC3, cv::Scalar(65, 66, 67))(cv::Rect(1, 1, 3, 2));
    EXPECT_TRUE(matWrite(folder.file("raw"), matrix));
    EXPECT_EQ(test::fileBytes(path("raw")),
              "CmMat" + QByteArray::fromHex("030000000200000010000000") + QByteArray("ABC").repeated(6));
    EXPECT_FALSE(matWrite(folder.file("raw"), {}));
    EXPECT_EQ(imageWithCVMat(matrix).pixel(2, 1), qRgb(65, 66, 67));
}

TEST_F(EngineHelpers, BarsAreFoundWithRoomAroundThem)
{
    cv::Mat image(600, 800, CV_8UC1, cv::Scalar(230));
    const cv::Rect bars(300, 200, 200, 100);
    for (int x = bars.x; x < bars.br().x; x += 20)
        image(cv::Rect(x, bars.y, 10, bars.height)) = 20;
    std::vector<cv::Rect> regions;
    ASSERT_EQ(one_dim_bar_detect(image, regions), 0);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0] & bars, bars);
    EXPECT_LT(regions[0].area(), 5 * bars.area());
    EXPECT_EQ(get_larger_rect(image, {20, 10, 40, 8}, 1.5f, 1.5f), cv::Rect(10, 8, 59, 11));
    EXPECT_EQ(one_dim_bar_detect({}, regions), -1);
}

} // namespace
} // namespace skrim::engine
