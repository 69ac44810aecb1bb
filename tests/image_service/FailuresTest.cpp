#include "platform/Installation.h"
#include "simulator/scene/Pages.h"
#include "tests/image_service/SceneJob.h"
#include "tests/image_service/ServiceFixture.h"
#include "tests/support/AddressChecks.h"
#include "tests/support/TiffPages.h"

#include <QtEndian>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <atomic>

namespace skrim::test {
namespace {

using namespace rastra;

/// Every method that takes a file. A call says whether the reply was the method's failure value.
class Failures : public ImageService {
protected:
    struct Call {
        const char* name;
        bool writes;
        std::function<bool()> failed;
    };

    template <class Result, class... Args>
    Call call(bool writes, const std::type_identity_t<Result>& failure, Method<Result(Args...)> method,
              const std::type_identity_t<Args>&... arguments)
    {
        return {method.name, writes, [=, this] { return ask(method, arguments...) == failure; }};
    }

    std::vector<Call> callsOn(const QString& in, const QString& out)
    {
        std::vector calls{
            call(false, {}, kGetCurveImageLaserInfo, in, in),
            call(false, {}, kGetImageEdgeInfo, in),
            call(false, 1, kDectBlankPage, in),
            call(false, {}, kDecodeBarWithPath, in),
            call(true, 1, kProcessByStampMode, in, 1, 3, out),
            call(true, 1, kProcessByPartternsMode, in, 3, out),
            call(true, 1, kProcessByColorMode, in, out),
            call(true, 1, kProcessByBlackWhite, in, 3, out),
            call(true, 1, kProcessByGray, in, out),
            call(true, 1, kProcessByBackgroundWithen, in, out),
            call(true, 1, kProcessByAncientBooks, in, out),
            call(true, 1, kSplitImg2Two, in, 0, out, out),
            call(true, 1, kImage, in, out, 1, 120, 50, AdjustItem::Contrast),
            call(true, 1, kImageRotate, in, 90, Flip::None, out),
            call(true, -1, kPictureHoleFile, in, out, 10, 50),
            call(true, -1, kPictureEraseHandWritten, in, out, false),
        };
        PageParamModel job;
        job.originalImage = job.laserImage = in;
        job.pageProcessOut = job.pageProcessOut1 = job.pageProcessOut2 = out;
        job.colorModeOut = job.colorModeOut1 = job.colorModeOut2 = out;
        job.pageRectPoints = {{0, 0}, {99, 0}, {99, 99}, {0, 99}};
        job.selectRect = {0, 0, 10, 10};
        job.isMultpleRect = job.cutPage = true;
        for (int method = 201; method <= 205; ++method) {
            job.processMode = SKImageProcessingMethod(method);
            calls.push_back(call(true, job, kPageProcessDispatch, job));
        }
        return calls;
    }

    void TearDown() override
    {
        EXPECT_EQ(ask(kProcessByGray, good, path("alive.jpg")), kDone);
        EXPECT_EQ(QDir(path("")).entryList({".skrim-tmp*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    const QString good = save("good.jpg", sim::renderCard(1));
};

TEST_F(Failures, UnreadableInputsLeaveTheOutputAlone)
{
    makeFile(path("empty.jpg"), {});
    makeFile(path("garbage.jpg"), "\xFF\xD8\xFF\xE0 not a picture \xFF\xD9");
    makeFile(path("truncated.jpg"), fileBytes(good).first(9000));
    // The same with a TEM before its frame, which the checks step over to the frame and its scan.
    QByteArray lone = fileBytes(good);
    ASSERT_GT(lone.indexOf("\xFF\xC0"), 0);
    makeFile(path("truncated-tem.jpg"), lone.insert(lone.indexOf("\xFF\xC0"), "\xFF\x01").first(9000));
    // A FIFO would hold the service up for good, and the endless device take all its memory.
    ASSERT_EQ(mkfifo(qPrintable(path("fifo.jpg")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero.jpg")));
    // 15000 × 15000 pixels, more than any page has, announced in the frame header of a small picture.
    QByteArray huge = fileBytes(good);
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    huge.replace(frame + 5, 4, QByteArray("\x3A\x98\x3A\x98", 4));
    makeFile(path("huge.jpg"), huge);
    // A progressive JPEG whose scans repeat beyond any encoder's: each repeat costs a pass over every block.
    std::vector<uchar> progressive;
    ASSERT_TRUE(cv::imencode(".jpg", cv::Mat(2000, 2000, CV_8UC1, cv::Scalar(200)), progressive,
                             {cv::IMWRITE_JPEG_PROGRESSIVE, 1}));
    makeFile(path("scans.jpg"),
             withRepeatedScan(
                 QByteArray(reinterpret_cast<const char*>(progressive.data()), qsizetype(progressive.size())), 2000));

    // A DICOM file cut short after its mark, on which OpenCV's reader aborted the service.
    makeFile(path("dicom.jpg"), QByteArray(128, '\0') + "DICM");

    const QString out = path("out.jpg");
    makeFile(out, "an earlier result");
    for (const QString& in : {path("missing.jpg"), path("empty.jpg"), path("garbage.jpg"), path("truncated.jpg"),
                              path("truncated-tem.jpg"), path("fifo.jpg"), path("zero.jpg"), path("huge.jpg"),
                              path("scans.jpg"), path("dicom.jpg"), path(""), QString()}) {
        for (const Call& call : callsOn(in, out)) {
            EXPECT_TRUE(call.failed()) << call.name << " of " << qPrintable(in);
            EXPECT_EQ(fileBytes(out), "an earlier result") << call.name << " of " << qPrintable(in);
        }
    }
}

// Only a file that no reader before OpenCV's DICOM one claims by its first bytes reaches that reader: a page whose
// pixels, tables or text happen to spell the mark at byte 128 is read as any other.
TEST_F(Failures, APageWhoseBytesSpellTheDicomMarkAtItsPlaceIsRead)
{
    cv::Mat page(120, 160, CV_8UC3);
    cv::randu(page, cv::Scalar::all(0), cv::Scalar::all(256));
    const auto encoded = [&](const char* extension, std::vector<int> options = {}) {
        std::vector<uchar> bytes;
        EXPECT_TRUE(cv::imencode(extension, page, bytes, options)) << extension;
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    };
    const auto markedAt128 = [](QByteArray bytes) { return bytes.replace(128, 4, "DICM"); };
    const QByteArray jpeg = encoded(".jpg");
    const QByteArray comment = QByteArray(128 - 6, ' ') + "DICM";
    const QString bigTiff = test::tiffOf(test::colourNoise({page.cols, page.rows}),
                                         {.bits = 24, .compression = 1, .big = true}, path("big.tif"));
    ASSERT_FALSE(bigTiff.isEmpty());
    const QList<std::pair<const char*, QByteArray>> pages{
        {"pixels.tif", markedAt128(encoded(".tif", {cv::IMWRITE_TIFF_COMPRESSION, 1}))},
        {"pixels-big.tif", markedAt128(fileBytes(bigTiff))},
        {"pixels.bmp", markedAt128(encoded(".bmp"))},
        {"text.png",
         withPngChunk(encoded(".png"), "tEXt", "Comment" + QByteArray(1, '\0') + QByteArray(128 - 49, ' ') + "DICM")},
        {"comment.jpg", jpeg.first(2) + "\xFF\xFE" + char(0) + char(comment.size() + 2) + comment + jpeg.mid(2)},
    };
    for (const auto& [name, bytes] : pages) {
        ASSERT_EQ(bytes.mid(128, 4), "DICM") << name;
        makeFile(path(name), bytes);
        EXPECT_EQ(ask(kImageRotate, path(name), 90, Flip::None, path("out.png")), kDone) << name;
        EXPECT_EQ(load(path("out.png")).size(), cv::Size(page.rows, page.cols)) << name;
        QFile::remove(path("out.png"));
    }
}

// A JPEG whose data runs out before its picture does is damaged, as the application's reader finds it: the decoder
// filled in the rows after, and every request worked on that page and wrote it as its result. Stray bytes before the
// end do no harm. With restart markers, as cameras write, the decoder first warns that it must find the next one, and
// only then that the data ran out.
TEST_F(Failures, AJpegWhoseDataEndsEarlyIsDamagedAsTheApplicationFindsIt)
{
    cv::Mat photo(600, 800, CV_8UC3);
    cv::randu(photo, cv::Scalar::all(0), cv::Scalar::all(256));
    const QString page = path("page.jpg"), out = path("out.jpg");
    for (const int restartInterval : {0, 4}) {
        std::vector<uchar> coded;
        ASSERT_TRUE(cv::imencode(".jpg", photo, coded, {cv::IMWRITE_JPEG_RST_INTERVAL, restartInterval}));
        for (const auto& [name, bytes, isWhole] :
             damagedAndStrayCopies(QByteArray(reinterpret_cast<const char*>(coded.data()), qsizetype(coded.size())))) {
            SCOPED_TRACE(std::string("a JPEG ") + name + (restartInterval ? " with restart markers" : ""));
            makeFile(page, bytes);
            makeFile(out, "an earlier result");
            if (isWhole) {
                EXPECT_EQ(ask(kProcessByGray, page, out), kDone);
                EXPECT_EQ(load(out).size(), photo.size());
                continue;
            }
            for (const Call& call : callsOn(page, out)) {
                EXPECT_TRUE(call.failed()) << call.name;
                EXPECT_EQ(fileBytes(out), "an earlier result") << call.name;
            }
        }
    }
}

/// The most memory that the service has held, in bytes.
qint64 peakMemoryOf(pid_t pid)
{
    const QByteArray status = fileBytes(QStringLiteral("/proc/%1/status").arg(pid));
    const qsizetype at = status.indexOf("VmHWM:");
    return at < 0 ? -1
                  : status.mid(at + 6, status.indexOf('\n', at) - at - 6).trimmed().split(' ')[0].toLongLong() << 10;
}

/// A run-length coded BMP of 15000 × 15000 pixels in a thousand bytes: it ends at once, and the rest is filled.
QByteArray runLengthBomb()
{
    QByteArray bytes;
    const auto put = [&](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> (8 * i) & 0xFF);
    };
    const quint32 pixelsAt = 14 + 40 + 256 * 4, endOfBitmap = 0x0100;
    // The file header, and the picture's: one plane of 8 bits, run-length coded (1), 2 bytes of pixels, 72 dpi and a
    // palette of 256 colours.
    bytes += "BM";
    for (const quint32 word : {pixelsAt + 2, 0U, pixelsAt, 40U, 15000U, 15000U})
        put(word, 4);
    put(1, 2);
    put(8, 2);
    for (const quint32 word : {1U, 2U, 2835U, 2835U, 256U, 0U})
        put(word, 4);
    for (int colour = 0; colour < 256; ++colour)
        put(quint32(colour) * 0x010101, 4);
    put(endOfBitmap, 2);
    return bytes;
}

// The limit holds for every format that the service reads, not only for those whose header it looks at itself.
/// A JPEG of 100 × 100 pixels whose frame announces 14000 × 14000, within the limit: the decoder makes up the rest.
QByteArray announcingMoreThanItHolds()
{
    std::vector<uchar> small;
    EXPECT_TRUE(cv::imencode(".jpg", cv::Mat(100, 100, CV_8UC3, cv::Scalar(40, 120, 200)), small));
    QByteArray bytes(reinterpret_cast<const char*>(small.data()), qsizetype(small.size()));
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    return bytes.replace(frame + 5, 4, QByteArray("\x36\xB0\x36\xB0", 4));
}

/// The same with a stray byte before its frame header, which the decoder steps over, as it does a camera's, and with
/// 20000 × 20000 pixels, more than any page has: the checks that read the header stopped at that byte.
QByteArray withStrayByteBeforeTheFrame(QByteArray bytes, bool larger)
{
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    if (larger)
        bytes.replace(frame + 5, 4, QByteArray("\x4E\x20\x4E\x20", 4));
    return bytes.insert(frame, '\0');
}

/// A whole grey JPEG of mid grey: every block holds its first value alone, nought, in the six bits of the standard
/// tables that OpenCV's encoder writes, so that no encoder has to make a page of hundreds of millions of pixels. The
/// blocks must come in fours, three bytes of them. With `loneMarker`, that marker stands before the frame: a restart
/// marker or TEM, which holds nothing, and which the decoder reads on after.
QByteArray wholeMidGreyJpeg(int width, int height, QByteArrayView loneMarker = {})
{
    std::vector<uchar> block;
    EXPECT_TRUE(cv::imencode(".jpg", cv::Mat(8, 8, CV_8UC1, cv::Scalar(128)), block));
    QByteArray bytes(reinterpret_cast<const char*>(block.data()), qsizetype(block.size()));
    const qsizetype frame = bytes.indexOf("\xFF\xC0"), scan = bytes.indexOf("\xFF\xDA");
    const qint64 blocks = qint64(width / 8) * (height / 8);
    EXPECT_TRUE(frame > 0 && scan > frame && width % 8 == 0 && height % 8 == 0 && blocks % 4 == 0);
    const std::array<char, 4> size{char(height >> 8), char(height), char(width >> 8), char(width)};
    bytes.replace(frame + 5, 4, QByteArrayView(size.data(), 4));
    const qsizetype data = scan + 2 + qFromBigEndian<quint16>(bytes.constData() + scan + 2);
    return bytes.first(frame) + loneMarker.toByteArray() + bytes.sliced(frame, data - frame) +
           QByteArray("\x28\xA2\x8A", 3).repeated(blocks / 4) + "\xFF\xD9";
}

TEST_F(Failures, APictureLargerThanAnyPageIsRefusedBeforeItIsDecoded)
{
    // A page of 16 × 16 pixels in a tile of 16384 × 16384, for which the reader took four bytes a pixel of the tile.
    makeFile(path("tile.tif"), tiledTiff(16, 16384, 256));
    // A tile larger than its picture, as writers make them, is read.
    makeFile(path("tiled.tif"), tiledTiff(100, 256, 256 * 256));
    // A text chunk that announces 2 GB, which the decoder took room for before it found the file short.
    makeFile(path("text.png"), withCutTextChunk(fileBytes(save("card.png", sim::renderCard(1)))));
    ASSERT_EQ(ask(kProcessByGray, path("tiled.tif"), path("tiled-grey.tif")), kDone);
    makeFile(path("bomb.bmp"), runLengthBomb());
    makeFile(path("short.jpg"), announcingMoreThanItHolds());
    makeFile(path("stray.jpg"), withStrayByteBeforeTheFrame(announcingMoreThanItHolds(), false));
    makeFile(path("stray-large.jpg"), withStrayByteBeforeTheFrame(announcingMoreThanItHolds(), true));
    // A page of 14400 × 14400 pixels, whole, whose frame a TEM or restart marker came before: the checks took the
    // frame's marker for the lone one's length and stepped over the frame, and every request decoded the page.
    makeFile(path("tem.jpg"), wholeMidGreyJpeg(14400, 14400, "\xFF\x01"));
    makeFile(path("restart.jpg"), wholeMidGreyJpeg(14400, 14400, "\xFF\xD3"));
    // A JPEG 2000 file of 259 bytes whose picture of 14000 × 14000 pixels lies in 48,400 tiles, one of which it holds:
    // the decoder made up the others, 3.5 GB and 6.6 s of them.
    makeFile(path("tiles.jp2"),
             fileBytes(SKRIM_SOURCE_DIR "/tests/fuzz/corpus/picture_file_fuzz/crash-jpeg2000-one-tile-of-many"));
    // TIFFs of some 600 bytes whose one strip of JPEG announces 14000 × 14000 pixels, which the decoder made up and
    // every request wrote, 2.5 GB and 4.6 s for the grey mode: the strip's JPEG begins with an application segment
    // whose length is less than two, which the decoder steps over, or is an old-style JPEG's own file, named by the
    // strip alone or by its file's place without the strip's.
    // So did one of 456 bytes whose strip of JPEG holds a frame of 16 × 16 pixels, which the decoder takes, warning,
    // for the 14000 × 14000 of the strip: 1.4 GB for each read. A BigTIFF, whose numbers that place things are of
    // eight bytes, went unjudged: 276 bytes whose LZW strip is too short for its pixels took 1.4 GB and 3 s, and a
    // picture of 16 × 16 pixels in a tile of 16384 × 16384 1.1 GB. 210 bytes naming the size twice, 14000 × 14000 as
    // the decoder takes it and then 16 × 16, were judged by the later entry: 1.2 GB and a page made up, reported done.
    for (const char* name :
         {"crash-tiff-jpeg-strip-with-an-empty-app-segment", "crash-tiff-old-jpeg-frame-in-its-strip",
          "crash-tiff-old-jpeg-without-strip-offsets", "crash-tiff-jpeg-frame-smaller-than-its-strip",
          "crash-tiff-big-lzw-shorter-than-its-pixels", "crash-tiff-big-tile-larger-than-its-picture",
          "crash-tiff-size-named-twice"})
        makeFile(path(name), fileBytes(SKRIM_SOURCE_DIR "/tests/fuzz/corpus/picture_file_fuzz/" + QString(name)));
    // 979 KB of a picture of 255 × 256 pixels in tiles of one, for each of which the decoder took 10 KB: 716 MB; and
    // a picture of 1000 × 1000 in precincts of one, for each of which it took 560 bytes.
    makeFile(path("small-tiles.j2k"), greyJpeg2000InTiles(255, 256, 1));
    makeFile(path("small-precincts.j2k"), greyJpeg2000InTiles(1000, 1000, 1000, QByteArray(1, '\0')));
    // 1971 bytes of 2000 × 2000 pixels through a palette of 255 columns, each of which the decoder made a component.
    makeFile(path("palette.jp2"), jp2ThroughPalette(2000, 2000, 255));
    // Every method once on a small page first: what the service sets up on first use (some 50 MB) is not the bomb's.
    for (const Call& call : callsOn(good, path("warm.jpg")))
        call.failed();
    const qint64 before = peakMemoryOf(servicePid());
    ASSERT_GT(before, 0);
    const QString out = path("out.jpg");
    for (const char* bomb :
         {"bomb.bmp", "short.jpg", "stray.jpg", "stray-large.jpg", "tem.jpg", "restart.jpg", "tile.tif", "text.png",
          "crash-tiff-jpeg-strip-with-an-empty-app-segment", "crash-tiff-old-jpeg-frame-in-its-strip",
          "crash-tiff-old-jpeg-without-strip-offsets", "crash-tiff-jpeg-frame-smaller-than-its-strip",
          "crash-tiff-big-lzw-shorter-than-its-pixels", "crash-tiff-big-tile-larger-than-its-picture",
          "crash-tiff-size-named-twice", "tiles.jp2", "small-tiles.j2k", "small-precincts.j2k", "palette.jp2"}) {
        for (const Call& call : callsOn(path(bomb), out)) {
            EXPECT_TRUE(call.failed()) << call.name << " of " << bomb;
            EXPECT_FALSE(QFile::exists(out)) << call.name << " of " << bomb;
        }
    }
    // Decoded, the bitmap would take 675 MB and the JPEG 590 MB, and each step some more: 3 GB for erasing the ink.
    // A JPEG 2000 page in tiles, each of them there, is read.
    makeFile(path("tiles-whole.jp2"),
             fileBytes(SKRIM_SOURCE_DIR "/tests/fuzz/corpus/picture_file_fuzz/seed-tiles.jp2"));
    EXPECT_EQ(ask(kProcessByGray, path("tiles-whole.jp2"), out), kDone);
    EXPECT_EQ(load(out).size(), cv::Size(300, 200));
    QFile::remove(out);
    // So is a page within the limit with a lone marker before its frame.
    makeFile(path("tem-small.jpg"), wholeMidGreyJpeg(1600, 1200, "\xFF\x01"));
    EXPECT_EQ(ask(kProcessByGray, path("tem-small.jpg"), out), kDone);
    EXPECT_EQ(load(out).size(), cv::Size(1600, 1200));
    QFile::remove(out);
    // So is one through a palette of colours.
    makeFile(path("colours.jp2"), jp2ThroughPalette(300, 200, 3));
    EXPECT_EQ(ask(kProcessByGray, path("colours.jp2"), out), kDone);
    EXPECT_EQ(load(out).size(), cv::Size(300, 200));
    QFile::remove(out);
    // So is one in more than a thousand tiles of 64 × 64 pixels, or of 32 × 32 ending in narrower ones, as writers make
    // them.
    for (const int tileSide : {64, 32}) {
        makeFile(path("writers-tiles.j2k"), greyJpeg2000InTiles(2100, 2100, tileSide));
        EXPECT_EQ(ask(kProcessByGray, path("writers-tiles.j2k"), out), kDone) << tileSide;
        EXPECT_EQ(load(out).size(), cv::Size(2100, 2100)) << tileSide;
        QFile::remove(out);
    }
    // Under the address checks, what each refusal freed is held back on top of the peak: 188 MB more in one run.
    if (kFreedMemoryIsReused) {
        EXPECT_LT(peakMemoryOf(servicePid()) - before, 100 << 20);
    }

    // A white grey page, progressive, takes two bits a block. Its first scan alone, the coarse value of every block,
    // holds the whole of a blank page in a bit a block and a few hundred bytes more: the bound itself.
    std::vector<uchar> coded;
    ASSERT_TRUE(
        cv::imencode(".jpg", cv::Mat(4000, 4000, CV_8UC1, cv::Scalar(255)), coded, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}));
    const QByteArray white(reinterpret_cast<const char*>(coded.data()), qsizetype(coded.size()));
    const QByteArray firstScan = white.first(white.indexOf("\xFF\xDA", white.indexOf("\xFF\xDA") + 2)) + "\xFF\xD9";
    std::vector<cv::Mat> pages;
    for (const auto& [name, bytes] : {std::pair{"white.jpg", white}, {"first-scan.jpg", firstScan}}) {
        makeFile(path(name), bytes);
        EXPECT_EQ(ask(kProcessByGray, path(name), out), kDone) << name;
        pages.push_back(load(out));
        EXPECT_EQ(pages.back().size(), cv::Size(4000, 4000)) << name;
        QFile::remove(out);
    }
    EXPECT_EQ(cv::norm(pages[0], pages[1], cv::NORM_INF), 0);
}

// A PNG's text chunks hold nothing of the picture, and the decoder inflated every one of them: 300 of 7 MB each, in a
// file of 2 MB, took it 12 s and 2.2 GB before it came to the pixels.
TEST_F(Failures, APngIsReadWithoutInflatingItsText)
{
    cv::Mat page(300, 400, CV_8UC1);
    cv::randu(page, cv::Scalar::all(0), cv::Scalar::all(256));
    std::vector<uchar> png;
    ASSERT_TRUE(cv::imencode(".png", page, png));
    makeFile(path("texts.png"),
             withTextChunks(QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size())), 40, 7 << 20));
    makeFile(path("plain.png"), QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size())));
    ASSERT_EQ(ask(kImageRotate, path("plain.png"), 90, Flip::None, path("rotated.png")), kDone);
    const qint64 before = peakMemoryOf(servicePid());
    ASSERT_GT(before, 0);
    ASSERT_EQ(ask(kImageRotate, path("texts.png"), 90, Flip::None, path("out.png")), kDone);
    EXPECT_EQ(cv::norm(load(path("out.png")), load(path("rotated.png")), cv::NORM_INF), 0);
    EXPECT_LT(peakMemoryOf(servicePid()) - before, 100 << 20);
}

// A PNG whose compressed rows go on with what no row holds: the decoder inflated it all to step over it, so that 2 GB
// of zeros in a file of 2 MB held each read of it 5 s. It is refused before it is decoded, and a whole one is read.
TEST_F(Failures, APngWhoseDataGoesOnBeyondItsRowsIsRefused)
{
    makeFile(path("whole.png"), greyPngWithDataBeyondItsRows(400, 300, 0));
    makeFile(path("long.png"), greyPngWithDataBeyondItsRows(400, 300, 256 << 20));
    ASSERT_EQ(ask(kProcessByGray, path("whole.png"), path("out.png")), kDone);
    for (const Call& call : callsOn(path("long.png"), path("long-out.png"))) {
        EXPECT_TRUE(call.failed()) << call.name;
        EXPECT_FALSE(QFile::exists(path("long-out.png"))) << call.name;
    }
}

/// Whether the service answers a request within a minute, which it does in a moment unless it is held up. If it is,
/// the FIFO is given ends of file until it answers, so that the test can end.
bool answersAtOnce(Channel& service, const QString& fifo)
{
    auto answered = std::make_shared<std::atomic_bool>(false);
    service.callAsync(
        kDecodeBarWithPath, [answered](const std::optional<QStringList>& reply) { *answered = bool(reply); },
        QString());
    if (waitUntil([&] { return answered->load(); }, std::chrono::minutes(1)))
        return true;
    do
        releaseFifo(fifo);
    while (!waitUntil([&] { return answered->load(); }, std::chrono::seconds(1)));
    return false;
}

TEST_F(Failures, ACalibrationThatIsNoRegularFileIsRefusedByNameAndTheServiceGoesOn)
{
    ASSERT_EQ(mkfifo(qPrintable(path("fifo.data")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero.data")));
    makeFile(path("large.data"), QByteArray(2 << 20, '\0'));
    for (const QString& file : {path("fifo.data"), path("zero.data"), path("large.data")}) {
        for (const bool force : {false, true}) {
            if (force)
                service().send(kLoadLaserConfigForSize, file, 640, 480, true);
            else
                service().send(kLoadLaserConfig, file);
            ASSERT_TRUE(answersAtOnce(service(), path("fifo.data"))) << qPrintable(file);
        }
        EXPECT_EQ(log().count("cannot load the laser calibration " + file), 2) << qPrintable(log());
    }
    EXPECT_FALSE(log().contains("File Path:"));
}

// The search's paper window grows with the largest hole asked for, so a size beyond the page must not reach it.
TEST_F(Failures, HoleSizesBeyondThePageAreBoundedByIt)
{
    cv::Mat page(1500, 1000, CV_8UC3, cv::Scalar::all(230));
    cv::circle(page, {60, 700}, 30, cv::Scalar::all(15), cv::FILLED);
    const QString holed = save("holed.png", page);
    for (const auto& [smallest, largest, filled] : {std::tuple(20, 1'000'000, true), {1'000'000, 10'000'000, false}}) {
        auto answer = std::make_shared<std::atomic_int>(1);
        service().callAsync(
            kPictureHoleFile, [answer](const std::optional<int>& reply) { *answer = reply.value_or(2); }, holed,
            path("out.png"), smallest, largest);
        if (!waitUntil([&] { return answer->load() != 1; }, std::chrono::minutes(1)))
            kill(servicePid(), SIGKILL);
        ASSERT_EQ(answer->load(), kDone) << largest;
        const cv::Mat out = load(path("out.png"));
        EXPECT_EQ(out.at<cv::Vec3b>(700, 60) == cv::Vec3b::all(230), filled) << largest;
        EXPECT_EQ(difference(out, page) == 0, !filled) << largest;
    }
}

// The grey filter's default variant works out the page's light on a copy of 35/551 of its size, which a side of 15
// pixels leaves empty: such a picture from outside met an assertion of that copy. It fails as the library's calls do,
// with the code of a wrong size, and the picture is written as it was.
TEST_F(Failures, APictureTooSmallForTheGreyFilterIsWrittenAsItWas)
{
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(15, 15), cv::Size(1, 4000), cv::Size(4000, 15)}) {
        cv::Mat picture(size, CV_8UC3, cv::Scalar(40, 120, 200));
        picture.col(0).setTo(cv::Scalar(250, 250, 250));
        const QString in = save("small.png", picture);
        const QString out = path("small-out.png");
        EXPECT_EQ(ask(kProcessByGray, in, out), 1) << size;
        EXPECT_EQ(difference(load(out), picture), 0) << size;
    }
    EXPECT_TRUE(log().contains("error: -201,Incorrect size of input array")) << qPrintable(log());
    EXPECT_FALSE(log().contains("Assertion failed")) << qPrintable(log());
    // The smallest that it takes.
    const QString in = save("sixteen.png", cv::Mat(16, 16, CV_8UC3, cv::Scalar(40, 120, 200)));
    EXPECT_EQ(ask(kProcessByGray, in, path("sixteen-out.png")), kDone);
    EXPECT_EQ(load(path("sixteen-out.png")).channels(), 1);
}

// A picture one pixel across met assertions of the steps that shrink it, as the grey filter's light did: the margins
// of the blank page's rules, the text's turn, the finger and page detectors; and of the writer, given the empty half
// that a facing-page split or a split at the first column leaves. The steps find nothing in it, and an empty half is
// refused with its reason.
TEST_F(Failures, APictureOnePixelAcrossMeetsNoAssertion)
{
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(1, 17), cv::Size(4000, 1)}) {
        const cv::Mat picture(size, CV_8UC3, cv::Scalar(40, 120, 200));
        const QString in = save("thin.png", picture);
        EXPECT_EQ(ask(kDectBlankPage, in), kPageHasContent) << size;
        cv::Mat rgb;
        cv::cvtColor(picture, rgb, cv::COLOR_BGR2RGB);
        const QByteArray frame(rgb.ptr<char>(), qsizetype(rgb.total() * rgb.elemSize()));
        ask(kDetectMultpleRectPoints, frame, size.width, size.height);
        ask(kSplitImg2Two, in, 0, path("left.png"), path("right.png"));

        PageParamModel job = sceneJob(path("").toStdString(), SKImageProcessingMethod::FlatSinglePage);
        job.originalImage = job.laserImage = in;
        job.curedMethod = 1;
        for (const qint64 appType : {0, 2}) {
            for (const auto method : {SKImageProcessingMethod::FlatSinglePage, SKImageProcessingMethod::FacingPages}) {
                for (const bool cutUpright : {false, true}) {
                    job.appType = appType;
                    job.processMode = method;
                    job.cutPage = job.isRemoveBlackEdges = job.pageWordOrientation = cutUpright;
                    ask(kPageProcessDispatch, job);
                }
            }
        }
        EXPECT_FALSE(log().contains("Assertion failed")) << size << qPrintable(log());
    }

    // A still far smaller than its laser frame leaves the flattened page nothing to crop.
    PageParamModel spread = jobFor(*sim::sceneNamed("book"), SKImageProcessingMethod::FacingPages, {640, 480});
    service().send(kLoadLaserConfig, path("laser.data"));
    spread.originalImage = save("small-still.png", cv::Mat(16, 16, CV_8UC3, cv::Scalar(40, 120, 200)));
    ask(kPageProcessDispatch, spread);
    EXPECT_FALSE(log().contains("Assertion failed")) << qPrintable(log());
}

// The dewarper is made again for each still's own size, so that the size given with the calibration only says what is
// made at once: for a size that no still has, up to gigabytes, or nothing, with the calibration lost.
TEST_F(Failures, ACalibrationForASizeThatNoStillHasIsKeptForTheStills)
{
    const cv::Size size(640, 480);
    PageParamModel job = jobFor(*sim::sceneNamed("book"), SKImageProcessingMethod::FacingPages, size);
    const auto flattenedAfterLoading = [&](int width, int height) {
        service().send(kLoadLaserConfigForSize, path("laser.data"), width, height, true);
        QFile::remove(job.pageProcessOut);
        ask(kPageProcessDispatch, job);
        return fileBytes(job.pageProcessOut);
    };
    const QByteArray flattened = flattenedAfterLoading(size.width, size.height);
    ASSERT_GE(difference(load(job.pageProcessOut), load(job.originalImage)), 1) << "not flattened";
    const qint64 before = peakMemoryOf(servicePid());
    for (const auto& [width, height] : {std::pair{20000, 15000}, {4608, INT_MAX}, {-1, -1}})
        EXPECT_EQ(flattenedAfterLoading(width, height), flattened) << width << " × " << height;
    // Under the address checks, each dewarper made and freed is held back on top of the peak: 222 MB more in one run.
    if (kFreedMemoryIsReused) {
        EXPECT_LT(peakMemoryOf(servicePid()) - before, 200 << 20);
    }
}

// An output that cannot be written fails the call, and the service tells the file with the system's reason before its
// reply, so that the caller can say why, as that the disk is full, rather than that the page cannot be read.
TEST_F(Failures, UnwritableOutputs)
{
    QDir().mkdir(path("folder.jpg"));
    const std::pair<QString, int> outputs[]{{path("no/such/folder.jpg"), ENOENT}, {path("folder.jpg"), EISDIR}};
    for (const auto& [out, errorNumber] : outputs) {
        for (const Call& call : callsOn(good, out)) {
            std::ignore = takeUnwritten();
            EXPECT_TRUE(!call.writes || call.failed()) << call.name << " to " << qPrintable(out);
            const QList<std::pair<QString, int>> told = takeUnwritten();
            EXPECT_EQ(!told.isEmpty(), call.writes) << call.name << " to " << qPrintable(out);
            for (const auto& [file, toldNumber] : told)
                EXPECT_EQ(std::pair(file, toldNumber), std::pair(out, errorNumber)) << call.name;
        }
    }
    for (const Call& call : callsOn(good, QString()))
        EXPECT_TRUE(!call.writes || call.failed()) << call.name << " to nowhere";
}

TEST_F(Failures, FramesThatDoNotFillTheirSize)
{
    const QByteArray bytes(640 * 480 * 3 - 1, 'x');
    for (const auto& [width, height] : {std::pair(640, 480), {0, 0}, {-640, -480}, {INT_MAX, INT_MAX}}) {
        for (const auto method : {kPageTurningDetectorWork, kPageTurningDetectorWorkWithBGRAData})
            EXPECT_EQ(ask(method, bytes, 1, width, height, 0), -1) << method.name << width;
        for (const auto method : {kDetectSinglePagePoints, kDetectSinglePagePointsWithBGRAData,
                                  kDetectMultpleRectPoints, kDetectMultpleRectPointsWithBGRAData})
            EXPECT_TRUE(ask(method, bytes, width, height) == LineConfModel()) << method.name << width;
        EXPECT_TRUE(ask(kDecodeBarWithRBG, bytes, width, height).isEmpty());
    }
    EXPECT_TRUE(ask(kCumputeLineWithCtrlPoint, {}).isEmpty());
}

// A request that was refused memory says so just before its reply, with the files that it names, for the caller to
// tell a page left unmade from one that the disk would not take. A live frame's request names none, and nobody takes
// that word: the live service's caller would only log it as a message it has no use for, frame after frame.
TEST_F(Failures, WantOfMemoryIsToldWithTheFilesOfTheRequestThatMetIt)
{
    if (kUnderAddressChecks)
        GTEST_SKIP() << kNoLimitUnderAddressChecks;
    ServiceProcess held(programPath(kProgramName));
    Channel& channel = held.channel();
    std::mutex mutex;
    QList<QStringList> told;
    channel.handle(kShortOfMemory, [&](const QStringList& files) {
        const std::scoped_lock lock(mutex);
        told << files;
    });
    channel.start();
    channel.send(kInitModelPath, resourcePath("models/"), path("held_"));
    cv::Mat frame;
    cv::cvtColor(sim::renderFrame(*sim::sceneNamed("sheet"), sim::kLaserFrameSize), frame, cv::COLOR_BGR2RGB);
    const QByteArray bytes(frame.ptr<char>(), qsizetype(frame.total() * frame.elemSize()));
    ASSERT_TRUE(channel.call(kDetectSinglePagePoints, bytes, frame.cols, frame.rows));
    const PageParamModel job = jobFor(*sim::sceneNamed("sheet"), SKImageProcessingMethod::FlatSinglePage, {4608, 3456});

    rlimit unlimited{};
    ASSERT_EQ(prlimit(held.pid(), RLIMIT_DATA, nullptr, &unlimited), 0);
    const rlimit limit{rlim_t(dataBytesOf(held.pid())), unlimited.rlim_max};
    ASSERT_EQ(prlimit(held.pid(), RLIMIT_DATA, &limit, nullptr), 0);
    ASSERT_TRUE(channel.call(kDetectSinglePagePoints, bytes, frame.cols, frame.rows));
    ASSERT_TRUE(channel.call(kPageProcessDispatch, job));
    ASSERT_EQ(prlimit(held.pid(), RLIMIT_DATA, &unlimited, nullptr), 0);
    const std::scoped_lock lock(mutex);
    ASSERT_EQ(told.size(), 1) << (told.isEmpty() ? "" : told.back().join(", ").toStdString());
    EXPECT_TRUE(told[0].contains(job.colorModeOut)) << told[0].join(", ").toStdString();
    EXPECT_FALSE(QFile::exists(job.colorModeOut));
}

TEST_F(Failures, WithoutModelsNothingIsLost)
{
    ServiceProcess bare(programPath(kProgramName));
    Channel& channel = bare.channel();
    channel.start();
    channel.send(kInitModelPath, path("no-models/"), path("bare_"));

    EXPECT_EQ(channel.call(kDectBlankPage, save("blank.jpg", sim::renderBlankPage())), 1);
    // Without its network the eraser refuses, and the service writes the page back as it came.
    EXPECT_EQ(channel.call(kPictureEraseHandWritten, good, path("out.png"), true), -1);
    EXPECT_EQ(difference(load(path("out.png")), load(good)), 0);

    PageParamModel job = jobFor(*sim::sceneNamed("sheet"), SKImageProcessingMethod::FlatSinglePage, {2304, 1728});
    job.pageWordOrientation = job.isCornerWhite = true;
    ASSERT_TRUE(channel.call(kPageProcessDispatch, job));
    EXPECT_NEAR(load(job.colorModeOut).cols, 829, 25);
}

} // namespace
} // namespace skrim::test
