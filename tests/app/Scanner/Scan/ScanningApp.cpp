#include "tests/app/Scanner/Scan/ScanningApp.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Scanner/Scan/Capture/ScanVisit.h"
#include "platform/FormatText.h"
#include "simulator/scene/Pages.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace skrim::test {
namespace {

void require(const std::function<bool()>& condition, const char* what)
{
    if (!waitUntil(condition))
        throw std::runtime_error(std::string("waited in vain for ") + what);
}

QList<int> numbersIn(const QString& text)
{
    QList<int> numbers;
    for (const QString& digits : text.split(QRegularExpression(R"(\D+)"), Qt::SkipEmptyParts))
        numbers << digits.toInt();
    return numbers;
}

} // namespace

int numberOfSheetIn(const cv::Mat& part)
{
    cv::Mat grey;
    cv::cvtColor(part, grey, cv::COLOR_BGR2GRAY);
    const cv::Rect printed = cv::boundingRect(grey < 245);
    return printed.empty() ? 0 : sim::readPageNumber(part(printed)).value_or(0);
}

QList<SKWarningViewController*> shownWarnings()
{
    QSet<SKWarningViewController*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (auto* warning : window->findChildren<SKWarningViewController*>()) {
            if (warning->isVisible())
                shown << warning;
        }
    }
    return shown.values();
}

ScanningApp::ScannerGone::~ScannerGone()
{
    EXPECT_TRUE(waitUntil([] { return !SKUVCManager::sharedUVCManager().isReachability(); }))
        << "the application still takes the scanner of this test for plugged in";
}

ScanningApp::ScanningApp(const ScanningOptions& options)
    : scanner(options.scanner), running(
                                    [&options] {
                                        Features features = productFeatures();
                                        if (options.recognition)
                                            features.recognition = *options.recognition;
                                        return features;
                                    }(),
                                    options.application)
{
    QObject::connect(
        &SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanFellBehind, &busyWarnings_,
        [](const QString& message) {
            // A click handles events, and so may delete windows that were found before it: another warning among them.
            QList<QPointer<SKWarningViewController>> shown;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                for (auto* warning : window->findChildren<SKWarningViewController*>()) {
                    if (warning->isVisible() && warning->message() == message)
                        shown << warning;
                }
            }
            for (const QPointer<SKWarningViewController>& warning : shown) {
                if (warning && warning->isVisible()) {
                    qWarning("Closed the warning that the computer is too busy to follow every frame");
                    click(warning->findChild<QWidget*>("confirm"));
                }
            }
        },
        Qt::QueuedConnection);
    running.waitForScanner();
    settings.setResolution(options.resolution);
    settings.setImageProcessingMethod(options.method);
    running.enter(Screen::FileList);
    if (options.application.continuesLastRun && SKFileManager::sharedFileManager().hasPendingTasks())
        click("confirm"); // Restores the list.
    click("scanButton");
    waitUntilReady();
}

void ScanningApp::waitUntilReady()
{
    running.waitForScreen(Screen::Scanner);
    require(
        [] {
            const QWidget* button = findShown("scanButton");
            return button && button->isEnabled();
        },
        "the capture controls");
}

void ScanningApp::scan()
{
    waitUntilReady();
    const int before = numbersIn(counters()).front();
    click("scanButton");
    waitForCaptures(before + 1);
    waitUntilReady();
}

void ScanningApp::waitForCaptures(int count)
{
    const bool done = waitUntil([&] {
        const QList<int> counts = numbersIn(counters());
        return counts[0] >= count && counts[0] == counts[1] && SKFileManager::sharedFileManager().isIdle();
    });
    // A turn that was never seen and a page that is still on its way fail alike; the counters tell them apart.
    if (!done)
        throw std::runtime_error(
            formatText("waited in vain for %d pages: the counters say \"%@\"", count, counters()).toStdString());
}

void ScanningApp::turn()
{
    constexpr int kFramesOfATurn = 30;
    scanner.run("turn");
    waitForFrames(kFramesOfATurn);
}

void ScanningApp::waitForFrames(int count)
{
    const QSignalSpy drawn(waitForShown<SKOpenGLView>(), &SKOpenGLView::frameDrawn);
    require([&] { return drawn.size() >= count; }, "frames");
}

namespace {

/// Counts the frames drawn from now on that move or stand still, as the preview shows them.
class MotionWatch {
public:
    MotionWatch()
    {
        QObject::connect(waitForShown<SKOpenGLView>(), &SKOpenGLView::frameDrawn, &context_, [this] {
            const QImage shown = findShown<SKOpenGLView>()->shownFrame().image();
            if (shown.isNull())
                return;
            const QImage small = shown.scaled(160, 120).convertToFormat(QImage::Format_Grayscale8);
            if (!last_.isNull()) {
                // Differences beyond the noise of a frame, in a share of the picture that a moving leaf exceeds.
                int changed = 0;
                for (int y = 0; y < small.height(); ++y) {
                    const uchar* now = small.constScanLine(y);
                    const uchar* before = last_.constScanLine(y);
                    for (int x = 0; x < small.width(); ++x)
                        changed += std::abs(now[x] - before[x]) > 30;
                }
                const bool moves = changed > small.width() * small.height() / 100;
                ++(moves ? moving : still);
                stillInARow = moves ? 0 : stillInARow + 1;
            }
            last_ = small;
        });
    }

    int moving = 0;
    int still = 0;
    int stillInARow = 0;

private:
    QObject context_;
    QImage last_;
};

} // namespace

void ScanningApp::waitForMotion(int frames)
{
    const MotionWatch watch;
    require([&] { return watch.moving >= frames; }, "moving frames");
}

void ScanningApp::waitForStillFrames(int count)
{
    const MotionWatch watch;
    require([&] { return watch.stillInARow >= count; }, "still frames");
}

void ScanningApp::waitForOutlines(int count)
{
    require(
        [&] {
            const SKOpenGLView* view = findShown<SKOpenGLView>();
            return view && view->getPageRectPoints(1).size() == count;
        },
        "the outlines");
}

void ScanningApp::choose(SKImageProcessingMethod method)
{
    click("method" + QString::number(int(method)));
}

void ScanningApp::back()
{
    click("backButton");
    running.waitForScreen(Screen::FileList);
}

cv::Mat ScanningApp::page(qsizetype row) const
{
    return cv::imread(entries().at(row)->filePath.toStdString());
}

QList<int> ScanningApp::pageNumbers() const
{
    QList<int> numbers;
    for (qsizetype row = 0; row < entries().size(); ++row) {
        const cv::Mat picture = page(row);
        numbers << (picture.empty() ? 0 : sim::readPageNumber(picture).value_or(0));
    }
    return numbers;
}

QString ScanningApp::fileNames() const
{
    return QDir(SKFileManager::sharedFileManager().targetFolder().current()).entryList(QDir::Files).join(u' ');
}

QString ScanningApp::counters() const
{
    return waitForShown<QLabel>("counters")->text();
}

} // namespace skrim::test
