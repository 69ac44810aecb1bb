#pragma once

#include "app/AppDelegate/Termination.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "tests/support/RunningApplication.h"
#include "tests/support/Simulator.h"

#include <opencv2/core.hpp>

#include <optional>

namespace skrim {
class SKWarningViewController;
}

namespace skrim::test {

/// The notices that are open now.
QList<SKWarningViewController*> shownWarnings();

/// Reads the number of the one sheet that lies on a part of a white page; 0 where none can be read, as on a blank part.
int numberOfSheetIn(const cv::Mat& part);

struct ScanningOptions {
    SimulatorOptions scanner = {.scene = "sheet"};
    SKImageProcessingMethod method = SKImageProcessingMethod::FlatSinglePage;
    int resolution = 2592 * 1944;
    ApplicationOptions application = {};
    /// Text recognition as the quit sees it; that of the product where empty.
    std::optional<BackgroundRecognition> recognition;
};

/// The real application, helper and services on the simulated scanner, with the scanning screen ready to capture.
class ScanningApp {
    /// Goes last, after the scanner: waits until the application has seen it leave. The device session lives as long
    /// as the process, and where it watches USB itself it hears of a removal only through the main thread; unheard, the
    /// next test's application would take this scanner for its own until then.
    struct ScannerGone {
        ScannerGone() = default;
        ScannerGone(const ScannerGone&) = delete;
        ScannerGone& operator=(const ScannerGone&) = delete;
        ~ScannerGone();
    } scannerGone_;

public:
    explicit ScanningApp(const ScanningOptions& options = {});

    void waitUntilReady();
    /// Clicks the button and waits for the pages.
    void scan();
    /// Waits until the visit has counted so many captures and finished them.
    void waitForCaptures(int count);
    /// Turns the page, or slides the next sheet in, and waits until the preview has seen it come to rest.
    void turn();
    void waitForFrames(int count);
    /// Waits until the preview has drawn a frame that differs from the one before it, as one of a turn does.
    void waitForMotion(int frames = 1);
    /// Waits until the preview has drawn so many frames in a row that do not differ from the one before them.
    void waitForStillFrames(int count);
    void waitForOutlines(int count);
    void choose(SKImageProcessingMethod method);
    void back();

    const ImageModels& entries() const { return SKFileManager::sharedFileManager().imageList().entries(); }
    cv::Mat page(qsizetype row) const;
    /// As printed on the listed pages; 0 where none can be read.
    QList<int> pageNumbers() const;
    QString fileNames() const;
    QString counters() const;

    Simulator scanner;
    RunningApplication running;
    SKApplication& settings = SKApplication::sharedApplication();

private:
    /// Closes the warning that automatic capture may miss a turn, as a user would. It tells of a computer too busy
    /// to look at every frame, as a checked build among other tests can be; a missed turn still fails the test.
    QObject busyWarnings_;
};

} // namespace skrim::test
