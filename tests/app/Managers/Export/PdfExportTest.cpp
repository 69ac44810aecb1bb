#include "app/Managers/Export/SKPDFManager.h"
#include "tests/app/Managers/Export/ExportFixture.h"

#include <QtEndian>
#include <qpdf/QPDFObjectHandle.hh>
#include <turbojpeg.h>

namespace skrim::test {
namespace {

using testing::HasSubstr;

class PdfExport : public ExportFixture {
protected:
    void write(const QStringList& pages, const PdfExportOptions& options = {}) const
    {
        ASSERT_TRUE(SKPDFManager::createPDFWithImages(pages, pdf, options).isComplete());
    }

    const QString pdf = outFolder + "/book.pdf";
};

TEST_F(PdfExport, KeepsTheOrderThoughTheFirstPageTakesLongest)
{
    write({makePage("large.jpg", filled(Qt::red, {2000, 2000}), {.dpi = {1200, 1200}}),
           makePage("grey.jpg", filled(Qt::darkGray).convertToFormat(QImage::Format_Grayscale8)),
           makePage("small.jpg", filled(Qt::blue))});
    run("qpdf", {"--check", pdf});
    int page = 0;
    for (const QColor colour : {Qt::red, Qt::darkGray, Qt::blue})
        EXPECT_TRUE(looks(renderPdf(pdf, ++page), {50, 50}, colour)) << page;
}

TEST_F(PdfExport, PagesOfOneSizeEachKeepTheirOwnPictureThoughTheirThreadsReuseTheirBuffers)
{
    const QColor colours[] = {Qt::red, Qt::darkGray, Qt::blue, Qt::green, Qt::darkGray, Qt::yellow};
    QStringList pages;
    for (int i = 0; i < 4 * std::ssize(colours); ++i) {
        const QColor colour = colours[i % std::size(colours)];
        QImage picture = filled(colour);
        if (colour == Qt::darkGray)
            picture = picture.convertToFormat(QImage::Format_Grayscale8);
        pages << makePage(QString("%1.jpg").arg(i), picture);
    }
    write(pages);
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(looks(renderPdf(pdf, i + 1), {50, 50}, colours[i % std::size(colours)])) << i;
}

TEST_F(PdfExport, SizesPagesByTheRightResolution)
{
    const struct {
        JpegMetadata metadata;
        PdfExportOptions options;
        const char* size;
    } cases[] = {
        {scanned(60, 30), {}, "596 x 843 pts"},
        {scanned(60, 30), {.isA3Device = true}, "298 x 422 pts"},
        {scanned(60, 0), {}, "298 x 422 pts"},
        {{}, {.paperSize = PaperSize(23)}, "248 x 351 pts"},
        {{.dpi = {0, 0}}, {}, "248 x 351 pts"}, // No resolution: one pixel to a point.
        {{}, {.paperSize = PaperSize::A3, .orientation = PaperOrientation::Landscape}, "1191 x 842 pts"},
    };
    for (const auto& [metadata, options, size] : cases) {
        write({makePage("page.jpg", filled(Qt::red, {248, 351}), metadata)}, options);
        EXPECT_THAT(run("pdfinfo", {pdf}), HasSubstr(size));
    }
}

// Readers refuse or cut a page with a side of more than 14,400 units; a larger one keeps its size in units of several
// points, and its picture fills it.
TEST_F(PdfExport, APageTooLargeForReadersIsMeasuredInLargerUnits)
{
    const struct {
        JpegMetadata metadata;
        QSize sizePx;
        const char* page;
    } cases[] = {
        {{.dpi = {1, 1}}, {300, 400}, R"(r="10800" t="14400" /> <UserUnit v="2" />)"}, // 21600 x 28800 points
        {scanned(300, 1), {300, 400}, R"(r="10800" t="14400" /> <UserUnit v="2" />)"},
        {{.dpi = {300, 1}}, {300, 400}, R"(r="36" t="14400" /> <UserUnit v="2" />)"},
        {{.dpi = {2, 2}}, {300, 400}, R"(r="10800" t="14400" /> </page>)"}, // At the limit.
        {{}, {20000, 10}, R"(r="10000" t="5" /> <UserUnit v="2" />)"},      // No density: a point a pixel.
        // PDF/A holds no side shorter than 3 units: the page of 1 x 1 points that its density gives is drawn out.
        {{.dpi = {65535, 65535}}, {300, 400}, R"(r="3" t="3" /> </page>)"},
        {{.dpi = {65535, 300}}, {300, 400}, R"(r="3" t="96" /> </page>)"},
        {{}, {43200, 4}, R"(r="14400" t="3" /> <UserUnit v="3" />)"},
    };
    for (const auto& [metadata, sizePx, page] : cases) {
        write({makePage("page.jpg", filled(Qt::red, sizePx), metadata)}, {.document = {.pdfA = true}});
        EXPECT_THAT(run("mutool", {"pages", pdf}), HasSubstr(page)) << metadata.dpi.height();
        run("qpdf", {"--check", pdf});
        run("pdftoppm", {"-scale-to", "100", "-singlefile", pdf, path("small")});
        const QImage rendered(path("small.ppm"));
        const QPoint far(rendered.width() - 1, rendered.height() - 1);
        EXPECT_TRUE(looks(rendered, {0, 0}, Qt::red) && looks(rendered, far, Qt::red)) << metadata.dpi.height();
    }
}

// One pixel a point, but never more pixels than the picture has: at 8 DPI an A4 scan took 2.8 GB for its preview,
// and at 1 DPI none could be made, so that the page seemed unreadable.
TEST_F(PdfExport, ThePreviewOfAPageOfALowDensityHasThePicturesOwnPixels)
{
    const struct {
        QSize dpi;
        QSize preview;
    } cases[] = {
        {{8, 8}, {120, 160}},   {{1, 1}, {120, 160}},   {{300, 1}, {1, 160}},
        {{72, 72}, {120, 160}}, {{144, 144}, {60, 80}},
    };
    for (const auto& [dpi, size] : cases) {
        const QString page = makePage("page.jpg", filled(Qt::red), {.dpi = dpi});
        const QImage preview =
            SKPDFManager::getPreviewWithImageData(fileBytes(page), PaperOrientation::Portrait, PaperSize::None);
        EXPECT_EQ(preview.size(), size) << dpi.height();
        EXPECT_TRUE(looks(preview, {0, 0}, Qt::red) && looks(preview, {size.width() - 1, size.height() - 1}, Qt::red))
            << dpi.height();
    }
}

TEST_F(PdfExport, CentresThePictureOnThePaperAsThePreviewShows)
{
    const QString page = makePage("wide.jpg", filled(Qt::red, {3508, 2480}), scanned(72, 300));
    write({page}, {.paperSize = PaperSize::A4});
    const QImage preview =
        SKPDFManager::getPreviewWithImageData(fileBytes(page), PaperOrientation::Portrait, PaperSize::A4);
    for (const QImage& image : {renderPdf(pdf), preview}) {
        EXPECT_EQ(image.size(), QSize(595, 842));
        EXPECT_TRUE(looks(image, {0, 210}, Qt::red) && looks(image, {594, 631}, Qt::red));
        EXPECT_TRUE(looks(image, {300, 208}, Qt::white) && looks(image, {300, 633}, Qt::white));
    }
}

TEST(PdfLayout, FillsTheHeightOfARelativelyWiderPaperAndOtherwiseItsWidth)
{
    const struct {
        QSizeF content, paper, fitted;
    } cases[] = {
        {{842, 596}, {595, 842}, {595, 422}},     // Rounded up.
        {{300, 600}, {595, 842}, {421, 842}},     // The paper is relatively wider.
        {{595, 842}, {595, 842}, {595, 842}},     // A tie fills the width.
        {{100, 100}, {1000, 2000}, {1000, 1000}}, // Scaled up as well as down.
        {{0, 0}, {595, 842}, {0, 0}},
        {{0, 50}, {595, 842}, {0, 842}}, // An empty side stays empty.
        {{50, 0}, {595, 842}, {595, 0}},
    };
    for (const auto& [content, paper, fitted] : cases)
        EXPECT_EQ(SKPDFManager::calculateSize(content, paper), fitted) << content.width() << " x " << content.height();
}

TEST_F(PdfExport, WritesNothingWithoutPagesADestinationOrAKnownOutputMethod)
{
    const QString page = makePage("page.jpg", filled(Qt::red));
    qsizetype reports = 0;
    const auto counted = [&](qsizetype) { ++reports; };
    for (const auto& [pages, target, method] : {std::tuple(QStringList(), pdf, OutputMethod::OneFile),
                                                std::tuple(QStringList(), outFolder, OutputMethod::FilePerPage),
                                                std::tuple(QStringList{page}, QString(), OutputMethod::OneFile),
                                                std::tuple(QStringList{page}, QString(), OutputMethod::FilePerPage),
                                                std::tuple(QStringList{page}, outFolder, OutputMethod(2)),
                                                std::tuple(QStringList{page}, outFolder, OutputMethod(-1))}) {
        const ExportResult result = SKPDFManager::createPDFWithImages(pages, target, {.outputMethod = method}, counted);
        EXPECT_EQ(result.writtenPages, 0) << int(method);
        EXPECT_TRUE(result.failures.isEmpty()) << int(method) << " " << result.failures.join(", ").toStdString();
    }
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(QDir(outFolder).entryList({"*.pdf"}, QDir::Files).isEmpty());
}

TEST_F(PdfExport, EncodesAtTheLevelWithinTheEncodersRange)
{
    // Stored at libjpeg's 92, finer than any level up to 100 asks for.
    const QString page = makePage("noise.jpg", noise(QImage::Format_Grayscale8));
    qint64 smallerSize = 0;
    for (const int level : {0, 50, 75, 100, 200}) {
        write({page}, {.compressionLevel = level});
        EXPECT_GT(QFileInfo(pdf).size(), std::exchange(smallerSize, QFileInfo(pdf).size())) << level;
        const QByteArray picture = SKPDFManager::adjustCompressionLevel(level, SourcePage::read(page));
        EXPECT_TRUE(fileBytes(pdf).contains(picture)) << level;
    }
}

TEST_F(PdfExport, TheLevelIsAPercentageOfThreeQuartersOfTheEncodersQuality)
{
    const QString page = makePage("noise.jpg", noise(QImage::Format_RGB32));
    // The encoder's quality is 100 times the square root of the fraction that it is given.
    for (const auto& [level, estimate] : {std::pair(50, "61"), std::pair(75, "75"), std::pair(100, "87")}) {
        makeFile(path("encoded.jpg"), SKPDFManager::adjustCompressionLevel(level, SourcePage::read(page)));
        EXPECT_EQ(run("exiftool", {"-s3", "-JPEGQualityEstimate", path("encoded.jpg")}), estimate) << level;
    }
}

TEST_F(PdfExport, EncodesEveryPageAnewAtItsLevelThoughItsFileIsNoFiner)
{
    const struct {
        QImage::Format format;
        double pageQuality;
        int level;
    } cases[] = {
        {QImage::Format_RGB32, 0.75, 100}, // As the page writer stores a page that it encodes anew.
        {QImage::Format_RGB32, 0.75, 99},
        {QImage::Format_Grayscale8, 0.5625, 75},
        {QImage::Format_RGB32, 0.09, 50},
    };
    for (const auto& [format, pageQuality, level] : cases) {
        const QString page = path("page.jpg");
        makeFile(page, encodeJpeg(noise(format), pageQuality, scanned(300, 300)));
        write({page}, {.compressionLevel = level});
        run("pdfimages", {"-j", pdf, path("picture")});
        EXPECT_EQ(fileBytes(path("picture-000.jpg")),
                  SKPDFManager::adjustCompressionLevel(level, SourcePage::read(page)))
            << pageQuality << " " << level;
        EXPECT_EQ(renderPdf(pdf).size(), QSize(29, 39));
        EXPECT_THAT(run("pdfimages", {"-list", pdf}), HasSubstr(format == QImage::Format_RGB32 ? " rgb " : " gray "));
    }
}

TEST_F(PdfExport, APageIsEncodedAnewAsItsWholePictureWouldBe)
{
    // Pages go from the decoder to the encoder in bands of rows: sizes that no band divides, and a progressive file,
    // which the decoder holds whole before it gives out its first row.
    const QImage colour = noise(QImage::Format_RGB32).copy(0, 0, 117, 157);
    const QImage grey = noise(QImage::Format_Grayscale8).copy(0, 0, 101, 150);
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitCompress(), tjDestroy);
    uchar* encoded = nullptr;
    unsigned long size = 0;
    ASSERT_EQ(tjCompress2(codec.get(), colour.constBits(), colour.width(), int(colour.bytesPerLine()), colour.height(),
                          TJPF_BGRX, &encoded, &size, TJSAMP_444, 90, TJFLAG_PROGRESSIVE),
              0);
    const QByteArray progressive(reinterpret_cast<const char*>(encoded), qsizetype(size));
    tjFree(encoded);
    const struct {
        QByteArray file;
        int level;
    } cases[] = {
        {progressive, 200},
        {progressive, 50},
        {encodeJpeg(colour, 0.81, scanned(300, 300)), 75},
        {encodeJpeg(grey, 0.64), 100},
    };
    for (const auto& [file, level] : cases) {
        makeFile(path("page.jpg"), file);
        write({path("page.jpg")}, {.compressionLevel = level});
        run("pdfimages", {"-j", pdf, path("picture")});
        EXPECT_EQ(fileBytes(path("picture-000.jpg")),
                  SKPDFManager::adjustCompressionLevel(level, SourcePage::read(path("page.jpg"))))
            << level;
    }
}

TEST_F(PdfExport, AJpegOfComponentsNamedRgbIsEncodedAnewInTheColoursWeRead)
{
    // Chroma at full resolution and no JFIF segment: libjpeg then reads these names as RGB, a PDF reader as YCbCr.
    const QImage red = filled(Qt::red);
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitCompress(), tjDestroy);
    uchar* encoded = nullptr;
    unsigned long size = 0;
    ASSERT_EQ(tjCompress2(codec.get(), red.constBits(), red.width(), int(red.bytesPerLine()), red.height(), TJPF_BGRX,
                          &encoded, &size, TJSAMP_444, 50, 0),
              0);
    QByteArray bytes(reinterpret_cast<const char*>(encoded), qsizetype(size));
    tjFree(encoded);
    if (bytes.startsWith("\xFF\xD8\xFF\xE0"))
        bytes.remove(2, 2 + qFromBigEndian<quint16>(bytes.constData() + 4));
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    const qsizetype scan = bytes.indexOf("\xFF\xDA");
    ASSERT_TRUE(frame > 0 && scan > frame);
    for (int component = 0; component < 3; ++component) {
        bytes[frame + 10 + 3 * component] = "RGB"[component];
        bytes[scan + 5 + 2 * component] = "RGB"[component];
    }
    const QString page = path("rgb.jpg");
    makeFile(page, bytes);
    const QColor read = decodeJpeg(bytes).pixelColor(50, 50);
    ASSERT_TRUE(read.isValid() && !looks(filled(read), {50, 50}, Qt::red));

    write({page}, {.compressionLevel = 100});
    run("pdfimages", {"-j", pdf, path("picture")});
    EXPECT_NE(fileBytes(path("picture-000.jpg")), bytes);
    EXPECT_TRUE(looks(decodeJpeg(fileBytes(path("picture-000.jpg"))), {50, 50}, read));
}

TEST_F(PdfExport, APageThatBreaksOffIsLeftOutAtAnyLevel)
{
    const QByteArray whole = encodeJpeg(noise(QImage::Format_RGB32), 0.25);
    makeFile(path("short.jpg"), whole.left(whole.size() * 2 / 3));
    // A marker that no file may hold, amid the coded data: the decoder first warns that the segment ends early, then
    // fails, and the rows after it were never decoded.
    makeFile(path("broken.jpg"), QByteArray(whole).insert(whole.size() / 2, "\xFF\x54"));
    for (const int level : {50, 200}) {
        const ExportResult result = SKPDFManager::createPDFWithImages({path("short.jpg"), path("broken.jpg")}, pdf,
                                                                      {.compressionLevel = level});
        EXPECT_EQ(result.unreadablePages, QStringList({path("short.jpg"), path("broken.jpg")})) << level;
    }
}

TEST_F(PdfExport, OpensOnlyWithAPassword)
{
    write(redGreenBlue(), {.document = {.userPassword = "读者", .ownerPassword = "owner"}});
    run("pdfinfo", {pdf}, 1);
    EXPECT_THAT(run("qpdf", {"--check", "--password=读者", pdf}), HasSubstr("is user password"));
    EXPECT_THAT(run("pdfinfo", {"-opw", "owner", pdf}), HasSubstr("Pages: 3"));

    write(redGreenBlue(), {.document = {.userPassword = "reader"}});
    run("qpdf", {"--check", pdf}, 2);

    const PdfExportOptions both{.document = {.userPassword = "reader", .pdfA = true}};
    EXPECT_EQ(SKPDFManager::createPDFWithImages(redGreenBlue(), pdf, both).failures.size(), 1);
}

TEST_F(PdfExport, PdfAHasItsRecordAndOutputIntent)
{
    write(redGreenBlue(), {.document = {.pdfA = true}});
    run("qpdf", {"--check", pdf});
    EXPECT_THAT(run("pdfinfo", {"-meta", pdf}), HasSubstr("<pdfaid:part>2</pdfaid:part> <pdfaid:conformance>B<"));
    EXPECT_TRUE(fileBytes(pdf).contains("<pdfaid:part>")) << "the record may not be compressed";

    run("qpdf", {"--qdf", pdf, path("plain.pdf")});
    for (const char* part : {"/OutputIntents", "/GTS_PDFA1", "/DestOutputProfile", "mntrRGB XYZ ", "/ID ["})
        EXPECT_TRUE(fileBytes(path("plain.pdf")).contains(part)) << part;
}

TEST_F(PdfExport, ADocumentTakesATextLayer)
{
    PdfDocument document(pdf, {});
    document.addResource("/Font", "/F1", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"_qpdf);
    document.addPage({.sizePt = {120, 160},
                      .picture = {encodeJpeg(filled(Qt::red)), {120, 160}},
                      .pictureRectPt = {0, 0, 120, 160},
                      .extraContent = "BT 3 Tr /F1 12 Tf 20 100 Td (weir) Tj ET"});
    ASSERT_TRUE(document.commit());
    EXPECT_THAT(run("pdftotext", {"-bbox", pdf, "-"}), testing::ContainsRegex("xMin=\"20\\.0[^>]*>weir<"));
}

} // namespace
} // namespace skrim::test
