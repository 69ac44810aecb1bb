#include "bench/soak_application.h"

#include "app/AppDelegate/AppDelegate.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Export/SKPDFManager.h"
#include "app/Managers/Export/SKTIFF.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Managers/Recognition/RecognitionQueue.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "platform/InstanceLock.h"
#include "platform/Memory.h"
#include "platform/SafeFile.h"
#include "platform/ServiceProcess.h"
#include "simulator/scene/Pages.h"
#include "tests/support/RunningApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <opencv2/imgcodecs.hpp>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unistd.h>

// The soak's application: it runs in a child process of the soak, so that it can be killed like any program. It is
// driven through its screens as a user would, and says on its standard output which pages it showed as scanned.
using namespace std::chrono_literals;

namespace skrim::soak {

namespace {
constexpr auto kSlowFileOperation = 150ms;
/// The works begun on the file list for a relaunch that have not said that they ended, by name.
std::atomic<int> insertsUnderWay{0}, exportsUnderWay{0}, editsUnderWay{0};
} // namespace

void say(const QString& line)
{
    std::fputs((kMark + line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString lineOfPaths(const QStringList& paths)
{
    QStringList words;
    for (const QString& path : paths)
        words << QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
    return words.join(u' ');
}

QStringList pathsOfLine(const QString& line)
{
    QStringList paths;
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
        paths << QUrl::fromPercentEncoding(word.toLatin1());
    return paths;
}

QList<int> numbersIn(const QString& text)
{
    QList<int> numbers;
    for (const QString& digits : text.split(QRegularExpression(R"(\D+)"), Qt::SkipEmptyParts))
        numbers << digits.toInt();
    return numbers;
}

namespace {

constexpr int kStillPixels = 2592 * 1944;
constexpr char kFirstRun[] = "--application";
constexpr char kLaterRun[] = "--application-again";
/// A wait of the main thread for longer than this is told, with its length, as is each that is the longest yet.
constexpr auto kToldHold = 100ms;

SKFileManager& store()
{
    return SKFileManager::sharedFileManager();
}

/// Keeps the application on the scanning screen with automatic capture on, and tells each capture that the screen
/// counts as scanned, by the names of its pages.
class Driver : public QObject {
public:
    explicit Driver(test::RunningApplication& running) : running_(running)
    {
        connect(&tick_, &QTimer::timeout, this, &Driver::look);
        tick_.start(20);
        connect(&input_, &QSocketNotifier::activated, this, &Driver::obey);
        hold_.setTimerType(Qt::PreciseTimer);
        connect(&hold_, &QTimer::timeout, this, &Driver::measureHold);
        hold_.start(10);
        sinceTick_.start();
    }

private:
    bool isScanning() const
    {
        const SKMainViewController* content = running_.window().mainViewController();
        return content && content->currentScreen() == Screen::Scanner && !test::findShown("transition");
    }

    void look()
    {
        if (busy_)
            return;
        busy_ = true;
        try {
            if (dismissSheet()) {
            } else if (!isScanning()) {
                enterScanning();
            } else if (auto* counters = test::findShown<QLabel>("counters")) {
                report(numbersIn(counters->text()));
            }
        } catch (const std::exception& error) {
            say(QString("trouble ") + error.what());
        }
        busy_ = false;
    }

    /// Answers a sheet on show, as the user who wants to go on scanning does.
    static bool dismissSheet()
    {
        auto* sheet = test::findShown<SKWarningViewController>();
        if (!sheet)
            return false;
        say("sheet " + sheet->message().simplified());
        tellLosses(sheet->message());
        test::click(test::findShown("confirm") ? "confirm" : "cancel");
        return true;
    }

    /// How many shots a notice tells as lost, in whichever language is on show.
    static void tellLosses(const QString& message)
    {
        if (message == localized("扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。"))
            say("told missing");
        if (message == localized("电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。"))
            say("told busy");
        if (message == localized("刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。"))
            say("told lost 1");
        for (int count = 2; count < 100; ++count) {
            if (message ==
                localizedCount("刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。", count))
                say(QString("told lost %1").arg(count));
        }
    }

    /// The main thread's waits, from one tick of a timer to the next.
    void measureHold()
    {
        const auto held = std::chrono::milliseconds(sinceTick_.restart());
        if (held > kToldHold || held > std::exchange(longestHold_, std::max(longestHold_, held)))
            say(QString(isQuitting_ ? "hold while quitting %1" : "hold %1").arg(held.count()));
    }

    /// As a user does: back to the list, the language page, the language, and the restart that it asks for; with
    /// `work`, once the list is on show, that work is begun first, and is under way as the restart is asked for.
    void changeLanguage(const QString& code, const QString& work)
    {
        // Back is refused while pages are being made, and waits for a shot that was asked for; meanwhile the book
        // goes on turning itself, and its captures are told.
        QElapsedTimer sinceBack;
        const auto leave = [&] {
            if (dismissSheet())
                return false;
            if (isScanning()) {
                if (auto* counters = test::findShown<QLabel>("counters"))
                    report(numbersIn(counters->text()));
                if (!sinceBack.isValid() || sinceBack.hasExpired(2000)) {
                    sinceBack.start();
                    test::click("backButton");
                }
            }
            return isOnFileList();
        };
        if (!test::waitUntil(leave, 120s))
            throw std::runtime_error("the scanning screen was not left");
        if (!work.isEmpty())
            beginWork(work);
        relaunchIn(running_, code, qEnvironmentVariableIsSet(kRelaunchInPlace) ? kLaterRun : nullptr);
    }

    /// A slow disk, so that a deletion or an edit is still under way as the restart is asked for and as it comes: each
    /// file operation from here on, the restart's own too, waits a while.
    static void slowDisk()
    {
        setFileFaultHook([](FileOperation, const QString&) {
            std::this_thread::sleep_for(kSlowFileOperation);
            return 0;
        });
    }

    /// The numbers printed on the listed pages, in their order, told (0 for a page still being made); then `work`
    /// begun, which goes on as the language page is opened, as do the pages still being made: an insert of files
    /// before the first page, a deletion of half the pages to the Trash, an export of the book many times over, or an
    /// edit of the first page being saved. A capture on its way is the relaunch itself. Each says when it ends, if it
    /// does.
    void beginWork(const QString& work)
    {
        const ImageModels entries = store().imageList().entries();
        QStringList files, numbers;
        for (const ImageModelPtr& entry : entries) {
            files << entry->filePath;
            const cv::Mat page = entry->isUnfinished() ? cv::Mat() : cv::imread(entry->filePath.toStdString());
            numbers << QString::number(page.empty() ? 0 : sim::readPageNumber(page).value_or(0));
        }
        say("numbers " + numbers.join(u' '));
        say("working " + work);
        const QString exports = QDir::home().filePath("Exports");
        QDir().mkpath(exports);
        // Long enough to be under way as the restart comes: the book several times over.
        QStringList repeated;
        for (int times = 0; times < 200; ++times)
            repeated += files;
        if (work == "insert") {
            QStringList inserted;
            const QDir folder(qEnvironmentVariable(kInsertedFiles));
            for (const QString& name : folder.entryList({"*.jpg"}, QDir::Files, QDir::Name))
                inserted << folder.filePath(name);
            ++insertsUnderWay;
            store().insertLocalImages(inserted, 0, false, qApp, {}, [] {
                --insertsUnderWay;
                say("worked insert");
            });
        } else if (work == "delete") {
            const ImageModels deleted = entries.mid(0, std::max<qsizetype>(1, entries.size() / 2));
            QStringList paths;
            for (const ImageModelPtr& entry : deleted)
                paths << entry->filePath;
            say("deleting " + lineOfPaths(paths));
            slowDisk();
            deletePages(deleted, true, qApp, {},
                        [](const QString& warning) { say("worked delete " + warning.simplified()); });
        } else if (work == "pdf" || work == "tiff") {
            // On a worker, as the sheets write; the restart runs the program again whatever it is doing.
            ++exportsUnderWay;
            std::thread([work, repeated, exports] {
                const QString path = exports + "/book." + work;
                const ExportResult result =
                    work == "pdf"
                        ? SKPDFManager::createPDFWithImages(repeated, path, {})
                        : SKTIFF::writeTIFFWithFileInputPaths(repeated, path, {.compressMode = TiffCompression::Jpeg});
                --exportsUnderWay;
                say(QString("worked %1 %2 pages").arg(work).arg(result.writtenPages));
            }).detach();
        } else if (work == "text") {
            ImageModels pages;
            for (int times = 0; times < 8; ++times)
                pages += entries;
            RecognitionQueue::shared().appendingOCRQueueWithModels(
                pages, {exports + "/book", {"eng"}, OcrStorageFormat::Text});
        } else if (work == "edit" && !entries.isEmpty()) {
            // A mark away from the number at the foot, as a user's edit changes the picture.
            QImage page(entries.first()->filePath);
            QPainter(&page).fillRect(QRect(40, 40, page.width() / 4, page.height() / 8), Qt::black);
            slowDisk();
            ++editsUnderWay;
            store().editing().saveModel(entries.first(), PageSource{.image = page}, qApp, [](const Status& saved) {
                --editsUnderWay;
                say(saved ? "worked edit" : "worked edit failed");
            });
        } else if (work != "capture") {
            throw std::runtime_error("no such work");
        }
    }

    bool isOnFileList() const
    {
        const SKMainViewController* content = running_.window().mainViewController();
        return content && content->currentScreen() == Screen::FileList && !test::findShown("transition") &&
               !test::findShown<SKWarningViewController>();
    }

    void enterScanning()
    {
        QWidget* scan = test::findShown("scanButton");
        if (!scan || !scan->isEnabled())
            return;
        known_.clear();
        for (const ImageModelPtr& entry : store().imageList().entries())
            known_.insert(entry.get());
        scanned_ = 0;
        settled_ = false;
        test::click("scanButton");
        running_.waitForScreen(Screen::Scanner);
        if (!test::waitUntil([] { return test::findShown("autoScanButton")->isEnabled(); }, 20s))
            return;
        auto* automatic = test::findShown<QAbstractButton>("autoScanButton");
        if (!automatic->isChecked())
            test::click(automatic);
        say("ready");
    }

    void report(const QList<int>& counts)
    {
        if (counts.size() < 2)
            return;
        while (scanned_ < counts[0]) {
            QStringList names;
            int capture = 0;
            for (const ImageModelPtr& entry : store().imageList().entries()) {
                if (known_.contains(entry.get()) || entry->isRightHalf())
                    continue;
                if (capture++ == scanned_) {
                    for (const ImageModelPtr& page : pagesOfCapture(entry))
                        names << page->filePath;
                    break;
                }
            }
            ++scanned_;
            say("shown " + (names.isEmpty() ? QString("?") : lineOfPaths(names)));
        }
        const bool settled = counts[0] == counts[1] && store().isIdle();
        if (settled && !std::exchange(settled_, true))
            say("settled");
        settled_ = settled;
    }

    void obey()
    {
        char command[64] = {};
        const ssize_t got = read(STDIN_FILENO, command, sizeof command - 1);
        const QByteArray words = QByteArray(command).trimmed();
        if (got > 0 && words.startsWith("language ")) {
            busy_ = true;
            try {
                const QStringList language = QString::fromUtf8(words.mid(9)).split(u' ', Qt::SkipEmptyParts);
                changeLanguage(language.value(0), language.value(1));
            } catch (const std::exception& error) {
                say(QString("trouble ") + error.what());
            }
            busy_ = false;
        } else if (got <= 0 || words.startsWith("quit")) {
            QStringList listed;
            for (const ImageModelPtr& entry : store().imageList().entries())
                listed << entry->filePath;
            say("listed " + lineOfPaths(listed));
            isQuitting_ = true;
            tick_.stop();
            running_.quit();
            QApplication::exit();
        }
    }

    test::RunningApplication& running_;
    QTimer tick_;
    QTimer hold_;
    QElapsedTimer sinceTick_;
    std::chrono::milliseconds longestHold_{0};
    bool isQuitting_ = false;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    std::set<const SKImageModel*> known_;
    int scanned_ = 0;
    bool settled_ = false;
    bool busy_ = false;
};

/// The folder of `kBookFolder`, imported as the scanning screen's import does, unless a restore has given the list.
void chooseBookFolder()
{
    const QString folder = qEnvironmentVariable(kBookFolder);
    if (folder.isEmpty() || store().imageList().size() > 0)
        return;
    bool imported = false;
    store().importFolder(folder, qApp, {}, [&imported] { imported = true; });
    if (!test::waitUntil([&imported] { return imported; }, 60s))
        throw std::runtime_error("the book's folder was not imported");
    say(QString("chose %1, %2 pages in it").arg(folder).arg(store().imageList().size()));
}

} // namespace

/// What is under way of the works that a relaunch may meet, told to the bench as `when` comes.
void sayWhatIsUnderWay(const QString& when)
{
    say(QString("under way %1: %2 insert(s), %3 deletion(s), %4 export(s), %5 text task(s), %6 edit(s), %7 page(s)")
            .arg(when)
            .arg(insertsUnderWay.load())
            .arg(store().hasDeletionsUnderWay() ? 1 : 0)
            .arg(exportsUnderWay.load())
            .arg(RecognitionQueue::shared().unfinishedCount())
            .arg(editsUnderWay.load())
            .arg(store().unfinishedPageCount()));
}

void relaunchIn(test::RunningApplication& running, const QString& code, const char* mode)
{
    const QList<Language>& languages = offeredLanguages();
    const auto index = std::ranges::find(languages, code, &Language::code) - languages.begin();
    if (index == languages.size())
        throw std::runtime_error("no such language");
    test::click("settingButton");
    test::click("languagePage");
    test::click(test::waitForShown<QRadioButton>(QString("language%1").arg(index)));
    SKWarningViewController* question = test::waitForShown<SKWarningViewController>();
    sayWhatIsUnderWay("at the question");
    test::pressKey(question, Qt::Key_Return);
    if (!test::waitUntil([&] { return running.ending() == test::RunningApplication::Ending::Relaunch; }, 60s))
        throw std::runtime_error("the change of language did not restart the application");
    sayWhatIsUnderWay("at the restart");
    say("relaunch");
    if (mode) {
        // As the application's main does: its services ended, then the program again in this process.
        ServiceProcess::endAll();
        instance_lock::handOnAtExec(QCoreApplication::applicationFilePath());
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
        char* arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(mode), nullptr};
        execv(program.constData(), arguments);
        say(QString("trouble cannot start again: ") + std::strerror(errno));
    }
    // As the application itself starts again: in place, whatever its workers were doing.
    std::_Exit(EXIT_SUCCESS);
}

void startOnTheFileList(test::RunningApplication& running, bool restores)
{
    running.waitForScanner();
    SKApplication::sharedApplication().setResolution(kStillPixels);
    SKApplication::sharedApplication().setImageProcessingMethod(SKImageProcessingMethod::FacingPages);
    running.enter(Screen::FileList);
    if (test::waitUntil([] { return test::findShown<SKWarningViewController>() != nullptr; }, 3s)) {
        say("asked " + test::findShown<SKWarningViewController>()->message().simplified());
        test::click(restores ? "confirm" : "cancel");
    }
}

bool isApplicationMode(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    return mode == kFirstRun || mode == kLaterRun;
}

int runOnTheFileList(int& argc, char** argv, bool continues, bool restores,
                     const std::function<void(test::RunningApplication&)>& drive)
{
    returnLargeFreedBuffers(); // As the application's own main does.
    const QApplication application(argc, argv);
    if (!AppDelegate::isOnlyInstance()) {
        say("already running");
        return EXIT_FAILURE;
    }
    test::RunningApplication running(
        productFeatures(), {.language = continues ? QString() : QString("en"), .continuesLastRun = continues});
    startOnTheFileList(running, restores);
    drive(running);
    std::_Exit(EXIT_SUCCESS); // Like the application itself: a worker may still wait for a service.
}

int runApplication(int argc, char** argv)
{
    const bool continues = argc > 1 && argv[1] == std::string_view(kLaterRun);
    return runOnTheFileList(argc, argv, continues, true, [](test::RunningApplication& running) {
        chooseBookFolder();
        Driver driver(running);
        QApplication::exec();
    });
}

} // namespace skrim::soak
