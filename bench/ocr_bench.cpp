#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "tests/support/Sandbox.h"
#include "tests/text_recognition_service/RecognitionSupport.h"
#include "text_recognition_service/engine/PageImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <leptonica/allheaders.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>
#include <tiffio.h>

#include <algorithm>
#include <iostream>
#include <optional>

using namespace skrim;

namespace {

constexpr int kPageCount = 24;

rusage usageOfEndedChildren()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage;
}

double childrenCpuMs()
{
    const rusage usage = usageOfEndedChildren();
    return 1e3 * double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-3 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

/// Half the book's pages in colour as the camera took them, half in black and white, a bit a pixel, as a
/// sheet scanner keeps them. This application's own pages are JPEG files, its two-level modes' pages too, so
/// the searchable PDF keeps those as JPEG, grey where the ink's edges are.
QStringList mixedPages(const std::function<QString(const std::string&)>& path)
{
    constexpr int kMixedPageCount = 12;
    QStringList pages;
    for (int number = 1; number <= kMixedPageCount; ++number) {
        const cv::Mat picture = sim::renderPage(number).picture;
        if (number % 2 == 1) {
            pages << path("mixed" + std::to_string(number) + ".jpg");
            test::makeFile(pages.last(), QByteArrayView(sim::encodeJpeg(picture)).toByteArray());
            continue;
        }
        cv::Mat grey, twoLevels;
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
        cv::threshold(grey, twoLevels, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        pages << path("mixed" + std::to_string(number) + ".png");
        cv::imwrite(pages.last().toStdString(), twoLevels, {cv::IMWRITE_PNG_BILEVEL, 1});
    }
    return pages;
}

/// Each page's words, in the order they were written; pages end or are parted by a form feed.
QList<QStringList> wordsOfPages(const QString& text, qsizetype pageCount)
{
    QList<QStringList> pages;
    for (const QString& page : text.split(u'\f'))
        pages << page.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
    if (pages.size() == pageCount + 1 && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

/// The words that the text layer of each page of a searchable PDF shows, one string each, as written: what a search
/// in it finds, whatever a program that extracts text makes of the gaps between them.
QList<QStringList> wordsOfLayer(const QString& pdfPath, const QString& uncompressedPath)
{
    test::outputOf("qpdf", {"--qdf", "--object-streams=disable", pdfPath, uncompressedPath});
    QFile file(uncompressedPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString document = QString::fromLatin1(file.readAll());
    static const QRegularExpression shown(R"(<([0-9A-Fa-f]*)>\s*Tj)");
    QList<QStringList> pages;
    for (const QString& contents : document.split("%% Contents for page ").mid(1)) {
        QStringList words;
        for (const QRegularExpressionMatch& match : shown.globalMatch(contents.left(contents.indexOf("endstream")))) {
            QString word;
            const QString hex = match.captured(1);
            for (qsizetype at = 0; at + 4 <= hex.size(); at += 4)
                word += QChar(char16_t(hex.mid(at, 4).toUShort(nullptr, 16)));
            words << word.trimmed();
        }
        pages << words;
    }
    return pages;
}

/// Of all the pages and of those kept as G4.
struct WordsCompared {
    qsizetype all = 0;
    qsizetype onBlackAndWhitePages = 0;
};

/// Whether the text layer of the searchable PDF holds, page by page and in order, the words of the same job's plain
/// text: recognition reads the files' own pixels, so a page kept in its PDF as G4 must carry what any other output
/// of that page carries. Then whether a reader of the PDF gets the same letters, however it parts the words. Answers
/// how many words were compared, or nothing after saying where they differ.
std::optional<WordsCompared> compareWords(const lexio::Job& pdfJob,
                                          const std::function<QString(const std::string&)>& path)
{
    lexio::Job textJob = pdfJob;
    textJob.savePath = path("mixed.txt");
    textJob.storageFormat = int(OcrStorageFormat::Text);
    test::runInLexio(textJob);
    QFile textFile(textJob.savePath);
    if (!textFile.open(QIODevice::ReadOnly)) {
        std::cerr << "ocr: the plain text of the mixed pages was not written\n";
        return std::nullopt;
    }
    const qsizetype pageCount = pdfJob.filePaths.size();
    const QList<QStringList> found = wordsOfPages(QString::fromUtf8(textFile.readAll()), pageCount);
    const QList<QStringList> layer = wordsOfLayer(pdfJob.savePath, path("mixed-uncompressed.pdf"));
    const QList<QStringList> read = wordsOfPages(test::outputOf("pdftotext", {pdfJob.savePath, "-"}), pageCount);
    if (found.size() != pageCount || layer.size() != pageCount || read.size() != pageCount) {
        std::cerr << "ocr: " << found.size() << " pages of plain text, " << layer.size()
                  << " in the PDF's text layer and " << read.size() << " read from it, for " << pageCount << " pages\n";
        return std::nullopt;
    }
    WordsCompared compared;
    for (qsizetype page = 0; page < pageCount; ++page) {
        const std::string pageName = std::to_string(page + 1) + " (" + pdfJob.filePaths[page].toStdString() + ")";
        if (layer[page] != found[page]) {
            const auto [inLayer, inText] = std::ranges::mismatch(layer[page], found[page]);
            std::cerr << "ocr: page " << pageName << " differs at word " << (inLayer - layer[page].begin()) + 1
                      << ": the PDF's text layer has " << layer[page].size() << " words, \""
                      << (inLayer == layer[page].end() ? QString() : *inLayer).toStdString()
                      << "\" there, the plain text " << found[page].size() << ", \""
                      << (inText == found[page].end() ? QString() : *inText).toStdString() << "\"\n";
            return std::nullopt;
        }
        if (read[page].join(QString()) != found[page].join(QString())) {
            std::cerr << "ocr: the letters read from page " << pageName
                      << " of the PDF are not those of its plain text\n";
            return std::nullopt;
        }
        compared.all += found[page].size();
        if (pdfJob.filePaths[page].endsWith(".png"))
            compared.onBlackAndWhitePages += found[page].size();
    }
    return compared;
}

/// The searchable PDF of those pages against the peer's with the same language, both plain PDF, once its words have
/// been found to be those of the same pages' plain text.
std::optional<double> sizeToPeer(const QStringList& pages, const std::function<QString(const std::string&)>& path)
{
    const lexio::Job job{.filePaths = pages,
                         .savePath = path("mixed.pdf"),
                         .languages = {"eng"},
                         .storageFormat = int(OcrStorageFormat::Pdf)};
    test::runInLexio(job);
    const std::optional<WordsCompared> wordsCompared = compareWords(job, path);
    if (!wordsCompared)
        return std::nullopt;
    bench::report("ocr.pdf_mixed_words_compared", double(wordsCompared->all));
    bench::report("ocr.pdf_mixed_black_white_words_compared", double(wordsCompared->onBlackAndWhitePages));
    test::outputOf("img2pdf", QStringList(pages) << "-o" << path("peer-input.pdf"));
    test::outputOf("ocrmypdf",
                   {"--quiet", "-l", "eng", "--output-type", "pdf", path("peer-input.pdf"), path("peer.pdf")});
    const double ownBytes = double(QFileInfo(job.savePath).size());
    const double peerBytes = double(QFileInfo(path("peer.pdf")).size());
    bench::report("ocr.pdf_mixed_mb", ownBytes / (1 << 20));
    bench::report("ocr.ocrmypdf_mixed_mb", peerBytes / (1 << 20));
    return ownBytes / peerBytes;
}

/// Reading a colour page of 24 megapixels in tiles, with its colours in separate planes, and in strips stored turned a
/// quarter with its orientation saying so, against reading it in strips upright, which the engine's own reader does.
/// False where a layout is not the same picture.
bool reportTiffLayouts(const std::function<QString(const std::string&)>& path)
{
    cv::Mat picture;
    cv::resize(sim::renderPage(1).picture, picture, cv::Size(6000, 4000));
    const QImage page =
        QImage(picture.data, picture.cols, picture.rows, int(picture.step), QImage::Format_BGR888).copy();
    const QString strips = test::tiffOf(page, {24, COMPRESSION_ADOBE_DEFLATE}, path("strips.tif"));
    const struct {
        const char* name;
        test::TiffLayout layout;
    } layouts[] = {{"tiles", {24, COMPRESSION_ADOBE_DEFLATE, 256}},
                   {"planes", {24, COMPRESSION_ADOBE_DEFLATE, 0, true}},
                   {"turned", {24, COMPRESSION_ADOBE_DEFLATE, 0, false, ORIENTATION_LEFTBOT}}};
    const std::optional<lexio::PageImage> expected = lexio::PageImage::read(strips);
    for (const auto& [name, layout] : layouts) {
        const QString file =
            test::tiffOf(test::storedFor(page, layout.orientation), layout, path(std::string(name) + ".tif"));
        const std::optional<lexio::PageImage> read = lexio::PageImage::read(file);
        int same = 0;
        if (!expected || !read || pixEqual(read->pix(), expected->pix(), &same) != 0 || !same) {
            std::cerr << "ocr: a TIFF page in " << name << " is not the same picture as in strips\n";
            return false;
        }
        const bench::Turns turns = bench::inTurns(
            5, [&] { return bench::elapsedMs([&] { (void)lexio::PageImage::read(file); }); },
            [&] { return bench::elapsedMs([&] { (void)lexio::PageImage::read(strips); }); });
        bench::report("ocr.tiff_" + std::string(name) + "_read_ms", turns.measured);
        bench::report("ocr.tiff_" + std::string(name) + "_read_to_strips", turns.ratio);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const test::PrivateHome home;
    const QCoreApplication application(argc, argv);
    const test::TempDir folder;
    const auto path = [&](const std::string& name) { return QString::fromStdString(folder.file(name)); };

    QStringList pages;
    for (int number = 1; number <= kPageCount; ++number) {
        pages << path(std::to_string(number) + ".jpg");
        const std::vector<unsigned char> jpeg = sim::encodeJpeg(sim::renderPage(number).picture);
        test::makeFile(pages.last(), QByteArrayView(jpeg).toByteArray());
    }

    // One process for all pages, so that it loads its language only once.
    test::makeFile(path("pages.txt"), pages.join('\n').toUtf8());
    const double oneThreadMs = bench::elapsedMs([&] { test::outputOf("tesseract", {path("pages.txt"), "-"}); });
    const double oneThreadCpuMs = childrenCpuMs();

    const lexio::Job job{.filePaths = pages,
                         .savePath = path("book.pdf"),
                         .languages = {"eng"},
                         .storageFormat = int(OcrStorageFormat::Pdf)};
    const double serviceMs = bench::elapsedMs([&] { test::runInLexio(job); });
    const double serviceCpuMs = childrenCpuMs() - oneThreadCpuMs;
    if (const qsizetype written = test::outputOf("pdftotext", {job.savePath, "-"}).count('\f'); written != kPageCount) {
        std::cerr << "ocr: the searchable PDF has " << written << " pages of text for " << kPageCount << " pages\n";
        return 1;
    }

    bench::report("ocr.cores", QThread::idealThreadCount());
    bench::report("ocr.tesseract_24_pages_ms", oneThreadMs);
    bench::report("ocr.searchable_pdf_24_pages_ms", serviceMs);
    bench::report("ocr.time_ratio", serviceMs / oneThreadMs);
    bench::report("ocr.cpu_ratio", serviceCpuMs / oneThreadCpuMs);
    bench::report("ocr.service_peak_mb", double(usageOfEndedChildren().ru_maxrss) / 1024);
    const std::optional<double> sizeRatio = sizeToPeer(mixedPages(path), path);
    if (!sizeRatio)
        return 1;
    bench::report("ocr.pdf_size_to_ocrmypdf", *sizeRatio);
    return reportTiffLayouts(path) ? 0 : 1;
}
