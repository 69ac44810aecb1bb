// How long the main thread is held while a list of 2000 pages is opened, scrolled and selected, and the memory.

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "bench/support/Bench.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/support/Sandbox.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QScrollBar>

#include <ctime>
#include <thread>

namespace skrim::bench {
namespace {

using namespace test;

constexpr int kPageCount = 2000;
constexpr QSize kPageSize(2480, 3508);
constexpr QSize kLargestPageSize(6000, 8000);
constexpr int kLargestPageCount = 3;
constexpr int kFrameMs = 16;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// The longest turn of the event loop. The wall time also counts what other programs take from a busy machine.
class LongestHold {
public:
    explicit LongestHold(std::string name) : name_(std::move(name)) {}
    ~LongestHold()
    {
        report("filelist." + name_ + "_hold_ms", wallMs_);
        report("filelist." + name_ + "_hold_cpu_ms", cpuMs_);
    }

    /// Does something as an event would, then lets a frame's time pass.
    void act(const std::function<void()>& action)
    {
        measure(action);
        until([end = QDeadlineTimer(kFrameMs)] { return end.hasExpired(); });
    }

    void until(const std::function<bool()>& condition)
    {
        while (!condition()) {
            measure([] { QCoreApplication::processEvents(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    void measure(const std::function<void()>& work)
    {
        const double cpuBefore = threadCpuMs();
        wallMs_ = std::max(wallMs_, elapsedMs(work));
        cpuMs_ = std::max(cpuMs_, threadCpuMs() - cpuBefore);
    }

    std::string name_;
    double wallMs_ = 0;
    double cpuMs_ = 0;
};

/// The last few pages have 48 megapixels.
QString makeBook()
{
    const QString page = userDirectory() + "/page.jpg", largest = userDirectory() + "/largest.jpg";
    makeFile(page, encodeJpeg(drawPage(1, kPageSize)));
    makeFile(largest, encodeJpeg(drawPage(2, kLargestPageSize)));
    QString folder = userDirectory() + "/book";
    QDir().mkpath(folder);
    for (int number = 1; number <= kPageCount; ++number) {
        const QString& source = number > kPageCount - kLargestPageCount ? largest : page;
        std::filesystem::create_hard_link(source.toStdString(),
                                          (folder + QString("/image%1.jpg").arg(number)).toStdString());
    }
    return folder;
}

void press(const char* objectName)
{
    findShown<QAbstractButton>(objectName)->click();
}

void open(FileListApp& app, const QString& folder)
{
    press("previewTypeButton");
    press("inputFileButton");
    chooseInOpenPanel({folder});
    LongestHold hold("open");
    hold.until([&] { return !app.preview().image().isNull(); });
    hold.act([&] { app.screen().pageReload(); });
}

void scroll()
{
    QScrollBar* bar = findShown<FileListView>()->verticalScrollBar();
    LongestHold hold("scroll");
    for (const int stepPx : {90, bar->maximum() / 150}) {
        for (int step = 0; step < 150; ++step)
            hold.act([&] { bar->setValue(bar->value() + stepPx); });
    }
}

void select(FileListApp& app)
{
    LongestHold hold("select");
    for (int row = 0; row < kPageCount; row += 97)
        hold.act([&] { app.clickRow(row); });
    hold.act([&] { app.clickRow(3, Qt::ShiftModifier); });
    hold.act([&] { app.clickRow(1000, Qt::ControlModifier); });
    for (const char* button : {"allSelectButton", "leftPageButton", "listTypeButton", "previewTypeButton"})
        hold.act([&] { press(button); });
}

void previewLargestPages(FileListApp& app)
{
    LongestHold hold("largest_page");
    for (int row = kPageCount - kLargestPageCount; row < kPageCount; ++row) {
        hold.act([&] { app.clickRow(row); });
        hold.until([&] { return !app.preview().isLoading(); });
        hold.act([&] { app.preview().updatePreviewMode(PreviewMode::OneToOne); });
    }
}

} // namespace
} // namespace skrim::bench

int main(int argc, char** argv)
{
    using namespace skrim::bench;
    const PrivateHome home;
    const VirtualDisplay display;
    const QApplication application(argc, argv);

    FileListApp app({.windowSize = {1920, 1080}});
    open(app, makeBook());
    scroll();
    select(app);
    previewLargestPages(app);
    report("filelist.peak_memory_mb", peakResidentMb());
}
