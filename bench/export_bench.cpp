#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Export/SKPDFManager.h"
#include "app/Managers/Export/SKTIFF.h"
#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>

#include <filesystem>
#include <random>

using namespace skrim;

namespace {

constexpr int kPageCount = 300;
constexpr int kFewPages = 60;
constexpr int kWrappingRuns = 5;
const cv::Size kPageSize(1715, 2265);

/// A page of print with a sensor's noise.
cv::Mat makePage()
{
    cv::Mat page, noise(kPageSize, CV_8UC3);
    cv::resize(sim::renderPage(2).picture, page, kPageSize, 0, 0, cv::INTER_AREA);
    cv::randu(noise, 0, 8);
    return page - noise;
}

/// The processor time of all threads of this process, and of the children that it has waited for.
double processorMs()
{
    rusage own{}, children{};
    getrusage(RUSAGE_SELF, &own);
    getrusage(RUSAGE_CHILDREN, &children);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(own.ru_utime) + ms(own.ru_stime) + ms(children.ru_utime) + ms(children.ru_stime);
}

double processorMsOf(const std::function<void()>& work)
{
    const double before = processorMs();
    work();
    return processorMs() - before;
}

/// The quality in libjpeg's terms at which the export encodes its pages, those of its default level.
int exportJpegQuality()
{
    constexpr double kQualityAtLevel100 = 0.75;
    return libjpegQuality(PdfExportOptions().compressionLevel * kQualityAtLevel100 / 100);
}

/// The export's processor time over that of one decode and one encode of each of its pages on one thread, at the
/// export's quality: the least that an export which encodes every page anew can take. `pages` repeats each file
/// `times` times. The floor goes over the same pages as the export, and the two take turns, each round starting with
/// the other one, so that the figure is the median of ratios taken within a few seconds: what the machine's load, its
/// caches and its clock do over minutes moves both sides of each ratio alike.
void reportAgainstCodecFloor(const std::string& name, const QStringList& files, int times, const QString& pdf)
{
    constexpr int kRounds = 7;
    std::vector<QByteArray> contents;
    std::vector<std::span<const unsigned char>> floorPages;
    QStringList pages;
    for (const QString& file : files)
        contents.push_back(readFile(file).value_or(QByteArray()));
    for (size_t file = 0; file < contents.size(); ++file) {
        for (int time = 0; time < times; ++time) {
            floorPages.emplace_back(reinterpret_cast<const uchar*>(contents[file].data()),
                                    size_t(contents[file].size()));
            pages << files[qsizetype(file)];
        }
    }
    bench::CodecFloor floor(std::move(floorPages), exportJpegQuality());
    const auto exportPages = [&] {
        if (!SKPDFManager::createPDFWithImages(pages, pdf, {}).isComplete())
            std::exit(1);
    };
    exportPages();
    bench::report("export." + name + "cpu_to_codec_floor",
                  bench::inTurns(
                      kRounds, [&] { return processorMsOf(exportPages); }, [&] { return floor.cpuMs(); })
                      .ratio);
}

/// The photographs below the folder that SKRIM_SAMPLES names, if any.
QStringList samplePhotographs()
{
    QStringList photographs;
    const char* folder = std::getenv("SKRIM_SAMPLES");
    if (folder == nullptr)
        return photographs;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".jpg")
            photographs << QString::fromStdString(entry.path());
    photographs.sort();
    return photographs;
}

/// Pages as the page writer stores those that it encodes anew, exported at level 100, which asks for the same
/// quality: the PDF can hold them as they are. The same pages go through the program that only wraps JPEG files.
void reportAgainstWrapping(const test::TempDir& folder)
{
    QImage picture(kPageSize.width, kPageSize.height, QImage::Format_RGB32);
    cv::Mat bgra(kPageSize, CV_8UC4, picture.bits(), size_t(picture.bytesPerLine()));
    cv::cvtColor(makePage(), bgra, cv::COLOR_BGR2BGRA);
    const QString pagePath = QString::fromStdString(folder.file("stored.jpg"));
    if (!writeFile(pagePath, encodeJpeg(picture, 0.75), IfExists::Fail))
        std::exit(1);

    const QStringList pages(kPageCount, pagePath);
    const QString ours = QString::fromStdString(folder.file("ours.pdf"));
    const QString theirs = QString::fromStdString(folder.file("wrapped.pdf"));
    const auto exportPdf = [&] {
        if (!SKPDFManager::createPDFWithImages(pages, ours, {.compressionLevel = 100}).isComplete())
            std::exit(1);
    };
    const QString tiff = QString::fromStdString(folder.file("ours.tiff"));
    const auto exportTiff = [&] {
        const TiffExportOptions jpeg{.compressMode = TiffCompression::Jpeg};
        if (!SKTIFF::writeTIFFWithFileInputPaths(pages, tiff, jpeg).isComplete())
            std::exit(1);
    };
    const auto wrap = [&] {
        if (QProcess::execute("img2pdf", QStringList(pages) << "-o" << theirs) != 0)
            std::exit(1);
    };
    exportPdf();
    std::vector<double> ourMs, theirMs, ourOneCoreMs, theirOneCoreMs, tiffMs;
    for (int run = 0; run < kWrappingRuns; ++run) {
        ourMs.push_back(processorMsOf(exportPdf));
        theirMs.push_back(processorMsOf(wrap));
        tiffMs.push_back(processorMsOf(exportTiff));
        const bench::OneCore oneCore;
        ourOneCoreMs.push_back(processorMsOf(exportPdf));
        theirOneCoreMs.push_back(processorMsOf(wrap));
    }
    bench::report("export.own_jpeg_pdf_cpu_ms", bench::median(ourMs));
    bench::report("export.img2pdf_cpu_ms", bench::median(theirMs));
    bench::report("export.own_jpeg_cpu_to_img2pdf", bench::median(ourMs) / bench::median(theirMs));
    bench::report("export.own_jpeg_cpu_to_img2pdf_one_core",
                  bench::median(ourOneCoreMs) / bench::median(theirOneCoreMs));
    bench::report("export.own_jpeg_pdf_mb", double(QFileInfo(ours).size()) / (1 << 20));
    bench::report("export.img2pdf_mb", double(QFileInfo(theirs).size()) / (1 << 20));
    bench::report("export.own_jpeg_pdf_minus_img2pdf_kb",
                  double(QFileInfo(ours).size() - QFileInfo(theirs).size()) / 1024);

    // A TIFF of JPEG pages holds the pages' scans as its strips.
    bench::report("export.own_jpeg_tiff_cpu_to_img2pdf", bench::median(tiffMs) / bench::median(theirMs));
    bench::report("export.own_jpeg_tiff_mb", double(QFileInfo(tiff).size()) / (1 << 20));
    const QByteArray page = readFile(pagePath).value_or(QByteArray());
    const QByteArray scans = page.sliced(page.indexOf("\xFF\xDA"));
    bench::report("export.own_jpeg_tiff_kept_as_is",
                  double(readFile(tiff).value_or(QByteArray()).count(scans) == kPageCount));

    // As another program reads the document: 1 when the first page's picture is the page's file, byte for byte.
    const QString extracted = QString::fromStdString(folder.file("picture"));
    QProcess::execute("pdfimages", {"-f", "1", "-l", "1", "-j", ours, extracted});
    bench::report("export.own_jpeg_kept_as_is", double(readFile(extracted + "-000.jpg") == readFile(pagePath)));
}

/// The estimate that chooses between a classic TIFF and a BigTIFF over the size that each page takes in a file of its
/// own, smallest and largest, for each compression and colour: below 1 the estimate fell short, and a book near the
/// limit is written twice. The drawn pages are the bench's page stored in colour at 0.75, which a grey export draws
/// anew, the same as PNG, noise, which no encoder makes smaller, and the page made bilevel, as a grey JPEG and a PNG of
/// one bit a pixel; the samples are those that SKRIM_SAMPLES holds. For LZW, also what measuring a page gives over what
/// it took. `export_bench tiff-estimates` reports these alone.
void reportTiffEstimates(const test::TempDir& folder)
{
    QImage picture(kPageSize.width, kPageSize.height, QImage::Format_RGB32);
    cv::Mat bgra(kPageSize, CV_8UC4, picture.bits(), size_t(picture.bytesPerLine()));
    cv::cvtColor(makePage(), bgra, cv::COLOR_BGR2BGRA);
    QImage noise(1200, 1600, QImage::Format_RGB32);
    std::generate_n(noise.bits(), noise.sizeInBytes(), std::mt19937(1));
    const QString stored = QString::fromStdString(folder.file("estimate-page.jpg"));
    const QString png = QString::fromStdString(folder.file("estimate-page.png"));
    const QString noisy = QString::fromStdString(folder.file("estimate-noise.jpg"));
    // As the black-and-white colour mode stores a page, and as a bilevel scan comes from elsewhere.
    QImage bilevel = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < bilevel.height(); ++y) {
        uchar* row = bilevel.scanLine(y);
        std::transform(row, row + bilevel.width(), row, [](uchar grey) { return grey < 128 ? 0 : 255; });
    }
    const QString bilevelJpeg = QString::fromStdString(folder.file("estimate-bilevel.jpg"));
    const QString bilevelPng = QString::fromStdString(folder.file("estimate-bilevel.png"));
    if (!writeFile(stored, encodeJpeg(picture, 0.75), IfExists::Fail) || !picture.save(png, "png") ||
        !writeFile(noisy, encodeJpeg(noise, 0.75), IfExists::Fail) ||
        !writeFile(bilevelJpeg, encodeJpeg(bilevel), IfExists::Fail) ||
        !bilevel.convertToFormat(QImage::Format_Mono).save(bilevelPng, "png"))
        std::exit(1);

    QStringList samples;
    if (const char* samplesFolder = std::getenv("SKRIM_SAMPLES")) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(samplesFolder)) {
            if (const auto extension = entry.path().extension();
                extension == ".jpg" || extension == ".png" || extension == ".tif")
                samples << QString::fromStdString(entry.path());
        }
        samples.sort();
    }
    const QString tiff = QString::fromStdString(folder.file("estimate.tiff"));
    using enum TiffCompression;
    const struct {
        const char* name;
        TiffExportOptions options;
    } modes[] = {
        {"none", {.compressMode = None}},
        {"jpeg", {.compressMode = Jpeg}},
        {"jpeg_grey", {.colorMode = TiffColorMode::Grey, .compressMode = Jpeg}},
        {"lzw", {.compressMode = Lzw}},
        {"lzw_grey", {.colorMode = TiffColorMode::Grey, .compressMode = Lzw}},
        {"group4", {.compressMode = Group4}},
    };
    for (const auto& [name, options] : modes) {
        for (const auto& [set, pages] : {std::pair("drawn", QStringList{stored, png, noisy, bilevelJpeg, bilevelPng}),
                                         std::pair("samples", samples)}) {
            std::vector<double> ratios, measuredRatios;
            for (const QString& page : pages) {
                if (!SKTIFF::writeTIFFWithFileInputPaths({page}, tiff, options).isComplete())
                    continue;
                ratios.push_back(double(estimatedTiffPageBytes(page, options)) / double(QFileInfo(tiff).size()));
                if (options.compressMode == Lzw)
                    measuredRatios.push_back(double(measuredTiffPageBytes(page, options)) /
                                             double(QFileInfo(tiff).size()));
            }
            for (const auto& [kind, kindRatios] :
                 {std::pair("estimate", ratios), std::pair("measured", measuredRatios)}) {
                if (kindRatios.empty())
                    continue;
                const std::string figure =
                    std::string("export.tiff_") + name + "_" + set + "_" + kind + "_over_written_";
                bench::report(figure + "min", *std::ranges::min_element(kindRatios));
                bench::report(figure + "max", *std::ranges::max_element(kindRatios));
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const test::PrivateHome home;
    const QCoreApplication application(argc, argv);
    const test::TempDir folder;
    if (argc > 1 && std::string_view(argv[1]) == "tiff-estimates") {
        reportTiffEstimates(folder);
        return 0;
    }
    const QString page = QString::fromStdString(folder.file("page.jpg"));
    const QString pdf = QString::fromStdString(folder.file("book.pdf"));
    const std::vector<unsigned char> jpeg = sim::encodeJpeg(makePage());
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
    reportAgainstCodecFloor("pdf_", {page}, kFewPages, pdf);
    if (const QStringList photographs = samplePhotographs(); !photographs.isEmpty())
        reportAgainstCodecFloor("pdf_samples_", photographs, kFewPages / int(photographs.size()) + 1, pdf);
    reportAgainstWrapping(folder);
    reportTiffEstimates(folder);
}
