#include "app/Common/RastraClient/RastraClient.h"
#include "bench/support/Bench.h"
#include "tests/app/Scanner/BatchProcess/BatchFixture.h"
#include "tests/support/Sandbox.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace skrim::test {
namespace {

constexpr int kPageCount = 200;
constexpr int kFewPages = 50;
constexpr int kTickMs = 5;

/// Runs a sheet over all pages in the real window, and watches the event loop and the memory meanwhile.
void measure(BatchApp& app, const std::string& name, const QString& button, double floorMs)
{
    app.openSheet(button);
    const QLabel* progress = waitForShown<QLabel>("progressPage");
    QSet<QString> progressTexts;
    double longestStallMs = 0, fewMb = 0, allMb = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStallMs = std::max(longestStallMs, double(sinceTick.restart()));
        progressTexts << progress->text();
        allMb = std::max(allMb, bench::residentMb());
        if (progress->text().section(u'/', 0, 0).toInt() <= kFewPages)
            fewMb = allMb;
    });
    click("confirm");
    sinceTick.start();
    ticker.start(kTickMs);
    const double totalMs = bench::elapsedMs([] {
        EXPECT_TRUE(waitUntil([] { return findShown<SKHandleCompleteViewController>(); }, std::chrono::minutes(10)));
    });
    ticker.stop();
    app.finish();

    const std::string prefix = "batch." + name;
    bench::report(prefix + "_page_to_floor_ratio", totalMs / kPageCount / floorMs);
    bench::report(prefix + "_progress_steps_seen", double(progressTexts.size()));
    bench::report(prefix + "_longest_stall_ms", longestStallMs);
    bench::report(prefix + "_50_pages_peak_mb", fewMb);
    bench::report(prefix + "_200_pages_peak_mb", allMb);
}

void measureAll()
{
    BatchApp app(QList<QImage>(kPageCount, drawPage(1, {1715, 2265})));
    const QByteArray jpeg = fileBytes(app.list().at(0)->filePath);
    const double floorMs = bench::floorMs({reinterpret_cast<const unsigned char*>(jpeg.data()), size_t(jpeg.size())});
    measure(app, "rotate", "batchRotateButton", floorMs);
    measure(app, "watermark", "watermarkButton", floorMs);
    bench::report("batch.service_peak_mb", bench::peakResidentMb(RastraClient::serviceClient().manager().pid()));
}

} // namespace
} // namespace skrim::test

int main(int argc, char** argv)
{
    const skrim::test::PrivateHome home;
    const skrim::test::VirtualDisplay display;
    const QApplication application(argc, argv);
    skrim::test::measureAll();
}
