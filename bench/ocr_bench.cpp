#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "tests/support/Sandbox.h"
#include "tests/text_recognition_service/RecognitionSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>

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
/// two-level mode or a sheet scanner keeps them.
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

/// The searchable PDF of those pages against the peer's with the same language, both plain PDF.
double sizeToPeer(const QStringList& pages, const std::function<QString(const std::string&)>& path)
{
    const lexio::Job job{.filePaths = pages,
                         .savePath = path("mixed.pdf"),
                         .languages = {"eng"},
                         .storageFormat = int(OcrStorageFormat::Pdf)};
    test::runInLexio(job);
    test::outputOf("img2pdf", QStringList(pages) << "-o" << path("peer-input.pdf"));
    test::outputOf("ocrmypdf",
                   {"--quiet", "-l", "eng", "--output-type", "pdf", path("peer-input.pdf"), path("peer.pdf")});
    const double ownBytes = double(QFileInfo(job.savePath).size());
    const double peerBytes = double(QFileInfo(path("peer.pdf")).size());
    bench::report("ocr.pdf_mixed_mb", ownBytes / (1 << 20));
    bench::report("ocr.ocrmypdf_mixed_mb", peerBytes / (1 << 20));
    return ownBytes / peerBytes;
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
    if (test::outputOf("pdftotext", {job.savePath, "-"}).count('\f') != kPageCount)
        return 1;

    bench::report("ocr.cores", QThread::idealThreadCount());
    bench::report("ocr.tesseract_24_pages_ms", oneThreadMs);
    bench::report("ocr.searchable_pdf_24_pages_ms", serviceMs);
    bench::report("ocr.time_ratio", serviceMs / oneThreadMs);
    bench::report("ocr.cpu_ratio", serviceCpuMs / oneThreadCpuMs);
    bench::report("ocr.service_peak_mb", double(usageOfEndedChildren().ru_maxrss) / 1024);
    bench::report("ocr.pdf_size_to_ocrmypdf", sizeToPeer(mixedPages(path), path));
    return 0;
}
