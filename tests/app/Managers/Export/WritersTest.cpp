#include "app/Managers/Export/Export.h"
#include "app/Managers/Export/ImageExport.h"
#include "app/Managers/Export/SKPDFManager.h"
#include "app/Managers/Export/SKTIFF.h"
#include "platform/Log.h"
#include "tests/app/Managers/Export/ExportFixture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QThread>
#include <QtEndian>
#include <sys/resource.h>
#include <sys/stat.h>
#include <turbojpeg.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <numeric>
// After cstdio, which it needs.
#include <jpeglib.h>

namespace skrim::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using Writers = ExportFixture;

struct Writer {
    QString extension;
    OutputMethod method;

    ExportResult write(const QStringList& pages, const QString& folder, const ExportProgress& progress = {}) const
    {
        const QString target = method == OutputMethod::OneFile ? folder + "/a." + extension : folder;
        if (extension == "pdf")
            return SKPDFManager::createPDFWithImages(pages, target, {.outputMethod = method}, progress);
        if (extension == "tiff")
            return SKTIFF::writeTIFFWithFileInputPaths(pages, target, {.outputMethod = method}, progress);
        return outputImages(pages, target, extension == "png" ? OutputImageFormat::Png : OutputImageFormat::Bmp,
                            progress);
    }
};

const Writer kWriters[] = {{"pdf", OutputMethod::OneFile},     {"pdf", OutputMethod::FilePerPage},
                           {"tiff", OutputMethod::OneFile},    {"tiff", OutputMethod::FilePerPage},
                           {"png", OutputMethod::FilePerPage}, {"bmp", OutputMethod::FilePerPage}};

/// A progressive JPEG of inks, which only Qt reads, with its scans repeated beyond any encoder's.
QByteArray inksOfEndlessScans()
{
    const std::vector<uchar> inks(200 * 200 * 4, 0x40);
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitCompress(), tjDestroy);
    uchar* encoded = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(tjCompress2(codec.get(), inks.data(), 200, 0, 200, TJPF_CMYK, &encoded, &size, TJSAMP_444, 90,
                          TJFLAG_PROGRESSIVE),
              0);
    const QByteArray bytes(reinterpret_cast<const char*>(encoded), qsizetype(size));
    tjFree(encoded);
    return withRepeatedScan(bytes, 2000);
}

/// The largest difference of one channel between two pictures of one size.
int largestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y), b = other.pixelColor(x, y);
            largest = std::max(
                {largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    }
    return largest;
}

/// Lines of print in ink on paper.
QImage linesOfPrint(QRgb paper, QRgb ink)
{
    QImage picture(512, 512, QImage::Format_RGB32);
    picture.fill(paper);
    std::mt19937 random(3);
    QPainter painter(&picture);
    for (int line = 0; line < 24; ++line) {
        for (int x = 20; x < 480;) {
            const int width = 2 + int(random() % 7);
            painter.fillRect(x, 15 + line * 20, width, 4 + int(random() % 6), ink);
            x += width + 1 + int(random() % 5);
        }
    }
    return picture;
}

/// A page of print as the black-and-white colour mode stores it.
QByteArray bilevelPage()
{
    return encodeJpeg(linesOfPrint(qRgb(255, 255, 255), qRgb(0, 0, 0))
                          .scaled(1024, 1024, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                          .convertToFormat(QImage::Format_Grayscale8));
}

/// The picture in one scan for each component, with a restart every few blocks, as libjpeg writes it when told to.
QByteArray scanPerComponent(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    uchar* encoded = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &encoded, &size);
    encoder.image_width = JDIMENSION(rgb.width());
    encoder.image_height = JDIMENSION(rgb.height());
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 80, TRUE);
    std::array<jpeg_scan_info, 3> scans{};
    for (int component = 0; component < 3; ++component)
        scans[component] = {.comps_in_scan = 1, .component_index = {component}, .Ss = 0, .Se = 63, .Ah = 0, .Al = 0};
    encoder.scan_info = scans.data();
    encoder.num_scans = int(scans.size());
    encoder.restart_interval = 7;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < rgb.height(); ++y) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(y));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const QByteArray bytes(reinterpret_cast<const char*>(encoded), qsizetype(size));
    std::free(encoded);
    return bytes;
}

TEST_F(Writers, NameThePagesLeftOutAndCountToTheEnd)
{
    const QString good = makePage("a.jpg", filled(Qt::red));
    makeFile(path("cut.jpg"), fileBytes(good).chopped(100));
    makeFile(path("scans.jpg"), inksOfEndlessScans());
    // A marker that no file may hold, amid the coded data: the decoder warns that the segment ends early, then fails,
    // and the rows after it were never decoded.
    const QByteArray coded = encodeJpeg(noise(QImage::Format_RGB32), 0.25);
    makeFile(path("broken.jpg"), QByteArray(coded).insert(coded.size() / 2, "\xFF\x54"));
    // Read as no file, without waiting for a writer to open it.
    ASSERT_EQ(mkfifo(qPrintable(path("fifo.png")), 0600), 0);
    const QStringList bad{path("missing.jpg"), path("cut.jpg"), path("scans.jpg"), path("broken.jpg"),
                          path("fifo.png")};
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.extension.toStdString());
        ASSERT_TRUE(emptyFolder(outFolder));
        EXPECT_EQ(writer.write(bad, outFolder).unreadablePages, bad);
        EXPECT_EQ(written(), QStringList());

        QList<qsizetype> reports;
        const ExportResult result = writer.write({bad[0], good, bad[1], bad[2], bad[3], bad[4]}, outFolder,
                                                 [&](qsizetype done) { reports << done; });
        EXPECT_EQ(result.unreadablePages, bad);
        EXPECT_EQ(result.writtenPages, 1);
        EXPECT_EQ(reports, QList<qsizetype>({1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(written(), QStringList("a." + writer.extension));
    }
}

TEST_F(Writers, ReadStrayBytesBeforeAMarkerAsNoDamageButNotAFailureAfterAWarning)
{
    const QByteArray coded = encodeJpeg(noise(QImage::Format_RGB32), 0.25);
    const QImage whole = decodeJpeg(coded);
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(decodeJpeg(coded.chopped(2) + QByteArray(64, '\x55') + coded.right(2)), whole);
    EXPECT_TRUE(decodeJpeg(QByteArray(coded).insert(coded.size() / 2, "\xFF\x54")).isNull());
    // The services judge these copies by the same rule.
    for (const auto& [name, bytes, isWhole] : damagedAndStrayCopies(coded))
        EXPECT_EQ(decodeJpeg(bytes).isNull(), !isWhole) << "a JPEG " << name;
}

// Text recognition takes the same densities from these.
TEST_F(Writers, AJpegsDensityIsItsExifsBeforeItsJfifHeaders)
{
    QImage page(64, 48, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(qRound(200 / 0.0254));
    page.setDotsPerMeterY(qRound(200 / 0.0254));
    QBuffer jfif;
    ASSERT_TRUE(jfif.open(QIODevice::WriteOnly) && page.save(&jfif, "JPEG"));
    for (const auto& [name, bytes, dpi] : densityCases(jfif.data())) {
        const std::optional<JpegHeader> header = parseJpegHeader(bytes);
        ASSERT_TRUE(header) << name;
        EXPECT_EQ(header->metadata.dpi, QSize(dpi, dpi)) << name;
    }
}

TEST_F(Writers, ReplaceAFileOnlyWithAWholeOne)
{
    const QStringList pages{makePage("a.jpg", filled(Qt::red))};
    std::signal(SIGXFSZ, SIG_IGN);
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.extension.toStdString());
        EXPECT_THAT(writer.write(pages, path("nowhere")).failures.value(0).toStdString(), HasSubstr("nowhere/a."));

        const QString old = outFolder + "/a." + writer.extension;
        ASSERT_TRUE(emptyFolder(outFolder));
        makeFile(old, "old");
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit diskAlmostFull{200, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &diskAlmostFull);
        const ExportResult result = writer.write(pages, outFolder);
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(result.failures.size(), 1);
        EXPECT_EQ(result.writtenPages, 0);
        EXPECT_EQ(fileBytes(old), "old");
        EXPECT_EQ(written().size(), 1);

        EXPECT_TRUE(writer.write(pages, outFolder).isComplete());
        EXPECT_NE(fileBytes(old), "old");
    }
}

TEST_F(Writers, SweepWhatAnExportCutShortByACrashLeftInTheFolder)
{
    const QStringList pages{makePage("a.jpg", filled(Qt::red))};
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.extension.toStdString());
        ASSERT_TRUE(emptyFolder(outFolder));
        // Named by the process that wrote them, which runs no more.
        const QString left = outFolder + "/.skrim-tmp-2000000000-0." + writer.extension;
        makeFile(left, QByteArray(4096, 'x'));
        makeFile(outFolder + "/.skrim-tmp-2000000000-1." + writer.extension, {});
        // They may be what fills the disk, so that not even an empty file is made beside them.
        setFileFaultHook([&](FileOperation operation, const QString&) {
            return operation == FileOperation::Create && QFileInfo::exists(left) ? ENOSPC : 0;
        });
        EXPECT_TRUE(writer.write(pages, outFolder).isComplete());
        setFileFaultHook({});
        EXPECT_EQ(written(), QStringList("a." + writer.extension));
    }
}

// Two exports of one book into one place at once: each writes hidden files of its own and names them whole, the later
// in the place of the earlier, and leaves nothing hidden behind.
TEST_F(Writers, TwoExportsOfOneBookAtOnceLeaveWholeFilesAlone)
{
    QStringList pages;
    for (int number = 0; number < 40; ++number)
        pages << makePage(QString("page%1.jpg").arg(number), filled(QColor(number * 6, 90, 200), {600, 800}));
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.extension.toStdString());
        ASSERT_TRUE(emptyFolder(outFolder));
        std::future<ExportResult> other =
            std::async(std::launch::async, [&] { return writer.write(pages, outFolder); });
        EXPECT_TRUE(writer.write(pages, outFolder).isComplete());
        EXPECT_TRUE(other.get().isComplete());
        const QStringList files = written();
        EXPECT_EQ(files.size(), writer.method == OutputMethod::OneFile ? 1 : pages.size());
        EXPECT_THAT(files.join(' ').toStdString(), Not(HasSubstr(".skrim-tmp")));
    }
}

TEST_F(Writers, PagesOfOneNameGetFilesOfTheirOwn)
{
    const QStringList pages{makePage("a.jpg", filled(Qt::red)), makePage("other/a.jpeg", filled(Qt::green)),
                            makePage("a (2).jpg", filled(Qt::blue))};
    ASSERT_TRUE(outputImages(pages, outFolder, OutputImageFormat::Bmp).isComplete());
    EXPECT_TRUE(looks(QImage(outFolder + "/a.bmp"), {5, 5}, Qt::red));
    EXPECT_TRUE(looks(QImage(outFolder + "/a (3).bmp"), {5, 5}, Qt::green));
    EXPECT_TRUE(looks(QImage(outFolder + "/a (2).bmp"), {5, 5}, Qt::blue));
}

TEST_F(Writers, APdfOrTiffOfAnUnknownOutputMethodIsNotWritten)
{
    const QStringList pages{makePage("a.jpg", filled(Qt::red))};
    qsizetype reports = 0;
    for (const QString extension : {"pdf", "tiff"}) {
        for (const OutputMethod method : {OutputMethod(2), OutputMethod(-1)}) {
            SCOPED_TRACE(extension.toStdString() + " " + std::to_string(int(method)));
            const ExportResult result =
                Writer{extension, method}.write(pages, outFolder, [&](qsizetype) { ++reports; });
            EXPECT_EQ(result.writtenPages, 0);
            EXPECT_EQ(result.failures, QStringList());
            EXPECT_EQ(written(), QStringList());
        }
    }
    EXPECT_EQ(reports, 0);
}

TEST_F(Writers, TiffHasTheChosenCompressionAndColour)
{
    constexpr QColor kPaper(240, 220, 170);
    QImage print = filled(kPaper, {123, 161});
    QPainter(&print).fillRect(0, 0, 60, 80, Qt::black);
    const QStringList pages{makePage("print.jpg", print, {.dpi = {300, 200}}), makePage("dark.jpg", filled(Qt::black))};
    const QString tiff = outFolder + "/book.tiff";

    using enum TiffCompression;
    const struct {
        TiffExportOptions options;
        const char* tags;
        QColor paper;
    } cases[] = {
        {{TiffColorMode::Rgb, None}, "8 Compression Scheme: None Photometric Interpretation: RGB", kPaper},
        {{TiffColorMode::Rgb, Jpeg}, "8 Compression Scheme: JPEG Photometric Interpretation: YCbCr", kPaper},
        {{TiffColorMode::Grey, Jpeg}, "8 Compression Scheme: JPEG Photometric Interpretation: min-is-b", 0xDDDDDD},
        {{TiffColorMode::Rgb, Lzw}, "8 Compression Scheme: LZW Photometric Interpretation: RGB", kPaper},
        {{TiffColorMode::Rgb, Group4}, "1 Compression Scheme: CCITT Group 4", Qt::white},
    };
    for (const auto& [options, tags, paper] : cases) {
        SCOPED_TRACE(tags);
        ASSERT_TRUE(SKTIFF::writeTIFFWithFileInputPaths(pages, tiff, options).isComplete());
        const std::string info = run("tiffinfo", {"-D", tiff});
        EXPECT_THAT(info, HasSubstr(std::string("300, 200 pixels/inch Bits/Sample: ") + tags));
        EXPECT_THAT(info, HasSubstr(std::string("72, 72 pixels/inch Bits/Sample: ") + tags));

        QImageReader reader(tiff, "tiff");
        ASSERT_EQ(reader.imageCount(), 2);
        const QImage first = reader.read();
        EXPECT_TRUE(looks(first, {30, 40}, Qt::black) && looks(first, {122, 160}, paper));
        ASSERT_TRUE(reader.jumpToNextImage());
        EXPECT_TRUE(looks(reader.read(), {100, 100}, Qt::black));
    }
}

/// Pages that take more room in the TIFF than their files or their header said: the classic file that they passed the
/// limit in, whose offsets end at 4 GiB, failed the whole export; with the limit lowered, it was written as classic
/// beyond it. A file that fits well stays classic, for readers that open no BigTIFF.
TEST_F(Writers, ATiffThatCouldPassTheClassicLimitIsABigTiffAndOneThatFitsIsNot)
{
    constexpr int kPages = 8;
    QImage grey = noise(QImage::Format_Grayscale8).scaled(800, 800);
    std::generate_n(grey.bits(), grey.sizeInBytes(), std::mt19937(2));
    const QImage colour = grey.convertToFormat(QImage::Format_RGB32);
    const auto pages = [&](const QString& kind) {
        QStringList pages;
        for (int page = 0; page < kPages; ++page) {
            const QString name = path(QString("%1-%2").arg(kind).arg(page));
            if (kind == "png")
                colour.save(name, "png");
            else if (kind == "bilevel")
                makeFile(name, bilevelPage());
            else
                makeFile(name, encodeJpeg(colour, 0.5));
            pages << name;
        }
        return pages;
    };
    const auto isBigTiff = [](const QString& tiff) { return fileBytes(tiff).at(2) == 0x2B; };

    using enum TiffCompression;
    const struct {
        const char* name;
        QStringList pages;
        TiffExportOptions options;
    } cases[] = {
        // Drawn anew at the scheme's finer quality, a page came out some twice the size of its file.
        {"colour made grey in JPEG", pages("jpeg"), {.colorMode = TiffColorMode::Grey, .compressMode = Jpeg}},
        // Taken to need no BigTIFF ever, where noise takes some 6 bits a pixel.
        {"Group 4", pages("jpeg"), {.compressMode = Group4}},
        // Counted by the pixels of JPEG files alone.
        {"PNG files in LZW", pages("png"), {.compressMode = Lzw}},
        // Taken at their pixels' bytes, some twenty times what LZW makes of them.
        {"bilevel pages in LZW", pages("bilevel"), {.compressMode = Lzw}},
    };
    const QString tiff = outFolder + "/book.tiff";
    for (auto [name, pages, options] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SKTIFF::writeTIFFWithFileInputPaths(pages, tiff, options).isComplete());
        ASSERT_FALSE(isBigTiff(tiff));
        const qint64 classicBytes = QFileInfo(tiff).size();

        for (const double limitOverClassic : {0.75, 4.0}) {
            SCOPED_TRACE(limitOverClassic);
            options.classicLimitBytes = qint64(double(classicBytes) * limitOverClassic);
            std::vector<qsizetype> reported;
            const ExportResult result = SKTIFF::writeTIFFWithFileInputPaths(
                pages, tiff, options, [&](qsizetype done) { reported.push_back(done); });
            EXPECT_EQ(result.writtenPages, kPages);
            EXPECT_TRUE(result.isComplete());
            // Each page once, in order: written again, the book went back to its first page, after it had told the
            // page that outgrew the classic file as done.
            std::vector<qsizetype> eachPage(kPages);
            std::iota(eachPage.begin(), eachPage.end(), 1);
            EXPECT_EQ(reported, eachPage);
            EXPECT_EQ(isBigTiff(tiff), limitOverClassic < 1);
            EXPECT_EQ(QImageReader(tiff, "tiff").imageCount(), kPages);
            EXPECT_EQ(written(), QStringList{"book.tiff"});
        }
    }
}

/// A book in LZW that is measured to fit, but without room for the most that its next page could take, would have its
/// classic file outgrown at once and be written again: it is a BigTIFF from the start.
TEST_F(Writers, ABookInLzwMeasuredJustUnderTheLimitIsNotWrittenTwice)
{
    makeFile(path("page.jpg"), bilevelPage());
    const QStringList book(4, path("page.jpg"));
    const QString tiff = outFolder + "/book.tiff";
    TiffExportOptions lzw{.compressMode = TiffCompression::Lzw};
    ASSERT_TRUE(SKTIFF::writeTIFFWithFileInputPaths(book, tiff, lzw).isComplete());
    lzw.classicLimitBytes = QFileInfo(tiff).size() * 21 / 20;

    startLogFile(path("log.txt"));
    ASSERT_TRUE(SKTIFF::writeTIFFWithFileInputPaths(book, tiff, lzw).isComplete());
    EXPECT_EQ(fileBytes(tiff).at(2), 0x2B);
    EXPECT_THAT(fileBytes(path("log.txt")).toStdString(), Not(HasSubstr("written again as a BigTIFF")));
}

/// A book in LZW whose first pages take as much as their pixels' bytes or more, as photographs and noise do, cannot fit
/// a classic file, and is a BigTIFF without measuring on: measured until the pages measured passed the limit alone,
/// half of such a book was drawn and encoded once more before the first page was told. The page that no measuring
/// should reach is a FIFO, whose refusal the log tells; a book in no compression is not measured at all.
TEST_F(Writers, ABookInLzwWhoseFirstPagesShowItFarBeyondTheLimitIsNotMeasuredThrough)
{
    QImage colour(256, 256, QImage::Format_RGB32);
    std::generate_n(colour.bits(), colour.sizeInBytes(), std::mt19937(5));
    makeFile(path("noise.jpg"), encodeJpeg(colour, 0.95));
    ASSERT_EQ(mkfifo(qPrintable(path("fifo.jpg")), 0600), 0);
    QStringList book(200, path("noise.jpg"));
    book[120] = path("fifo.jpg");
    const QString tiff = outFolder + "/book.tiff";
    const auto refusalsBeforeTheFirstPage = [&](TiffCompression compression) {
        startLogFile(path(QString("log-%1.txt").arg(int(compression))));
        qsizetype refusals = -1;
        const ExportResult result = SKTIFF::writeTIFFWithFileInputPaths(
            book, tiff, {.compressMode = compression, .classicLimitBytes = 40'000'000}, [&](qsizetype) {
                if (refusals < 0)
                    refusals = fileBytes(path(QString("log-%1.txt").arg(int(compression)))).count("fifo.jpg");
            });
        EXPECT_EQ(result.writtenPages, 199);
        EXPECT_EQ(fileBytes(tiff).at(2), 0x2B);
        return refusals;
    };
    EXPECT_EQ(refusalsBeforeTheFirstPage(TiffCompression::Lzw), refusalsBeforeTheFirstPage(TiffCompression::None));
}

/// The scanner's own colour pages drawn anew in grey at the quality that they were stored at take less than their
/// files, but were taken at 2.5 times them, as pages stored coarser may take: a book that fitted well, as 600 pages of
/// 16 megapixels whose files make 2 GB, was a BigTIFF, which some readers do not open.
TEST_F(Writers, AGreyTiffInJpegOfTheScannersOwnPagesIsClassicWhereItFits)
{
    // Blurred a little, as a camera sees them.
    const QString page = makePage("page.jpg", linesOfPrint(qRgb(236, 230, 212), qRgb(40, 36, 30))
                                                  .scaled(1024, 1024, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QStringList book(24, page);
    const qint64 filesBytes = QFileInfo(page).size() * book.size();

    const QString tiff = outFolder + "/book.tiff";
    const TiffExportOptions grey{
        .colorMode = TiffColorMode::Grey, .compressMode = TiffCompression::Jpeg, .classicLimitBytes = 2 * filesBytes};
    ASSERT_TRUE(SKTIFF::writeTIFFWithFileInputPaths(book, tiff, grey).isComplete());
    EXPECT_LT(QFileInfo(tiff).size(), filesBytes);
    EXPECT_EQ(fileBytes(tiff).at(2), 0x2A);
    EXPECT_EQ(QImageReader(tiff, "tiff").imageCount(), 24);
}

/// Black and white keeps the ink of any colour as ink, as the black-and-white colour mode does, and leaves paper and a
/// highlighter's yellow white: pure red, on the edge of the middle grey in the toolkit's own conversion, came out
/// white.
TEST_F(Writers, AGroup4PageKeepsColouredInkBlackAndPaperWhite)
{
    const struct {
        const char* name;
        QColor colour;
        QColor expected;
    } inks[] = {
        {"red ink", QColor(255, 0, 0), Qt::black},         {"dark red ink", QColor(200, 30, 30), Qt::black},
        {"blue ink", QColor(0, 0, 255), Qt::black},        {"green ink", QColor(0, 128, 0), Qt::black},
        {"yellow marker", QColor(255, 255, 0), Qt::white}, {"cream paper", QColor(240, 220, 170), Qt::white},
    };
    QImage page = filled(Qt::white, {40 * int(std::size(inks)), 40});
    QPainter painter(&page);
    for (int i = 0; i < int(std::size(inks)); ++i)
        painter.fillRect(40 * i, 0, 40, 40, inks[i].colour);
    painter.end();
    const QString tiff = outFolder + "/inks.tiff";
    ASSERT_TRUE(SKTIFF::writeTIFFWithFileInputPaths({makePage("inks.jpg", page)}, tiff,
                                                    {TiffColorMode::Rgb, TiffCompression::Group4})
                    .isComplete());

    const QImage written(tiff, "tiff");
    ASSERT_EQ(written.size(), page.size());
    for (int i = 0; i < int(std::size(inks)); ++i) {
        SCOPED_TRACE(inks[i].name);
        EXPECT_TRUE(looks(written, {40 * i + 20, 20}, inks[i].expected));
    }
}

TEST_F(Writers, ATiffPageInJpegKeepsItsOwnScansWhereTheyAreFineEnoughAndReadable)
{
    const auto encoded = [](QImage::Format format, double quality) {
        return encodeJpeg(noise(format), quality, scanned(300, 300));
    };
    QByteArray progressive;
    QBuffer buffer(&progressive);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(50);
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(noise(QImage::Format_RGB32)));

    constexpr auto kRgb = QImage::Format_RGB32;
    constexpr auto kGrey = QImage::Format_Grayscale8;
    const struct {
        const char* name;
        QByteArray page;
        TiffColorMode colorMode;
        bool keepsOwnScans;
    } cases[] = {
        {"as stored", encoded(kRgb, kDefaultJpegQuality), TiffColorMode::Rgb, true},
        {"coarser", encoded(kRgb, 0.3), TiffColorMode::Rgb, true},
        {"grey", encoded(kGrey, kDefaultJpegQuality), TiffColorMode::Grey, true},
        {"finer than the scheme's", encoded(kRgb, 0.95), TiffColorMode::Rgb, false},
        {"colour made grey", encoded(kRgb, kDefaultJpegQuality), TiffColorMode::Grey, false},
        {"grey drawn in colour", encoded(kGrey, kDefaultJpegQuality), TiffColorMode::Rgb, false},
        {"progressive", progressive, TiffColorMode::Rgb, false},
    };
    const QString tiff = outFolder + "/book.tiff";
    for (const auto& [name, page, colorMode, keepsOwnScans] : cases) {
        SCOPED_TRACE(name);
        makeFile(path("page.jpg"), page);
        const TiffExportOptions options{.colorMode = colorMode, .compressMode = TiffCompression::Jpeg};
        ASSERT_TRUE(
            SKTIFF::writeTIFFWithFileInputPaths({path("page.jpg"), path("page.jpg")}, tiff, options).isComplete());
        const QByteArray scans = page.sliced(page.indexOf("\xFF\xDA"));
        EXPECT_EQ(fileBytes(tiff).count(scans), keepsOwnScans ? 2 : 0);
        EXPECT_THAT(run("tiffinfo", {"-D", tiff}), HasSubstr("Compression Scheme: JPEG"));

        QImageReader reader(tiff, "tiff");
        ASSERT_EQ(reader.imageCount(), 2);
        const QImage read = reader.read();
        const QImage own = decodeImage(page).convertToFormat(read.format());
        ASSERT_EQ(read.size(), own.size());
        if (keepsOwnScans) {
            EXPECT_LE(largestDifference(read, own), 1);
        }
    }

    // What a phone puts behind its photograph, a moving picture, is no part of the page, though the movie holds a
    // picture of its own, as its cover. Nor does an end marker in a segment between scans end the page.
    const QByteArray movie = QByteArray("\0\0\0\x18"
                                        "ftypmp42",
                                        12) +
                             QByteArray(64 * 1024, 'm') + encodeJpeg(noise(kRgb)) + QByteArray(1024, 'm');
    const QByteArray perComponent = scanPerComponent(noise(kRgb));
    const qsizetype secondScan = perComponent.indexOf("\xFF\xDA", perComponent.indexOf("\xFF\xDA") + 2);
    ASSERT_GT(secondScan, 0);
    for (const QByteArray& page :
         {encoded(kRgb, kDefaultJpegQuality),
          QByteArray(perComponent).insert(secondScan, QByteArray("\xFF\xFE\0\x04\xFF\xD9", 6))}) {
        makeFile(path("page.jpg"), page + movie);
        ASSERT_TRUE(
            SKTIFF::writeTIFFWithFileInputPaths({path("page.jpg")}, tiff, {.compressMode = TiffCompression::Jpeg})
                .isComplete());
        EXPECT_EQ(fileBytes(tiff).count(page.sliced(page.indexOf("\xFF\xDA"))), 1);
        EXPECT_FALSE(fileBytes(tiff).contains(movie.first(1024)));
        const QImage read = QImageReader(tiff, "tiff").read();
        ASSERT_EQ(read.size(), decodeImage(page).size());
        EXPECT_LE(largestDifference(read, decodeImage(page).convertToFormat(read.format())), 1);
    }
}

TEST_F(Writers, AColourProfileIsKeptOrApplied)
{
    constexpr QColor kColour(200, 80, 60);
    QImage wide = filled(kColour);
    wide.setColorSpace(QColorSpace::SRgb);
    wide.convertToColorSpace(QColorSpace::ProPhotoRgb);
    ASSERT_TRUE(wide.save(path("a.jpg"), "JPEG", 95));
    for (const Writer& writer : kWriters)
        ASSERT_TRUE(writer.write({path("a.jpg")}, outFolder).isComplete());

    EXPECT_TRUE(looks(renderPdf(outFolder + "/a.pdf"), {5, 5}, kColour));
    EXPECT_THAT(run("pdfimages", {"-list", outFolder + "/a.pdf"}), HasSubstr(" icc "));
    // The picture's data is the page encoded anew with what its file held, as a picture taken out of it shows.
    EXPECT_EQ(fileBytes(outFolder + "/a.pdf").count(readJpegHeader(path("a.jpg"))->metadata.profileSegments), 1);
    EXPECT_THAT(run("tiffinfo", {outFolder + "/a.tiff"}), HasSubstr("ICC Profile"));
    const QImage png(outFolder + "/a.png");
    EXPECT_TRUE(looks(png, {5, 5}, kColour));
    EXPECT_EQ(png.format(), QImage::Format_ARGB32);
}

// A profile that lacked segments went into the PDF and the TIFF, whose readers could then not apply it.
TEST_F(Writers, AColourProfileCutShortIsLeftOut)
{
    ASSERT_TRUE(QFile::copy(SKRIM_SOURCE_DIR "/tests/resources/pictures/cut-profile.jpg", path("a.jpg")));
    for (const Writer& writer : kWriters)
        ASSERT_TRUE(writer.write({path("a.jpg")}, outFolder).isComplete());
    EXPECT_THAT(run("tiffinfo", {outFolder + "/a.tiff"}), Not(HasSubstr("ICC Profile")));
    EXPECT_THAT(run("pdfimages", {"-list", outFolder + "/a.pdf"}), HasSubstr(" rgb "));
}

/// A profile's header alone, for pixels of `colourSpace`, with its length as the header says.
QByteArray profileHeader(const QByteArray& colourSpace)
{
    QByteArray profile(132, '\0');
    qToBigEndian<quint32>(quint32(profile.size()), profile.data());
    profile.replace(16, 4, colourSpace);
    profile.replace(36, 4, "acsp");
    return profile;
}

/// `jpeg` with `profile` in one segment after its start.
QByteArray withProfileSegment(const QByteArray& jpeg, const QByteArray& profile)
{
    const QByteArray body = QByteArray("ICC_PROFILE\0\1\1", 14) + profile;
    return jpeg.first(2) + "\xFF\xE2" + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) + body +
           jpeg.sliced(2);
}

// The picture in a PDF is the page encoded anew in RGB or grey: a profile of inks, or one of grey on colours, went into
// its data with it, where a reader of the picture taken out of the document would apply it to pixels it cannot fit.
TEST_F(Writers, AProfileThatDoesNotFitThePicturesPixelsStaysOutOfItsData)
{
    const std::vector<uchar> inks(64 * 64 * 4, 0x40);
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitCompress(), tjDestroy);
    uchar* encoded = nullptr;
    unsigned long size = 0;
    ASSERT_EQ(tjCompress2(codec.get(), inks.data(), 64, 0, 64, TJPF_CMYK, &encoded, &size, TJSAMP_444, 90, 0), 0);
    const QByteArray ofInks(reinterpret_cast<const char*>(encoded), qsizetype(size));
    tjFree(encoded);
    const std::pair<const char*, QByteArray> pages[] = {
        {"inks", withProfileSegment(ofInks, profileHeader("CMYK"))},
        {"grey on colours", withProfileSegment(encodeJpeg(noise(QImage::Format_RGB32)), profileHeader("GRAY"))},
        {"cut short", fileBytes(SKRIM_SOURCE_DIR "/tests/resources/pictures/cut-profile.jpg")}};
    for (const auto& [name, page] : pages) {
        makeFile(path("a.jpg"), page);
        ASSERT_FALSE(readJpegHeader(path("a.jpg"))->metadata.profileSegments.isEmpty()) << name;
        ASSERT_TRUE(SKPDFManager::createPDFWithImages({path("a.jpg")}, outFolder + "/a.pdf", {}).isComplete());
        EXPECT_FALSE(fileBytes(outFolder + "/a.pdf").contains("ICC_PROFILE")) << name;
        EXPECT_THAT(run("pdfimages", {"-list", outFolder + "/a.pdf"}), HasSubstr(" rgb ")) << name;
    }
}

/// A JPEG file's segments up to its first scan, which is all that a thread count is worked out from.
QByteArray jpegHead(QSize size, int components, int frameMarker, int firstScanComponents)
{
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray result;
        for (const int value : values)
            result += char(value);
        return result;
    };
    const auto word = [&](qsizetype value) { return bytes({int(value >> 8), int(value & 0xFF)}); };
    QByteArray frame = bytes({8}) + word(size.height()) + word(size.width()) + bytes({components});
    for (int component = 1; component <= components; ++component)
        frame += bytes({component, component == 1 ? 0x22 : 0x11, 0});
    QByteArray scan = bytes({firstScanComponents});
    for (int component = 1; component <= firstScanComponents; ++component)
        scan += bytes({component, 0});
    scan += bytes({0, 63, 0});
    return bytes({0xFF, 0xD8, 0xFF, frameMarker}) + word(2 + frame.size()) + frame + bytes({0xFF, 0xDA}) +
           word(2 + scan.size()) + scan + bytes({0xFF, 0xD9});
}

TEST_F(Writers, ThreadsAreCountedByWhatEachHoldsForTheLargestPage)
{
    const QSize large(8000, 5000);
    const auto threadsFor = [&](const QByteArray& head, PageDecoding decoding) {
        makeFile(path("large.jpg"), head);
        return exportThreadCount(QStringList(40, path("small.jpg")) << path("large.jpg"), decoding);
    };
    makeFile(path("small.jpg"), jpegHead({100, 100}, 3, 0xC0, 3));
    const QByteArray baseline = jpegHead(large, 3, 0xC0, 3);
    const int whole = threadsFor(baseline, PageDecoding::Whole);
    const int inBands = threadsFor(baseline, PageDecoding::InBands);
    const int progressive = threadsFor(jpegHead(large, 3, 0xC2, 1), PageDecoding::InBands);
    const int scanPerComponent = threadsFor(jpegHead(large, 3, 0xC0, 1), PageDecoding::InBands);
    const int inks = threadsFor(jpegHead(large, 4, 0xC0, 4), PageDecoding::InBands);
    const int cores = std::min(std::max(QThread::idealThreadCount(), 1), 41);

    // A thread that holds a band needs less than one that holds the decoded page, unless the decoder keeps every
    // coefficient for a later scan, or the page is of inks, which only Qt decodes, whole.
    EXPECT_GE(inBands, whole);
    if (cores >= 4) {
        EXPECT_GT(inBands, whole);
    }
    if (cores >= 2) {
        EXPECT_LT(progressive, inBands);
        EXPECT_LT(inks, inBands);
    }
    EXPECT_EQ(scanPerComponent, progressive);
    EXPECT_LE(inks, whole);
    EXPECT_GE(std::min({whole, progressive, inks}), 1);
    EXPECT_EQ(exportThreadCount({path("small.jpg"), path("small.jpg")}, PageDecoding::InBands), std::min(cores, 2));
    // A page larger than any that is decoded is left out, and takes no thread's share.
    for (const PageDecoding decoding : {PageDecoding::Whole, PageDecoding::InBands})
        EXPECT_EQ(threadsFor(jpegHead({60000, 60000}, 3, 0xC0, 3), decoding), cores);
}

// A book of 600 pages was read and encoded whole before the rename into a folder of the document's name failed.
TEST_F(Writers, ATargetWhereNoFileCanBeMadeIsRefusedBeforeAnyPageIsRead)
{
    const QStringList pages = redGreenBlue();
    ASSERT_EQ(mkfifo(qPrintable(path("fifo")), 0600), 0);
    startLogFile(path("log.txt"));
    const auto tiffFailuresLogged = [this] {
        return fileBytes(path("log.txt")).count("tiff destination finalize error.");
    };
    for (const Writer& writer : kWriters) {
        const bool isOneFile = writer.method == OutputMethod::OneFile;
        const QString file = outFolder + "/a." + writer.extension;
        // In the place of the file, or of the folder of a file per page.
        const QStringList targets = isOneFile ? QStringList{"folder", "fifo"}
                                              : QStringList{path("fifo"), "/dev/zero", pages[0], path("absent")};
        for (const QString& target : targets) {
            SCOPED_TRACE(writer.extension.toStdString() + (isOneFile ? " in one file at a " : " into ") +
                         target.toStdString());
            ASSERT_TRUE(emptyFolder(outFolder));
            if (target == "folder") {
                ASSERT_TRUE(QDir().mkpath(file));
            } else if (target == "fifo") {
                ASSERT_EQ(mkfifo(qPrintable(file), 0600), 0);
            }
            qsizetype reports = 0;
            const qsizetype logged = tiffFailuresLogged();
            const ExportResult result =
                writer.write(pages, isOneFile ? outFolder : target, [&](qsizetype) { ++reports; });
            // As of any TIFF file that fails, whose log support reads.
            EXPECT_EQ(tiffFailuresLogged() - logged, writer.extension == "tiff" ? 1 : 0);
            EXPECT_EQ(reports, 0);
            EXPECT_EQ(result.writtenPages, 0);
            ASSERT_EQ(result.failures.size(), 1);
            EXPECT_THAT(result.failures[0].toStdString(),
                        HasSubstr((isOneFile ? file + ": " : target + "/a.").toStdString()));
            EXPECT_FALSE(QFileInfo(isOneFile ? file : target).isFile() && target != pages[0]);
            EXPECT_EQ(written(), QStringList());
        }
    }
    EXPECT_FALSE(QFileInfo(path("fifo")).isFile());
}

// What fails one page is no failure of the folder: a name that fits as a JPEG's is one letter too long as a TIFF's.
TEST_F(Writers, AFileOfAPageThatCannotBeMadeLeavesTheOthersToBeWritten)
{
    const QStringList pages = {makePage(QString(251, u'a') + ".jpg", filled(Qt::red)), redGreenBlue()[1]};
    const ExportResult result =
        SKTIFF::writeTIFFWithFileInputPaths(pages, outFolder, {.outputMethod = OutputMethod::FilePerPage});
    EXPECT_EQ(result.writtenPages, 1);
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_THAT(result.failures[0].toStdString(), HasSubstr(qt_error_string(ENAMETOOLONG).toStdString()));
    EXPECT_EQ(written(), QStringList{"b.tiff"});
}

// As the file of a single-file export is: a FIFO at a later page's name was replaced by that page's file.
TEST_F(Writers, WhatIsNoFileAtAPagesNameIsLeftAndThatPageAloneFails)
{
    const QStringList pages = redGreenBlue();
    for (const Writer& writer : kWriters) {
        if (writer.method != OutputMethod::FilePerPage)
            continue;
        SCOPED_TRACE(writer.extension.toStdString());
        ASSERT_TRUE(emptyFolder(outFolder));
        const QString fifo = outFolder + "/b." + writer.extension, folder = outFolder + "/c." + writer.extension;
        ASSERT_EQ(mkfifo(qPrintable(fifo), 0600), 0);
        ASSERT_TRUE(QDir().mkpath(folder));
        const ExportResult result = writer.write(pages, outFolder, {});
        EXPECT_EQ(result.writtenPages, 1);
        ASSERT_EQ(result.failures.size(), 2);
        EXPECT_THAT(result.failures[0].toStdString(), HasSubstr(fifo.toStdString()));
        EXPECT_THAT(result.failures[1].toStdString(), HasSubstr(folder.toStdString()));
        struct stat facts {};
        ASSERT_EQ(lstat(qPrintable(fifo), &facts), 0);
        EXPECT_TRUE(S_ISFIFO(facts.st_mode));
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(written(), QStringList{"a." + writer.extension});
    }
}

} // namespace
} // namespace skrim::test
