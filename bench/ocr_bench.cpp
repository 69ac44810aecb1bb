#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "tests/support/Sandbox.h"
#include "tests/text_recognition_service/RecognitionSupport.h"

#include <QCoreApplication>
#include <QThread>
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
    return 0;
}
