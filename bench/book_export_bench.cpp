// How an export's time and memory grow with the book: a PDF, a TIFF in JPEG and one in Group 4 of 50, 200 and 600
// pages, each in a process of its own, and with SKRIM_BENCH_RECOGNITION set a searchable PDF and a plain text too (some
// two minutes each for 600 pages). The pages are a few printed pages as the page writer stores them, each under a name
// of its own. Reports each export's milliseconds a page and the peak memory of the process that wrote it: this one for
// the writers, the recognition service for the others.
//
// One export alone, to try it against a full disk, a folder moved away or a cancel:
//   book_export_bench pdf|pdf-pages|tiff|tiff-lzw|tiff-g4|searchable|text PAGES FOLDER [OUTPUT]
// makes the pages in FOLDER, where missing, and writes the document there or into the folder OUTPUT. With
// BOOK_CANCEL_MS set, a recognition job is cancelled that long after it was sent. A PDF or TIFF also tells when its
// progress first moved and the longest time that it stood still, the end included (`first_told_ms`,
// `longest_still_ms`): the work done before the first page is told shows there.

#include "app/Managers/Export/SKPDFManager.h"
#include "app/Managers/Export/SKTIFF.h"
#include "bench/support/Bench.h"
#include "platform/Channel.h"
#include "platform/Installation.h"
#include "platform/ServiceProcess.h"
#include "protocol/LexioProtocol.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

using namespace skrim;

namespace {

constexpr int kDistinctPages = 12;
constexpr int kMostPages = 600;

/// Smaller for recognition, which takes some 200 ms a page even so.
cv::Size pageSize(bool isRecognised)
{
    return isRecognised ? cv::Size(1240, 1754) : cv::Size(1715, 2265);
}

QStringList makeBook(const QString& folder, int count, const cv::Size& size)
{
    QDir().mkpath(folder);
    QStringList pages;
    for (int number = 0; number < count; ++number) {
        const QString path = folder + QString("/page%1.jpg").arg(number + 1, 5, 10, QChar('0'));
        const QString source = folder + QString("/source%1.jpg").arg(number % kDistinctPages);
        if (!QFile::exists(source)) {
            cv::Mat page;
            cv::resize(sim::renderPage(number % kDistinctPages + 1).picture, page, size, 0, 0, cv::INTER_AREA);
            const std::vector<unsigned char> jpeg = sim::encodeJpeg(page, 75);
            QFile file(source);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(reinterpret_cast<const char*>(jpeg.data()), qint64(jpeg.size())) != qint64(jpeg.size()))
                std::exit(2);
        }
        if (!QFile::exists(path) && ::link(qPrintable(source), qPrintable(path)) != 0)
            std::exit(2);
        pages << path;
    }
    return pages;
}

bool recognise(const QStringList& pages, const QString& savePath, OcrStorageFormat format)
{
    std::atomic<bool> ended = false, done = false, failed = false;
    ServiceProcess service(programPath(lexio::kProgramName), {}, {lexio::kEnvironment});
    Channel& channel = service.channel();
    channel.handle(lexio::SKOCRProtocol::kShowMessage, [&](lexio::Code code, const QString& message) {
        if (code == lexio::Code::StepFailed || code == lexio::Code::Ended || code == lexio::Code::Cancelled)
            std::fprintf(stderr, "%d %s\n", int(code), qPrintable(message));
        if (code == lexio::Code::StepFailed)
            failed = true;
        if (code == lexio::Code::Ended || code == lexio::Code::Cancelled) {
            done = code == lexio::Code::Ended;
            ended = true;
            channel.close();
        }
    });
    channel.start();
    channel.send(
        lexio::LexioProtocol::kAddTaskWithFilePaths,
        lexio::Job{.filePaths = pages, .savePath = savePath, .languages = {"eng"}, .storageFormat = int(format)});
    const char* cancelAfter = std::getenv("BOOK_CANCEL_MS");
    QElapsedTimer sent;
    sent.start();
    bool cancelled = false;
    while (!ended && channel.isOpen()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (cancelAfter != nullptr && !cancelled && sent.elapsed() >= std::atoi(cancelAfter)) {
            channel.send(lexio::LexioProtocol::kCancelCurrentOCR);
            cancelled = true;
        }
    }
    channel.close();
    channel.waitUntilClosed();
    return done && !failed;
}

bool report(const ExportResult& result)
{
    for (const QString& failure : result.failures)
        std::fprintf(stderr, "failed: %s\n", qPrintable(failure));
    if (!result.unreadablePages.isEmpty())
        std::fprintf(stderr, "unreadable: %s\n", qPrintable(result.unreadablePages.join(u' ')));
    std::printf("written=%lld\n", qlonglong(result.writtenPages));
    return result.isComplete();
}

/// The pages of a document as a reader of our peers' counts them, poppler's for a PDF and libtiff's tools for a TIFF;
/// -1 where it cannot read the document.
int pagesReadBack(const QString& document)
{
    const bool isPdf = document.endsWith(".pdf");
    QProcess reader;
    reader.start(isPdf ? "pdfinfo" : "tiffinfo", {document});
    if (!reader.waitForFinished(-1) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return -1;
    const QString said = QString::fromUtf8(reader.readAllStandardOutput());
    if (!isPdf)
        return int(said.count("TIFF Directory at offset"));
    static const QRegularExpression pages(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = pages.match(said);
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

/// Runs one export in a process of its own and reports its figures. Answers its peak memory in MB.
double measure(const QString& kind, int pages, const QString& folder)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {kind, QString::number(pages), folder});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        std::exit(1);
    static const QRegularExpression figures(R"(ms_per_page=([0-9.]+) peak_mb=([0-9]+) children_peak_mb=([0-9]+))");
    const QRegularExpressionMatch found = figures.match(QString::fromUtf8(child.readAllStandardOutput()));
    if (!found.hasMatch())
        std::exit(1);
    const bool isRecognised = kind == "searchable" || kind == "text";
    const std::string name = "book_export." + kind.toStdString() + "_" + std::to_string(pages) + "_pages";
    const double peakMb = found.captured(isRecognised ? 3 : 2).toDouble();
    bench::report(name + "_ms_per_page", found.captured(1).toDouble());
    bench::report(name + "_peak_mb", peakMb);
    return peakMb;
}

int exportOnce(const QString& kind, int count, const QString& folder, const QString& output)
{
    const QStringList pages = makeBook(folder, count, pageSize(kind == "searchable" || kind == "text"));
    QElapsedTimer timer;
    timer.start();
    bool whole = false;
    qint64 firstToldMs = -1, lastToldMs = 0, longestStillMs = 0;
    const ExportProgress told = [&](qsizetype) {
        const qint64 now = timer.elapsed();
        if (firstToldMs < 0)
            firstToldMs = now;
        longestStillMs = std::max(longestStillMs, now - lastToldMs);
        lastToldMs = now;
    };
    if (kind == "pdf")
        whole = report(SKPDFManager::createPDFWithImages(pages, output + "/book.pdf", {}, told));
    else if (kind == "pdf-pages")
        whole =
            report(SKPDFManager::createPDFWithImages(pages, output, {.outputMethod = OutputMethod::FilePerPage}, told));
    else if (kind == "tiff" || kind == "tiff-lzw" || kind == "tiff-g4")
        whole =
            report(SKTIFF::writeTIFFWithFileInputPaths(pages, output + "/book.tiff",
                                                       {.compressMode = kind == "tiff"       ? TiffCompression::Jpeg
                                                                        : kind == "tiff-lzw" ? TiffCompression::Lzw
                                                                                             : TiffCompression::Group4},
                                                       told));
    else if (kind == "searchable")
        whole = recognise(pages, output + "/book-searchable.pdf", OcrStorageFormat::Pdf);
    else if (kind == "text")
        whole = recognise(pages, output + "/book.txt", OcrStorageFormat::Text);
    const qint64 ms = timer.elapsed();
    longestStillMs = std::max(longestStillMs, ms - lastToldMs);
    // This process's own high-water mark, which its start anew leaves behind, unlike what the system counts for it:
    // that holds the parent's memory that came with the fork.
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    // Read back only now, as the reader's process would count among the children.
    const QString document = kind == "pdf"             ? output + "/book.pdf"
                             : kind.startsWith("tiff") ? output + "/book.tiff"
                             : kind == "searchable"    ? output + "/book-searchable.pdf"
                                                       : QString();
    if (whole && !document.isEmpty()) {
        if (const int readBack = pagesReadBack(document); readBack != count) {
            std::fprintf(stderr, "%s: %d pages read back, %d exported\n", qPrintable(document), readBack, count);
            whole = false;
        }
    }
    std::printf("%s pages=%d whole=%d ms=%lld ms_per_page=%.1f peak_mb=%.0f children_peak_mb=%.0f first_told_ms=%lld "
                "longest_still_ms=%lld\n",
                qPrintable(kind), count, int(whole), ms, double(ms) / count, bench::peakResidentMb(),
                double(children.ru_maxrss) / 1024, firstToldMs, longestStillMs);
    return whole ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 4 || argc == 5)
        return exportOnce(argv[1], std::atoi(argv[2]), argv[3], argc == 5 ? QString(argv[4]) : QString(argv[3]));
    if (argc != 1)
        return 2;
    const test::TempDir folder;
    const QString book = QString::fromStdString(folder.file("book"));
    QStringList kinds{"pdf", "tiff", "tiff-g4"};
    if (std::getenv("SKRIM_BENCH_RECOGNITION") != nullptr)
        kinds << "searchable"
              << "text";
    for (const QString& kind : kinds) {
        const bool isRecognised = kind == "searchable" || kind == "text";
        const QString pages = book + (isRecognised ? "-recognised" : "");
        // Made here, so that their making is not measured.
        std::ignore = makeBook(pages, kMostPages, pageSize(isRecognised));
        const double fewPagesPeakMb = measure(kind, 50, pages);
        std::ignore = measure(kind, 200, pages);
        // Twelve times the pages in the same run: a book's length must not show in the memory it takes.
        bench::report("book_export." + kind.toStdString() + "_peak_mb_600_over_50_pages",
                      measure(kind, kMostPages, pages) / fewPagesPeakMb);
    }
    return 0;
}
