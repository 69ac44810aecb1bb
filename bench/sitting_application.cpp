#include "bench/sitting_application.h"

#include "bench/soak_application.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Export/SKTIFF.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Managers/Recognition/RecognitionQueue.h"
#include "app/Scanner/Scan/Sheets/SKSelectSavePageViewController.h"
#include "platform/Log.h"
#include "platform/ServiceProcess.h"
#include "simulator/scene/Pages.h"
#include "tests/app/Managers/FileManager/PowerCut.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/support/RunningApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <dlfcn.h>
#include <execinfo.h>
#include <map>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <utility>

// The sitting's application: it runs in a child process of the sitting, so that it can be killed like any program. It
// does what it is ordered through its screens, as a user would, and answers with the page numbers printed on what it
// lists.
using namespace std::chrono_literals;

namespace skrim::sitting {
namespace {

using soak::numbersIn;
using soak::say;

constexpr char kFirstRun[] = "--sitting";
constexpr char kAcceptingRun[] = "--sitting-again";
constexpr char kDecliningRun[] = "--sitting-decline";
constexpr auto kLongestCapture = 90s;
/// How a capture is asked for.
enum class Shot { TurnAndClick, Click, Turn };
/// A turn that no capture follows for this long was missed.
constexpr auto kLongestTurn = 30s;

SKFileManager& store()
{
    return SKFileManager::sharedFileManager();
}

void require(const std::function<bool()>& condition, const char* what, std::chrono::milliseconds wait = 30s)
{
    if (!test::waitUntil(condition, wait))
        throw std::runtime_error(std::string("waited in vain for ") + what);
}

QString stateFolder()
{
    return qEnvironmentVariable("XDG_STATE_HOME") + "/com.skrim.scanner";
}

QString imageFolder()
{
    return QDir::home().filePath("SkrimImages");
}

QString shadowFolder()
{
    return QDir::home().filePath(".power-cut");
}

/// With SKRIM_SITTING_STALL_TRACE naming a file, the main thread's stacks while it stalls: a watcher samples them every
/// 5 ms once the timer is 40 ms late, and a stall of 100 ms or more appends its samples to the file, each frame as the
/// program or library and the offset in it, for `addr2line`. Of a long stall, its first and its last second.
class StallTrace {
public:
    StallTrace() : path_(qEnvironmentVariable("SKRIM_SITTING_STALL_TRACE"))
    {
        if (path_.isEmpty())
            return;
        instance_ = this;
        mainThread_ = pthread_self();
        void* warm[4];
        backtrace(warm, 4); // Loads the unwinder now rather than in the handler.
        struct sigaction action {};
        action.sa_handler = &StallTrace::sample;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGRTMIN + 3, &action, nullptr);
        watcher_ = std::thread([this] { watch(); });
    }
    ~StallTrace()
    {
        if (!watcher_.joinable())
            return;
        stopping_ = true;
        watcher_.join();
    }

    /// While the driver reads the numbers on the pages, nothing is sampled.
    void pause() { paused_ = true; }
    void resume()
    {
        samples_ = 0;
        lastTickNs_ = nowNs();
        paused_ = false;
    }

    /// From the main thread, at each tick: a stall that just ended is written.
    void ticked(qint64 gapMs, const QString& order)
    {
        if (path_.isEmpty())
            return;
        const int count = samples_.load();
        const int taken = std::min(count, kSamples);
        // Nothing is sampled while the samples are written.
        paused_ = true;
        if (gapMs >= 100 && taken > 0) {
            QFile file(path_);
            if (file.open(QIODevice::Append)) {
                QTextStream out(&file);
                out << "stall " << gapMs << " ms in " << order << ", " << taken << " samples of " << count << "\n";
                for (int taking = 0; taking < taken; ++taking) {
                    // The first ones, then the ring of the last ones from its oldest on.
                    const int sample = taking < kFirst || count <= kSamples
                                           ? taking
                                           : kFirst + (count - kSamples + taking - kFirst) % (kSamples - kFirst);
                    out << " sample";
                    for (int frame = 0; frame < depths_[sample]; ++frame) {
                        Dl_info info{};
                        void* address = stacks_[sample][frame];
                        if (dladdr(address, &info) && info.dli_fname)
                            out << ' ' << info.dli_fname << '+' << Qt::hex
                                << quintptr(address) - quintptr(info.dli_fbase) - (frame > 0 ? 1 : 0) << Qt::dec;
                    }
                    out << '\n';
                }
            }
        }
        resume();
    }

private:
    /// The first `kFirst` samples of a stall are kept, and the last of the others in a ring.
    static constexpr int kSamples = 400, kFirst = 200, kFrames = 64;

    static qint64 nowNs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

    void watch()
    {
        while (!stopping_) {
            std::this_thread::sleep_for(5ms);
            if (!paused_ && nowNs() - lastTickNs_ > 40'000'000)
                pthread_kill(mainThread_, SIGRTMIN + 3);
        }
    }

    static void sample(int)
    {
        StallTrace& self = *instance_;
        if (self.paused_) // A signal on its way as the sampling paused.
            return;
        const int count = self.samples_.load();
        const int slot = count < kSamples ? count : kFirst + (count - kFirst) % (kSamples - kFirst);
        self.depths_[slot] = backtrace(self.stacks_[slot], kFrames);
        self.samples_ = count + 1;
    }

    static inline StallTrace* instance_ = nullptr;
    const QString path_;
    pthread_t mainThread_{};
    std::thread watcher_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> paused_ = false;
    std::atomic<qint64> lastTickNs_ = nowNs();
    std::atomic<int> samples_ = 0;
    void* stacks_[kSamples][kFrames]{};
    int depths_[kSamples]{};
};

/// The main thread's stalls: the gaps between the ticks of a timer of 5 ms, but for the time that the driver itself
/// spends reading the numbers printed on the pages.
class Stalls {
public:
    Stalls()
    {
        QObject::connect(&ticker_, &QTimer::timeout, [this] {
            const qint64 gapMs = since_.restart();
            longestMs_ = std::max(longestMs_, gapMs);
            trace_.ticked(gapMs, order_);
        });
        ticker_.start(5);
        since_.start();
    }

    /// What follows, until `resume`, is left out.
    void pause()
    {
        longestMs_ = std::max(longestMs_, since_.elapsed());
        trace_.pause();
    }
    void resume()
    {
        since_.restart();
        trace_.resume();
    }

    /// The order under way, which a trace names.
    void beginOrder(const QString& order) { order_ = order; }

    /// The longest since the last call, the gap still open among them.
    qint64 takeLongest() { return std::max(std::exchange(longestMs_, 0), since_.elapsed()); }

private:
    QTimer ticker_;
    QElapsedTimer since_;
    qint64 longestMs_ = 0;
    QString order_ = "the start";
    StallTrace trace_;
};

/// The number printed on each file, read once for each version of it.
class PrintedNumbers {
public:
    explicit PrintedNumbers(Stalls& stalls) : stalls_(stalls) {}

    int of(const QString& path)
    {
        const QFileInfo info(path);
        const QString key = QString("%1 %2 %3").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
        if (const auto known = numbers_.find(key); known != numbers_.end())
            return known->second;
        stalls_.pause();
        const cv::Mat page = cv::imread(path.toStdString());
        const int number = page.empty() ? 0 : sim::readPageNumber(page).value_or(0);
        stalls_.resume();
        if (info.exists())
            numbers_[key] = number;
        return number;
    }

private:
    Stalls& stalls_;
    std::map<QString, int> numbers_;
};

class Driver : public QObject {
public:
    explicit Driver(test::RunningApplication& running) : running_(running)
    {
        connect(&input_, &QSocketNotifier::activated, this, &Driver::readOrders);
    }

private:
    void readOrders()
    {
        char bytes[4096];
        const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0) {
            input_.setEnabled(false);
            orders_.push_back("quit");
        }
        buffer_.append(bytes, got > 0 ? got : 0);
        for (qsizetype end; (end = buffer_.indexOf('\n')) >= 0; buffer_.remove(0, end + 1))
            orders_.push_back(QString::fromUtf8(buffer_.left(end)).trimmed());
        if (busy_)
            return;
        busy_ = true;
        while (!orders_.empty()) {
            const QString order = orders_.front();
            orders_.pop_front();
            stalls_.beginOrder(order);
            try {
                obey(order.split(u' ', Qt::SkipEmptyParts));
            } catch (const std::exception& error) {
                say(QString("trouble ") + order + ": " + error.what());
            }
            say(QString("stall %1%2").arg(stalls_.takeLongest()).arg(std::exchange(heldATurn_, false) ? " held" : ""));
            say("done " + order);
            stalls_.beginOrder("the wait for the next order after " + order);
        }
        busy_ = false;
    }

    void obey(const QStringList& words)
    {
        if (words.isEmpty())
            return;
        const QString& verb = words[0];
        if (verb == "capture") {
            enterScanning();
            for (int shot = 0; shot < words.value(1, "1").toInt(); ++shot)
                capture();
        } else if (verb == "turn") {
            enterScanning();
            capture(Shot::Turn, words.value(1, "-1").toInt());
        } else if (verb == "turns") {
            enterScanning();
            for (int turn = 0; turn < words.value(1, "1").toInt(); ++turn)
                capture(Shot::Turn);
        } else if (verb == "shoot") {
            // As the user who sees the spread untaken and clicks, unless a capture came as the screen opened.
            const qsizetype listed = store().imageList().size();
            enterScanning();
            if (store().imageList().size() == listed)
                capture(Shot::Click);
            else
                say("taken meanwhile");
        } else if (verb == "back-in-turn") {
            backInTurn(words.value(1).toInt());
        } else if (verb == "held-rescan") {
            rescanHeld(words.value(1).toInt());
        } else if (verb == "rescan" || verb == "insert") {
            scanFromRow(words.value(1).toInt(), verb == "rescan" ? "rescanButton" : "insertButton");
        } else if (verb == "delete") {
            deleteRow(words.value(1).toInt());
        } else if (verb == "rule") {
            changeRule(words.value(1));
        } else if (verb == "retry") {
            // As the failed page's row offers it on the file list, once the user has made room.
            leaveScanning();
            store().retryFailedPages();
            tellList();
        } else if (verb == "list") {
            tellList();
        } else if (verb == "watch-power") {
            // From here on, what a power cut would leave of the folders is kept aside for the sitting to put back.
            const test::PowerCut power({imageFolder(), stateFolder()}, shadowFolder());
            power.watch();
        } else if (verb == "export") {
            exportBook(words.value(1), words.value(2));
        } else if (verb == "language") {
            changeLanguage(words.value(1), words.value(2, "-1").toInt());
        } else if (verb == "quit") {
            tellList();
            running_.quit();
            std::_Exit(EXIT_SUCCESS); // Like the application itself: a worker may still wait for a service.
        } else {
            throw std::runtime_error("no such order");
        }
    }

    void answerSheets()
    {
        if (auto* keeping = test::findShown<SKSelectSavePageViewController>()) {
            say("sheet which page to keep");
            test::pressKey(keeping, Qt::Key_Return);
        }
        if (auto* sheet = test::findShown<SKWarningViewController>()) {
            say("sheet " + sheet->message().simplified());
            test::click(test::findShown("confirm") ? "confirm" : "cancel");
        }
        // The notice over the window that a recognised document was written.
        if (auto* done = test::findShown<SKHandleCompleteViewController>()) {
            say("sheet " + done->msg().simplified());
            test::pressKey(done, Qt::Key_Escape);
        }
    }

    /// The page is turned before each capture, as the user turns it and then presses the button. A shot asked for
    /// from then on shows the turned page.
    /// The simulator turns the page while the application goes on, as it does for a user: a turn that held the main
    /// thread until the simulator's program had ended was told as the application's stall, up to 400 ms on a loaded
    /// machine. With SKRIM_SITTING_BLOCKING_TURNS every other turn holds it so, and its order's stall is told apart.
    void turnThePage()
    {
        const QString simulator = QCoreApplication::applicationDirPath() + "/../bin/skrim-sim";
        if (blockingTurns_ && (holdsThisTurn_ = !holdsThisTurn_)) {
            heldATurn_ = true;
            if (QProcess::execute(simulator, {"turn"}) != 0)
                throw std::runtime_error("the page did not turn");
            return;
        }
        QProcess turn;
        turn.start(simulator, {"turn"});
        require([&] { return turn.state() == QProcess::NotRunning; }, "the page to turn");
        if (turn.exitStatus() != QProcess::NormalExit || turn.exitCode() != 0)
            throw std::runtime_error("the page did not turn");
    }

    /// Waits as long, answering the sheets that come meanwhile.
    void pause(std::chrono::milliseconds wait)
    {
        QElapsedTimer since;
        since.start();
        (void)test::waitUntil(
            [&] {
                answerSheets();
                return since.hasExpired(wait.count());
            },
            wait + 1s);
    }

    /// Hands-free, the page turned and Back pressed `afterMs` later, as a user who leaves in mid-turn; says "shown" if
    /// the screen counted a capture before it was left.
    void backInTurn(int afterMs)
    {
        enterScanning();
        const QList<int> before = counters();
        turnThePage();
        pause(std::chrono::milliseconds(afterMs));
        bool shownTold = false;
        leaveScanning([&] {
            const QList<int> now = counters();
            if (!shownTold && now.size() >= 2 && before.size() >= 2 && now[0] > before[0]) {
                say("shown");
                shownTold = true;
            }
        });
    }

    bool isOn(Screen screen) const
    {
        const SKMainViewController* content = running_.window().mainViewController();
        return content && content->currentScreen() == screen && !test::findShown("transition");
    }

    static QList<int> counters()
    {
        auto* label = test::findShown<QLabel>("counters");
        return label ? numbersIn(label->text()) : QList<int>();
    }

    void waitUntilReady()
    {
        require(
            [this] {
                answerSheets();
                const QWidget* button = test::findShown("scanButton");
                return isOn(Screen::Scanner) && button && button->isEnabled();
            },
            "the capture controls", kLongestCapture);
    }

    void enterScanning()
    {
        if (!isOn(Screen::Scanner)) {
            leaveScanning();
            test::click("scanButton");
        }
        waitUntilReady();
        if (handsFree_)
            switchAutomaticCaptureOn();
    }

    /// As the hands-free user does on each visit, and after Back in mid-turn has switched it off.
    void switchAutomaticCaptureOn()
    {
        auto* automatic = test::findShown<QAbstractButton>("autoScanButton");
        if (!automatic || automatic->isChecked())
            return;
        test::click(automatic);
        if (!automatic->isChecked())
            throw std::runtime_error("automatic capture did not switch on");
        // The detector sees the spread lie still before it can tell a turn.
        pause(2s);
        waitUntilReady();
    }

    /// Back, which waits for the shots asked for and the pages in the queue, and commits a re-scan; `meanwhile` looks
    /// at the screen while it waits.
    void leaveScanning(const std::function<void()>& meanwhile = {})
    {
        QElapsedTimer sinceBack;
        require(
            [&] {
                answerSheets();
                if (meanwhile)
                    meanwhile();
                if (isOn(Screen::FileList) && !test::findShown<SKSheet>())
                    return true;
                if (isOn(Screen::Scanner) && (!sinceBack.isValid() || sinceBack.hasExpired(2000))) {
                    sinceBack.start();
                    test::click("backButton");
                }
                return false;
            },
            "the file list", kLongestCapture);
    }

    /// The capture button, as a user presses it once the page has turned (`Shot::TurnAndClick`) or on the spread that
    /// lies there (`Shot::Click`); or hands-free (`Shot::Turn`), the page turned for the detector to take, and with
    /// `clickAfterMs` of 0 or more the button clicked too, that long after the turn began, in mid-turn or once the
    /// page lies still. Waits until the visit has counted the capture, and a click's too, and finished them, and tells
    /// the numbers printed on their pages; hands-free, says "missed" where no capture came.
    void capture(Shot shot = Shot::TurnAndClick, int clickAfterMs = -1)
    {
        QElapsedTimer step;
        step.start();
        waitUntilReady();
        const qint64 readyMs = step.restart();
        const QList<int> before = counters();
        if (before.size() < 2)
            throw std::runtime_error("no counters");
        QSet<QString> listed;
        for (const ImageModelPtr& entry : store().imageList().entries())
            listed << entry->filePath;
        if (shot != Shot::Click)
            turnThePage();
        const qint64 turnMs = step.restart();
        QElapsedTimer sinceTurn;
        sinceTurn.start();
        if (shot != Shot::Turn) {
            test::click("scanButton");
        } else if (clickAfterMs >= 0) {
            pause(std::chrono::milliseconds(clickAfterMs));
            QWidget* button = test::findShown("scanButton");
            say(button && button->isEnabled() ? "clicked" : "clicked at rest");
            if (button)
                test::click(button);
        }
        // A turn is told from its moving frames and then still ones, two seconds at the camera's rate and more on a
        // busy computer; a click's own shot comes first, and one that follows the turn's, after the controls' rest,
        // later still.
        const qint64 settleMs = shot == Shot::Turn && clickAfterMs >= 0 ? std::max(7000, clickAfterMs + 4000) : 0;
        bool shownTold = false;
        // When each capture was counted, from the turn's beginning.
        QStringList countedAt;
        int counted = before[0];
        const bool taken = test::waitUntil(
            [&] {
                answerSheets();
                const QList<int> now = counters();
                if (!shownTold && now.size() >= 2 && now[0] > before[0]) {
                    say("shown");
                    shownTold = true;
                }
                for (; now.size() >= 2 && counted < now[0]; ++counted)
                    countedAt << QString::number(sinceTurn.elapsed());
                return now.size() >= 2 && now[0] > before[0] && now[0] == now[1] && store().isIdle() &&
                       sinceTurn.hasExpired(settleMs);
            },
            shot == Shot::Turn ? kLongestTurn : kLongestCapture);
        if (!taken && shot != Shot::Turn)
            throw std::runtime_error("waited in vain for the capture's pages");
        const qint64 takenMs = step.restart();
        QStringList numbers;
        for (const ImageModelPtr& entry : store().imageList().entries())
            if (!listed.contains(entry->filePath))
                numbers << QString::number(printed_.of(entry->filePath));
        // Where a pressed capture's time goes, for the sitting to report: the controls' rest after the last one, the
        // simulator's turn, the click to the listed pair, and reading the numbers off the pages.
        if (shot == Shot::TurnAndClick)
            say(QString("steps %1 %2 %3 %4").arg(readyMs).arg(turnMs).arg(takenMs).arg(step.elapsed()));
        if (shot == Shot::Turn)
            say("counted at " + countedAt.join(u' '));
        say(taken ? "captured " + numbers.join(u' ') : "missed");
    }

    void scanFromRow(int row, const char* button)
    {
        openScanningFromRow(row, button);
        capture();
        leaveScanning();
    }

    /// From the file list, the row's page on show and the button that scans again at it or inserts before it.
    void openScanningFromRow(int row, const char* button)
    {
        leaveScanning();
        test::FileListApp::clickRow(row);
        require([&] { return store().imageList().previewRow == row; }, "the row on show");
        test::click(button);
        if (test::findShown<SKSheet>())
            test::click("confirm");
        waitUntilReady();
    }

    /// The spread of the row scanned again while the sitting holds the image service: once the scanning screen is
    /// ready, says "hold" and waits for the order "held", then the page turned and the button pressed. Says "shown"
    /// once the screen counts the re-scan, then presses Back, which is refused while the re-scan is being made, so that
    /// the application stays on the scanning screen with the re-scan on its way, for the session's end to find it.
    void rescanHeld(int row)
    {
        openScanningFromRow(row, "rescanButton");
        say("hold");
        require([this] { return !orders_.empty() && orders_.front() == "held"; }, "the image service to be held");
        orders_.pop_front();
        const QList<int> before = counters();
        if (before.size() < 2)
            throw std::runtime_error("no counters");
        turnThePage();
        test::click("scanButton");
        require(
            [&] {
                answerSheets();
                const QList<int> now = counters();
                return now.size() >= 2 && now[0] > before[0];
            },
            "the re-scan to be counted", kLongestCapture);
        say("shown");
        test::click("backButton");
        require([] { return test::findShown<SKWarningViewController>() != nullptr; }, "Back to be refused");
        answerSheets();
        if (!isOn(Screen::Scanner))
            throw std::runtime_error("Back left the scanning screen with the re-scan on its way");
    }

    /// The capture button, and Back at once while the shot is still being made (hands-free, the page turned and Back
    /// `backAfterMs` later, in mid-turn or as its shot is on its way); then the language page and the restart that it
    /// asks for, in this process, as the application does. Says "shown" if the screen counted the capture before it
    /// was left.
    void changeLanguage(const QString& code, int backAfterMs)
    {
        enterScanning();
        const QList<int> before = counters();
        if (before.size() < 2)
            throw std::runtime_error("no counters");
        turnThePage();
        if (handsFree_ && backAfterMs >= 0)
            pause(std::chrono::milliseconds(backAfterMs));
        else
            test::click("scanButton");
        bool shownTold = false;
        leaveScanning([&] {
            const QList<int> now = counters();
            if (!shownTold && now.size() >= 2 && now[0] > before[0]) {
                say("shown");
                shownTold = true;
            }
        });
        soak::relaunchIn(running_, code, kAcceptingRun);
    }

    void deleteRow(int row)
    {
        leaveScanning();
        const qsizetype before = store().imageList().size();
        test::FileListApp::clickRow(row);
        require([&] { return store().imageList().previewRow == row; }, "the row on show");
        test::click("deleteButton");
        test::click("confirm");
        require([&] { return store().imageList().size() == before - 1 && store().isIdle(); }, "the page to go");
    }

    void changeRule(const QString& prefix)
    {
        enterScanning();
        test::click("renameButton");
        QWidget* field = test::waitForShown("prefix");
        test::typeInto(field, prefix);
        test::pressKey(field, Qt::Key_Return);
        if (test::findShown("confirm"))
            test::click("confirm");
        require([] { return !test::findShown("prefix"); }, "the naming sheet to close");
    }

    /// Each listed page by its path and the number printed on it, once the store has nothing left to do.
    void tellList()
    {
        require([] { return store().isIdle(); }, "the store to settle", kLongestCapture);
        say("settled"); // Before the numbers are read, which takes a moment a page for a start's first list.
        QStringList paths, numbers;
        for (const ImageModelPtr& entry : store().imageList().entries()) {
            paths << entry->filePath;
            numbers << QString::number(printed_.of(entry->filePath));
        }
        say("listed " + soak::lineOfPaths(paths));
        say("numbers " + numbers.join(u' '));
    }

    /// The whole list, in its order, as the export sheets hand it to the writers.
    void exportBook(const QString& kind, const QString& path)
    {
        leaveScanning();
        QStringList files;
        for (const ImageModelPtr& entry : store().imageList().entries())
            files << entry->filePath;
        ExportResult result;
        if (kind == "pdf") {
            return exportPdfBySheet(path);
        } else if (kind == "tiff") {
            result = SKTIFF::writeTIFFWithFileInputPaths(files, path, {.compressMode = TiffCompression::Jpeg});
        } else if (kind == "searchable" || kind == "text") {
            const TaskPtr task = RecognitionQueue::shared().appendingOCRQueueWithModels(
                store().imageList().entries(),
                {path, {"eng"}, kind == "text" ? OcrStorageFormat::Text : OcrStorageFormat::Pdf});
            require([&] { return task->hasEnded(); }, "the recognition", 60min);
            say(QString("exported %1 state %2 %3").arg(kind).arg(int(task->state)).arg(task->savePath));
            return;
        } else {
            throw std::runtime_error("no such export");
        }
        say(QString("exported %1 written %2 left out %3 failed %4")
                .arg(kind)
                .arg(result.writtenPages)
                .arg(result.unreadablePages.size())
                .arg(result.failures.size()));
    }

    /// Through the file list and its sheets, as a user does: every page ticked, the PDF sheet, and on its page-order
    /// sheet the first page moved to the end.
    void exportPdfBySheet(const QString& path)
    {
        for (int tries = 0; store().imageList().selectedCount() != store().imageList().size() && tries < 2; ++tries)
            test::click("allSelectButton");
        test::click("PDFButton");
        auto* order = test::waitForShown<QAbstractButton>("showSort");
        if (!order->isChecked())
            test::click(order);
        test::click("confirm");
        test::click(test::waitForShown("sort4Button"));
        test::click("confirm");
        auto* name = test::waitForShown<QFileDialog>()->findChild<QLineEdit*>("fileNameEdit");
        name->setText(path);
        test::pressKey(name, Qt::Key_Return);
        // Made, or refused with a warning, as onto a full disk.
        require(
            [] {
                return test::findShown<SKHandleCompleteViewController>() != nullptr ||
                       test::findShown<SKWarningViewController>() != nullptr;
            },
            "the PDF", 60min);
        if (auto* failed = test::findShown<SKWarningViewController>()) {
            say("exported pdf failed " + failed->message().simplified());
            // The warning's own button, not the sheet's beneath it, which would start the export again; the sheet
            // stays open for another try once there is room, and is closed as a user gives up.
            test::click(failed->confirmButton()->isVisible() ? failed->confirmButton() : failed->cancelButton());
            require([] { return !test::findShown<SKWarningViewController>(); }, "the warning to close");
            if (auto* sheet = test::findShown<SKSheet>())
                test::click(sheet->cancelButton());
        } else {
            auto* done = test::findShown<SKHandleCompleteViewController>();
            say("exported pdf " + done->msg().simplified());
            test::pressKey(done, Qt::Key_Escape);
        }
        require([] { return !test::findShown<SKSheet>(); }, "the PDF sheet to close");
    }

    test::RunningApplication& running_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray buffer_;
    std::deque<QString> orders_;
    bool busy_ = false;
    const bool handsFree_ = qEnvironmentVariableIsSet(kHandsFree);
    Stalls stalls_;
    PrintedNumbers printed_{stalls_};
    const bool blockingTurns_ = qEnvironmentVariableIsSet("SKRIM_SITTING_BLOCKING_TURNS");
    bool holdsThisTurn_ = false;
    /// In the order under way, a turn held the main thread.
    bool heldATurn_ = false;
};

} // namespace

bool isApplicationMode(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    return mode == kFirstRun || mode == kAcceptingRun || mode == kDecliningRun;
}

int runApplication(int argc, char** argv)
{
    const std::string_view mode = argv[1];
    return soak::runOnTheFileList(argc, argv, mode != kFirstRun, mode != kDecliningRun,
                                  [](test::RunningApplication& running) {
                                      // As the application keeps it, for the sitting to time the road of a capture.
                                      startLogFile(stateFolder() + "/SkrimScanner.log");
                                      say("ready");
                                      Driver driver(running);
                                      // The end of the session quits the application: then, as its main does, the
                                      // program ends with its services.
                                      QTimer quitting;
                                      QObject::connect(&quitting, &QTimer::timeout, [&running] {
                                          if (running.ending() != test::RunningApplication::Ending::Quit)
                                              return;
                                          say("ended");
                                          ServiceProcess::endAllAndExit(EXIT_SUCCESS);
                                      });
                                      quitting.start(50);
                                      QApplication::exec();
                                  });
}

} // namespace skrim::sitting
