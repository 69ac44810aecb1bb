#include "app/Managers/Export/SKPDFManager.h"
#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <opencv2/imgproc.hpp>

using namespace skrim;

namespace {

constexpr int kPageCount = 300;
constexpr int kFewPages = 60;
const cv::Size kPageSize(1715, 2265);

/// A page of print with a sensor's noise.
std::vector<unsigned char> makePageJpeg()
{
    cv::Mat page, noise(kPageSize, CV_8UC3);
    cv::resize(sim::renderPage(2).picture, page, kPageSize, 0, 0, cv::INTER_AREA);
    cv::randu(noise, 0, 8);
    return sim::encodeJpeg(page - noise);
}

} // namespace

int main(int argc, char** argv)
{
    const test::PrivateHome home;
    const QCoreApplication application(argc, argv);
    const test::TempDir folder;
    const QString page = QString::fromStdString(folder.file("page.jpg"));
    const QString pdf = QString::fromStdString(folder.file("book.pdf"));
    const std::vector<unsigned char> jpeg = makePageJpeg();
    if (!writeFile(page, QByteArrayView(jpeg), IfExists::Fail))
        return 1;

    const auto exportPages = [&](int count) {
        if (!SKPDFManager::createPDFWithImages(QStringList(count, page), pdf, {}).isComplete())
            std::exit(1);
    };

    // Twice, because the allocator reaches its working size only in a second run.
    exportPages(kFewPages);
    exportPages(kFewPages);
    const double peakOfFewMb = bench::peakResidentMb();
    const std::clock_t cpuBefore = std::clock();
    const double exportMs = bench::elapsedMs([&] { exportPages(kPageCount); });
    const double cpuMs = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double peakMb = bench::peakResidentMb();

    bench::report("export.pdf_300_pages_ms", exportMs);
    bench::report("export.pdf_to_one_thread_ratio", exportMs / (kPageCount * bench::floorMs(jpeg)));
    bench::report("export.pdf_cores_used", cpuMs / exportMs);
    bench::report("export.pdf_file_mb", double(QFileInfo(pdf).size()) / (1 << 20));
    bench::report("export.pdf_60_pages_peak_mb", peakOfFewMb);
    bench::report("export.pdf_300_pages_peak_mb", peakMb);
}
