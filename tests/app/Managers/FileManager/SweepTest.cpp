// A child process scans, inserts, renames, re-scans, deletes, imports and edits until its nth file operation kills it
// or fails. The test then restores the list from what was left on the disk, for every n. Another child starts again
// as a change of language asks, with a capture on its way, and restores that capture and scans on in its new start
// until its nth file operation from the relaunch on. A book of hundreds of pages meets the faults at random points of
// each change to it.

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/StillPairWriter.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/FileManager/Restore.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "tests/app/Managers/FileManager/Captures.h"
#include "tests/app/Managers/FileManager/PowerCut.h"
#include "tests/support/Sandbox.h"

#include <QDirIterator>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <semaphore>
#include <thread>

namespace skrim::test {
namespace {

/// Every page of the scenario and the one scanned after the restore, in the order of the list.
const QList<int> kPagesInOrder{5, 11, 12, 1, 7, 2, 8, 3, 9, 20};
/// The same of the relaunch's. Its first two pages are let go with its list, unless it ended before the journals went.
const QList<int> kPagesInOrderAfterARelaunch{1, 2, 3, 4, 5, 20};

/// The time goes into waiting for threads, so each fault is swept in several tests that can run side by side.
constexpr int kSliceCount = 4;

enum class Promise { None, Maybe, Safe, Gone };

/// What the child says may be relied on. It lies in shared memory, and so outlives a kill.
struct Report {
    std::array<Promise, 20> promises{}; ///< By page number.
    int operationCount = 0;
    bool secondPageTaken = false; ///< Before the relaunch: shown as taken.
};

/// Tens of thousands of flushes are slow on a disk, and a killed process cannot tell whether they were made.
class HomeInMemory : public testing::Environment {
    void SetUp() override
    {
        if (QFileInfo("/dev/shm").isWritable())
            qputenv("TMPDIR", "/dev/shm");
        home_.emplace();
    }
    void TearDown() override { home_.reset(); }

    std::optional<PrivateHome> home_;
};
const auto* const kHomeInMemory = testing::AddGlobalTestEnvironment(new HomeInMemory);

class Scenario {
public:
    Scenario(const QString& folder, Report& report) : report_(report), folder_(folder)
    {
        watchJournal(store_);
        store_.targetFolder().setUserSelectedDirectory(folder);
    }

    void run()
    {
        take(spread(1), {1, 2}, [&](const ImageModelPtr& entry) { store_.addNewImageModel(entry); });
        take(capture(3), {3}, [&](const ImageModelPtr& entry) { store_.addNewImageModel(entry); });
        waitUntilIdle(store_); // So that the insert moves files.
        take(capture(5), {5}, [&](const ImageModelPtr& entry) {
            isInserting = true;
            store_.insertNewImageModel(entry, 0, false);
            isInserting = false;
        });
        waitUntilIdle(store_);
        tradeNames(0, 3);
        rescanPair(1, {1, 2}, 7);
        remove(3, 3);
        take(capture(9), {9}, [&](const ImageModelPtr& entry) { store_.addNewImageModel(entry); });
        waitUntilIdle(store_);
        importAt(1, {11, 12});
        cutAway(0);
    }

    /// Two pages, a third on its way as the language is changed, and then in the new start, whose file operations
    /// `armFaults` lets the faults reach, that capture restored and two pages more. With `fromTheSecondPage`, they
    /// reach the making and journaling of the second page too, just before the relaunch, which then keeps the journals
    /// while a page is unfinished, as the application's does.
    void runRelaunch(const std::function<void()>& armFaults, bool fromTheSecondPage)
    {
        const auto takeAt = [&](int number) {
            take(capture(number), {number}, [&](const ImageModelPtr& entry) { store_.addNewImageModel(entry); });
            waitUntilIdle(store_);
        };
        // Shown as taken, and kept for the next start, though the store was not given it.
        const auto putOnItsWay = [&] {
            QList<SKImageStoreModel> onItsWay{*capture(3)};
            ASSERT_TRUE(writeCaptureRecord(onItsWay, QDir::cleanPath(folder_)));
        };
        takeAt(1);
        if (fromTheSecondPage) {
            putOnItsWay();
            armFaults();
            takeAt(2);
            report_.secondPageTaken = report_.promises[2] == Promise::Safe;
        } else {
            takeAt(2);
            report_.secondPageTaken = true;
            putOnItsWay();
            armFaults();
        }
        if (!fromTheSecondPage || store_.unfinishedPageCount() == 0)
            store_.deleteJournalsAndUsedStills();
        // A relaunch that could not remove the used stills keeps the journals, and the list comes back.
        if (!QFileInfo::exists(appHomeDirectory() + "/before_pro.json") &&
            !QFileInfo::exists(appHomeDirectory() + "/after_pro.json"))
            say(Promise::Gone, {1, 2});

        SKFileManager again(copyingProcessor);
        watchJournal(again);
        again.targetFolder().setUserSelectedDirectory(folder_);
        again.loadBeforeTask();
        waitUntilIdle(again);
        if (journaled(again))
            say(Promise::Safe, {3});
        for (const int number : {4, 5}) {
            say(Promise::Maybe, {number});
            const ImageModelPtr entry = capture(number);
            again.addNewImageModel(entry);
            again.appendingXPCQueueWithModel(entry);
            if (journaled(again))
                say(Promise::Safe, {number});
        }
        waitUntilIdle(again);
    }

    /// From its first rename in the folder, the insert's capture is journaled.
    bool isInserting = false;

private:
    void say(Promise promise, const QList<int>& numbers)
    {
        for (const int number : numbers)
            report_.promises[size_t(number)] = promise;
    }

    ImageModelPtr row(qsizetype index) { return store_.imageList().at(index); }

    /// False when the user has been warned that the journal is not being kept.
    bool journaled() { return journaled(store_); }
    bool journaled(SKFileManager& store)
    {
        bool written = false;
        store.whenJournaled(&store, [&] { written = true; });
        return waitUntil([&] { return written; }) && !journalFailed_;
    }

    void watchJournal(SKFileManager& store)
    {
        QObject::connect(&store, &SKFileManager::failed, [this](const QString& message) {
            journalFailed_ = journalFailed_ || message.contains("_pro.json") || message.contains("/home:");
        });
    }

    void take(const ImageModelPtr& entry, const QList<int>& numbers,
              const std::function<void(const ImageModelPtr&)>& list)
    {
        say(Promise::Maybe, numbers);
        list(entry);
        store_.appendingXPCQueueWithModel(entry);
        if (journaled())
            say(Promise::Safe, numbers);
    }

    void tradeNames(qsizetype a, qsizetype b)
    {
        const PageName nameA{row(a)->filePath, row(a)->nameRule}, nameB{row(b)->filePath, row(b)->nameRule};
        std::ignore = store_.renameImageModels({{row(a), nameB}, {row(b), nameA}});
    }

    void rescanPair(qsizetype index, const QList<int>& oldNumbers, int number)
    {
        const ImageModelPtr rescan = spread(number);
        if (!store_.replaceNewImageModel(rescan, index))
            std::abort();
        store_.appendingXPCQueueWithModel(rescan);
        waitUntilIdle(store_);
        say(Promise::Maybe, oldNumbers + QList{number, number + 1});
        if (store_.commitRescan(rescan) && journaled()) {
            say(Promise::Gone, oldNumbers);
            say(Promise::Safe, {number, number + 1});
        }
    }

    /// Pictures from elsewhere, which have no record of ours and no stills.
    void importAt(qsizetype index, const QList<int>& numbers)
    {
        QStringList files;
        for (const int number : numbers) {
            files << formatText("%@/elsewhere/page_%d.jpg", QDir::homePath(), number);
            makeFile(files.back(), numberedJpeg(number));
        }
        say(Promise::Maybe, numbers);
        // A picture that could not be copied is left out, and the user told so.
        bool done = false, failed = false;
        const auto connection = QObject::connect(&store_, &SKFileManager::failed, [&] { failed = true; });
        store_.insertLocalImages(files, index, false, &store_, {}, [&] { done = true; });
        if (waitUntil([&] { return done; }) && journaled() && !failed)
            say(Promise::Safe, numbers);
        QObject::disconnect(connection);
    }

    /// An edit of the editor's kind: the page's file is replaced by a smaller picture of the same page.
    void cutAway(qsizetype index)
    {
        const ImageModelPtr page = row(index);
        const QImage picture = loadImage(page->filePath);
        std::optional<Status> saved;
        store_.editing().saveModel(page, PageSource{.image = picture.copy(0, 0, picture.width() / 2, picture.height())},
                                   &store_, [&](const Status& status) { saved = status; });
        ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
        EXPECT_EQ(loadImage(page->filePath).width(), *saved ? picture.width() / 2 : picture.width());
    }

    void remove(qsizetype index, int number)
    {
        say(Promise::Maybe, {number});
        if (store_.deleteImageModel(row(index), false) && journaled())
            say(Promise::Gone, {number});
    }

    Report& report_;
    const QString folder_;
    bool journalFailed_ = false;
    SKFileManager store_{copyingProcessor};
};

/// "full" fails one operation and every later one that needs space. "homefull" fails every write in the home folder
/// from one operation on, while the image folder, on another disk or with a block left, still takes small pages.
/// "cut" kills as "kill" does, and then the power goes: each folder is as it was when it was last flushed. With
/// "cutpages" and "cuthome", the image folder and the home folder are on disks of their own, and only one loses power.
class Sweep : public StoreFixture, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    ~Sweep() override { munmap(&report, sizeof report); }

    /// False once the scenario ends before the faulty operation.
    bool runScenario(int faultyOperation)
    {
        store.reset(); // With it go all threads but this one.
        EXPECT_TRUE(emptyFolder(folder) && emptyFolder(appHomeDirectory()));
        report = {};
        const pid_t child = fork();
        if (child == 0)
            runChild(faultyOperation);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        const bool metTheFault = report.operationCount > faultyOperation;
        EXPECT_EQ(status, metTheFault && kills() ? SIGKILL : 0) << faultyOperation;
        if (fault.startsWith("cut"))
            PowerCut::cut(shadow(), fault == "cutpages"  ? QStringList{folder}
                                    : fault == "cuthome" ? QStringList{appStateDirectory()}
                                                         : QStringList{folder, appStateDirectory()});
        return metTheFault;
    }

    [[noreturn]] void runChild(int faultyOperation)
    {
        {
            const PowerCut power({folder, appStateDirectory()}, shadow());
            Scenario scenario(folder, report);
            bool isArmed = !relaunches;
            setFileFaultHook([&](FileOperation operation, const QString& path) {
                if (scenario.isInserting && operation == FileOperation::Rename && path.startsWith(folder))
                    report.promises[5] = Promise::Safe;
                if (!isArmed) {
                    power.see(operation, path);
                    return 0;
                }
                const int number = report.operationCount++;
                if (number == faultyOperation && kills())
                    std::raise(SIGKILL);
                power.see(operation, path);
                if (fault == "homefull")
                    return number >= faultyOperation && operation == FileOperation::Write &&
                                   path.startsWith(appHomeDirectory())
                               ? ENOSPC
                               : 0;
                const bool staysFull = fault == "full" && number > faultyOperation && operation == FileOperation::Write;
                return number == faultyOperation || staysFull ? ENOSPC : 0;
            });
            if (relaunches)
                scenario.runRelaunch([&] { isArmed = true; }, armsAtTheSecondPage);
            else
                scenario.run();
        }
        _exit(HasFailure());
    }

    /// Each entry's file must hold the pixels of that entry's own still.
    QList<int> listedNumbers()
    {
        QList<int> numbers;
        for (const ImageModelPtr& entry : store->imageList().entries()) {
            numbers << numberIn(entry->filePath);
            // From a picture of its own, without a still; or of a still that a relaunch removed before the journals.
            if (entry->isImported || !QFileInfo::exists(entry->originalImagePath))
                continue;
            EXPECT_EQ(numbers.back(), numberIn(entry->originalImagePath) + entry->isRightHalf());
            EXPECT_EQ(PageIdentity::ofFile(entry->filePath).value_or(PageIdentity()).UUID, entry->UUID);
        }
        return numbers;
    }

    void expectEveryPageOnceAndInOrder(const QList<int>& order)
    {
        const QString files = onDisk() + u' ';
        SCOPED_TRACE(formatText("listed: %@, on the disk: %@", listed(), files).toStdString());
        const QList<int> numbers = listedNumbers();
        for (int number = 0; number < std::ssize(report.promises); ++number) {
            const Promise promise = report.promises[size_t(number)];
            EXPECT_GE(numbers.count(number), promise == Promise::Safe ? 1 : 0) << number;
            EXPECT_LE(numbers.count(number), promise == Promise::Gone ? 0 : 1) << number;
            EXPECT_LE(files.count(formatText("=%d ", number)), 1) << number;
        }
        // A spread that the journal did not have yet comes back at the end, made anew with the settings of the restore:
        // here as one page.
        QList<int> halves;
        for (const ImageModelPtr& entry : store->imageList().entries()) {
            if (entry->imageProcessingMethod == SKImageProcessingMethod::FacingPages)
                halves << numbers[store->imageList().indexOf(entry)];
        }
        if (report.promises[1] == Promise::Maybe && report.promises[7] != Promise::None) {
            EXPECT_EQ(halves.count(1) + halves.count(7), halves.count(2) + halves.count(8));
        }
        QList<int> promised = numbers;
        promised.removeIf([&](int number) { return number != 20 && report.promises[size_t(number)] != Promise::Safe; });
        EXPECT_TRUE(std::ranges::is_sorted(promised, {}, [&](int number) { return order.indexOf(number); }));
    }

    /// Restores as the next start does, scans a page, and checks what is listed and on the disk.
    void restoreAndCheck(const QList<int>& order)
    {
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        store->loadBeforeTask();
        waitUntilIdle(*store);
        scan(capture(20));

        expectEveryPageOnceAndInOrder(order);
        for (const QString& place : {folder, appHomeDirectory()}) {
            QDirIterator files(place, {"*_temp", ".skrim-tmp*"}, QDir::Files | QDir::Hidden,
                               QDirIterator::Subdirectories);
            EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
        }
    }

    /// The pages listed before the relaunch stay in their folder, each once, and unlisted once the relaunch has let
    /// its list go; the capture on its way and the pages after it come back once each.
    void checkRelaunch();

    bool kills() const { return fault == "kill" || fault.startsWith("cut"); }
    static QString shadow() { return QDir::homePath() + "/on-the-disk"; }

    const QString fault = std::get<0>(GetParam());
    /// Whether the child starts again as a change of language asks, and meets the faults from its second page on.
    bool relaunches = false;
    bool armsAtTheSecondPage = false;
    Report& report =
        *new (mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Report;
};

TEST_P(Sweep, AfterAFaultAtAnyFileOperationEveryPageIsThereOnce)
{
    // The image folder is one of the user's, where pages go when no folder is chosen.
    setObject(QDir::homePath(), kUserDirectoryKey);
    scan(spread(1)); // Stores the default settings, which are not the subject here.
    int faultyOperation = std::get<1>(GetParam());
    for (; !HasFailure() && runScenario(faultyOperation); faultyOperation += kSliceCount) {
        SCOPED_TRACE(faultyOperation);
        restoreAndCheck(kPagesInOrder);
    }
    EXPECT_GT(faultyOperation, 50);
}

TEST_P(Sweep, AfterARelaunchWithACaptureOnItsWayAFaultAtAnyFileOperationOfTheNextStartLosesAndDoublesNothing)
{
    checkRelaunch();
}

// The same with the fault met as early as the making of the last page before the relaunch and its journal's write.
TEST_P(Sweep, AFaultAtTheLastPageBeforeARelaunchAndItsJournalLosesAndDoublesNothing)
{
    armsAtTheSecondPage = true;
    checkRelaunch();
}

void Sweep::checkRelaunch()
{
    setObject(QDir::homePath(), kUserDirectoryKey);
    scan(spread(1));
    relaunches = true;
    int faultyOperation = std::get<1>(GetParam());
    for (; !HasFailure() && runScenario(faultyOperation); faultyOperation += kSliceCount) {
        SCOPED_TRACE(faultyOperation);
        // A power cut can take back the removal of the journals, which nothing flushed.
        for (const int number : {1, 2}) {
            if (fault.startsWith("cut") && report.promises[size_t(number)] == Promise::Gone)
                report.promises[size_t(number)] = Promise::Maybe;
        }
        restoreAndCheck(kPagesInOrderAfterARelaunch);
        // One that was not shown as taken when the fault came may be gone, with a still that was never flushed.
        const QString files = onDisk() + u' ';
        for (const int number : {1, 2}) {
            if (number == 1 || report.secondPageTaken) {
                EXPECT_EQ(files.count(formatText("=%d ", number)), 1) << number << ": " << files.toStdString();
            }
        }
    }
    EXPECT_GT(faultyOperation, 20);
}

/// A start that finishes the plan of an insert or a trade of names killed on its way, itself killed at each of its file
/// operations in turn.
class PlanRestore : public StoreFixture {
protected:
    /// Runs `body` in a child that dies at the `killAt`th of its file operations, or at the `killAt`th rename in the
    /// folder of pages. False once the child ends before it.
    bool inChild(int killAt, bool ofRenames, const std::function<void()>& body)
    {
        int count = 0;
        return inChild(
            [&, killAt, ofRenames](FileOperation operation, const QString& path) {
                const bool counts = !ofRenames || (operation == FileOperation::Rename && path.startsWith(folder));
                return counts && count++ == killAt;
            },
            body);
    }

    /// The same, with the child dying at the first file operation that `kills` picks; and with `cutsThePower`, each
    /// folder is then as it was when it was last flushed. `kills` is asked as `calls` says: one that holds an operation
    /// asks for `Concurrently`.
    bool inChild(const std::function<bool(FileOperation, const QString&)>& kills, const std::function<void()>& body,
                 HookCalls calls = HookCalls::OneAtATime)
    {
        store.reset();
        const QString shadow = QDir::homePath() + "/on-the-disk";
        const pid_t child = fork();
        if (child == 0) {
            std::optional<PowerCut> power;
            if (cutsThePower)
                power.emplace(QStringList{folder, appStateDirectory()}, shadow);
            std::mutex seeing;
            setFileFaultHook(
                [&](FileOperation operation, const QString& path) {
                    if (kills(operation, path))
                        std::raise(SIGKILL);
                    const std::scoped_lock lock(seeing);
                    if (power)
                        power->see(operation, path);
                    return 0;
                },
                calls);
            body();
            _exit(HasFailure() ? 2 : 0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0);
        if (cutsThePower && WIFSIGNALED(status))
            PowerCut::cut(shadow, {folder, appStateDirectory()});
        return WIFSIGNALED(status);
    }

    /// A child killed by `inChild` also loses what no flush had put on the disk.
    bool cutsThePower = false;

    /// The store started anew on an empty book folder and home.
    void startAnEmptyBook()
    {
        ASSERT_TRUE(QDir(folder).removeRecursively() && emptyFolder(appHomeDirectory()));
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
    }

    /// Sheets 1|2 and 3|4, each side scanned on its own.
    void scanTwoSheets()
    {
        for (const int number : {1, 2, 3, 4})
            scan(side(number, number % 2 == 1));
    }

    void startAgain(SKFileManager& started)
    {
        started.targetFolder().setUserSelectedDirectory(folder);
        started.loadBeforeTask();
        waitUntilIdle(started);
    }

    /// A start, in a child that dies at its `killAt`th file operation. False once it ends before.
    bool startKilledAt(int killAt)
    {
        return inChild(killAt, false, [&] {
            SKFileManager starting(copyingProcessor);
            startAgain(starting);
        });
    }

    static void copyInto(const QString& from, const QString& to)
    {
        std::filesystem::remove_all(to.toStdString());
        std::filesystem::create_directories(std::filesystem::path(to.toStdString()).parent_path());
        std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
    }

    /// The listed sheets' files, as `sheetsIn` gives those of a folder.
    QString sheets() const
    {
        QStringList listed;
        for (const ImageModelPtr& entry : store->imageList().entries())
            listed << sidesIn(entry->filePath);
        return listed.join(' ');
    }

    /// A processor that fails the page of one still while `fails` holds.
    static PageProcessor failingWhile(const std::atomic<bool>& fails, int still)
    {
        return
            [&fails, still](const PageParamModel& request, std::optional<QSize> size) -> std::optional<PageParamModel> {
                if (fails && numberIn(request.originalImage) == still)
                    return std::nullopt;
                return copyingProcessor(request, size);
            };
    }

    /// Kills the process at the file operation `killAt` of those made while `isCounting`, and shows each to `power`.
    static void stopAt(int killAt, const bool& isCounting, const PowerCut* power)
    {
        setFileFaultHook([&isCounting, killAt, power, count = 0](FileOperation operation, const QString& path) mutable {
            if (isCounting && count++ == killAt)
                std::raise(SIGKILL);
            if (power)
                power->see(operation, path);
            return 0;
        });
    }

    /// A sheet turned half, by default the first, as the editor's rotate panel saves it. Answers whether it was saved.
    static bool turnTheFirstSheet(SKFileManager& running, qsizetype row = 0)
    {
        const ImageModelPtr sheet = running.imageList().at(row);
        std::optional<Status> saved;
        running.editing().saveModel(
            sheet, PageSource{.image = loadImage(sheet->filePath).transformed(QTransform().rotate(180))}, &running,
            [&](const Status& status) { saved = status; });
        EXPECT_TRUE(waitUntil([&] { return saved.has_value(); }));
        waitUntilIdle(running);
        return bool(saved.value_or(Status::failure("no answer")));
    }

    /// From the book and the state saved under `saved`, each time afresh: a start whose page of `still` fails when
    /// `failsAtTheStart`, then, when `isRetried`, a retry of the failed pages with none failing. The retry, or else the
    /// start, is killed, or the power cut, at each of its file operations in turn; the start after is to list `sheets`
    /// and the folder to hold them. With `turned`, the first sheet is turned half before the retry, which is refused
    /// while its back waits, and after the start, which is kept: the sheets are then `turned`, and so after a crash.
    /// Answers at how many operations it stopped the last run.
    int stoppedAtEachFileOperation(const QString& saved, int still, bool failsAtTheStart, bool isRetried,
                                   bool cutsThePower, const QString& sheets, const QString& turned = {})
    {
        const QString shadow = QDir::homePath() + "/on-the-disk";
        for (int killAt = 0;; ++killAt) {
            SCOPED_TRACE(formatText("%@, %@ at its file operation %d", isRetried ? "a retry" : "the next start",
                                    cutsThePower ? "the power cut" : "killed", killAt)
                             .toStdString());
            copyInto(saved + "/book", folder);
            copyInto(saved + "/state", appStateDirectory());
            const bool killed = inChild([](FileOperation, const QString&) { return false; },
                                        [&] {
                                            const PowerCut power({folder, appStateDirectory()}, shadow);
                                            std::atomic<bool> fails = failsAtTheStart;
                                            bool isCounting = !isRetried;
                                            stopAt(killAt, isCounting, cutsThePower ? &power : nullptr);
                                            SKFileManager running(failingWhile(fails, still));
                                            startAgain(running);
                                            if (isRetried) {
                                                // Told at once: a kill later in the child would hide it.
                                                if (!turned.isEmpty() && turnTheFirstSheet(running)) {
                                                    ADD_FAILURE() << "the sheet was turned while its back waited";
                                                    _exit(2);
                                                }
                                                fails = false;
                                                isCounting = true;
                                                running.retryFailedPages();
                                                waitUntilIdle(running);
                                            }
                                        });
            if (cutsThePower)
                PowerCut::cut(shadow, {folder, appStateDirectory()});
            restart();
            startAgain(*store);
            EXPECT_EQ(this->sheets(), sheets);
            EXPECT_EQ(sheetsIn(folder), sheets);
            EXPECT_EQ(store->unfinishedPageCount(), 0);
            if (!turned.isEmpty() && !HasFailure()) {
                EXPECT_TRUE(turnTheFirstSheet(*store));
                restart();
                startAgain(*store);
                EXPECT_EQ(this->sheets(), turned);
                EXPECT_EQ(sheetsIn(folder), turned);
            }
            if (!killed || HasFailure())
                return killAt;
        }
    }

    /// From the book and the state saved under `saved`, each time afresh: `quit`, killed at each of its file operations
    /// in turn, or else run whole, `between` after it, and the next start killed at each of its own; then a start, and
    /// `check`. Answers at how many operations it killed.
    int killedAtEachFileOperation(const QString& saved, bool killsTheQuit, const std::function<bool(int)>& quit,
                                  const std::function<void()>& between, const std::function<void()>& check)
    {
        for (int killAt = 0;; ++killAt) {
            SCOPED_TRACE(
                formatText("%@ killed at its file operation %d", killsTheQuit ? "the quit" : "the next start", killAt)
                    .toStdString());
            copyInto(saved + "/book", folder);
            copyInto(saved + "/state", appStateDirectory());
            bool killed = false;
            if (killsTheQuit) {
                killed = quit(killAt);
            } else {
                EXPECT_FALSE(quit(-1));
                if (between)
                    between();
                killed = !HasFailure() && startKilledAt(killAt);
            }
            restart();
            startAgain(*store);
            check();
            if (!killed || HasFailure())
                return killAt;
        }
    }
};

// In the insert's journal, the files that its moves leave hold two pages, and the pages of a spread share their UUID
// and still; the trade of names moves in two passes, one of its pages through a name of its own.
TEST_F(PlanRestore, AKillAtAnyFileOperationOfTheStartThatFinishesAnInterruptedPlanLosesAndDoublesNothing)
{
    struct Case {
        const char* name;
        std::function<void(SKFileManager&)> change;
        QString listed, onDisk;
        QList<int> movesMade{0, 1, 2};
    };
    const auto trade = [](SKFileManager& running) {
        const ImageModelPtr a = running.imageList().at(0), b = running.imageList().at(2);
        std::ignore = running.renameImageModels({{a, {b->filePath, b->nameRule}}, {b, {a->filePath, a->nameRule}}});
    };
    const auto rescan = [](SKFileManager& running) {
        const ImageModelPtr again = spread(7);
        ASSERT_TRUE(running.replaceNewImageModel(again, 0));
        running.appendingXPCQueueWithModel(again);
        waitUntilIdle(running);
        std::ignore = running.commitRescan(again);
    };
    const QString saved = QDir::homePath() + "/at-the-crash";
    for (const Case& test : {
             Case{"an insert", [](SKFileManager& running) { running.insertNewImageModel(spread(5), 0, false); },
                  "image00001=5 image00002=6 image00003=1 image00004=2 image00005=3",
                  "image00001=5 image00002=6 image00003=1 image00004=2 image00005=3"},
             Case{"a trade of names", trade, "image00003=1 image00002=2 image00001=3",
                  "image00001=3 image00002=2 image00003=1"},
             Case{"a re-scan of a spread",
                  rescan,
                  "image00001=7 image00002=8 image00003=3",
                  "image00001=7 image00002=8 image00003=3",
                  {0, 1}},
         }) {
        for (const int movesMade : test.movesMade) {
            SCOPED_TRACE(formatText("%@ killed after %d moves", test.name, movesMade).toStdString());
            ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
            scan(spread(1));
            scan(capture(3));
            ASSERT_TRUE(inChild(movesMade, true, [&] {
                SKFileManager running(copyingProcessor);
                startAgain(running);
                test.change(running);
            }));
            copyInto(folder, saved + "/book");
            copyInto(appStateDirectory(), saved + "/state");
            const QByteArray journal = fileBytes(saved + "/state/home/before_pro.json");
            ASSERT_TRUE(journal.contains("\"hasFile\"") || journal.contains("\"replacements\":[{")) << "no plan";

            int killAt = 0;
            for (;; ++killAt) {
                SCOPED_TRACE(killAt);
                copyInto(saved + "/book", folder);
                copyInto(saved + "/state", appStateDirectory());
                const bool killed = startKilledAt(killAt);
                restart();
                startAgain(*store);
                EXPECT_EQ(listed(), test.listed);
                EXPECT_EQ(onDisk(), test.onDisk);
                if (!killed || HasFailure())
                    break;
            }
            EXPECT_GT(killAt, 5);
        }
    }
}

// Three runs each left still pairs that no journal names, the clock stepped forward an hour between the first two and
// back two hours before the third, which is killed at each file operation of its stills' writes, or the next start
// at each of its own; also with the power cut. The start after lists each page once, in the order of the runs, the
// pages of the third as far as its stills reached the disk, and has nothing left to make.
TEST_F(PlanRestore, AKillAtAnyFileOperationOfARunWhoseClockSteppedBackOrOfTheNextStartKeepsTheRunsStillsInOrder)
{
    const QString saved = QDir::homePath() + "/after-two-runs";
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 30, 0));
    // Each still bears the time of the clock that wrote it.
    const auto runAt = [](const QDateTime& clock, const QList<int>& numbers) {
        StillPairWriter stills([&] { return clock; });
        int written = 0;
        QObject::connect(&stills, &StillPairWriter::written, [&](const QString& original, const QString& laser) {
            for (const QString& still : {original, laser}) {
                QFile file(still);
                EXPECT_TRUE(file.open(QIODevice::ReadWrite) &&
                            file.setFileTime(clock, QFileDevice::FileModificationTime));
            }
            ++written;
        });
        for (const int number : numbers) {
            stills.write(numberedJpeg(number), numberedJpeg(number), StillPairWriter::Source::Device);
            EXPECT_TRUE(waitUntil([&] { return written == number - numbers.front() + 1; }));
        }
    };
    ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
    removeObjectForBehaviorKey(keys::LatestStillRun);
    scan(capture(1));
    store.reset();
    runAt(start, {2, 3});
    runAt(start.addSecs(3600), {4, 5});
    copyInto(folder, saved + "/book");
    copyInto(appStateDirectory(), saved + "/state");

    const auto thirdRun = [&](int killAt) {
        return inChild(killAt, false, [&] { runAt(start.addSecs(-3600), {6, 7}); });
    };
    const QStringList outcomes{"1 2 3 4 5", "1 2 3 4 5 6", "1 2 3 4 5 6 7"};
    for (const bool cuts : {false, true})
        for (const bool killsTheRun : {true, false}) {
            SCOPED_TRACE(cuts ? "with the power cut" : "killed");
            cutsThePower = cuts;
            const int kills = killedAtEachFileOperation(saved, killsTheRun, thirdRun, {}, [&] {
                QStringList numbers;
                for (const ImageModelPtr& entry : store->imageList().entries())
                    numbers << QString::number(numberIn(entry->filePath));
                EXPECT_TRUE(outcomes.contains(numbers.join(u' ')) && (killsTheRun || numbers.size() == 7))
                    << listed().toStdString();
                EXPECT_EQ(onDisk(), listed());
                EXPECT_EQ(store->unfinishedPageCount(), 0);
            });
            EXPECT_GT(kills, 5);
        }
}

// A quit that asks nothing keeps a re-scan that is still being made, and the next start makes it and puts it in place.
// Either of them is killed at each of its file operations in turn: the page is then listed once, in its row, as the
// re-scan or, where the quit was killed before its journal had the re-scan, as the old page; and the start after the
// kill of the next start puts the re-scan in place. So it does where the next start also finishes the renumbering of an
// insert that a kill cut short after the quit, while the re-scan was still on its way. The same holds where the power
// goes with each kill, and takes back what no folder's flush had put on the disk.
TEST_F(PlanRestore, AKillAtAnyFileOperationOfAQuitThatKeepsAnUnmadeRescanOrOfTheNextStartLosesAndDoublesNothing)
{
    const QString oldPage = "image00001=1 image00002=2 image00003=3",
                  rescanned = "image00001=1 image00002=2 image00003=5";
    const QString saved = QDir::homePath() + "/at-the-quit";
    ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
    scan(spread(1));
    scan(capture(3));
    // The still pair of a re-scan of the third page has come, with its capture record.
    const ImageModelPtr rescan = capture(5);
    ASSERT_TRUE(writeCaptureRecord({*rescan}, folder, row(2)->UUID));
    store.reset();
    copyInto(folder, saved + "/book");
    copyInto(appStateDirectory(), saved + "/state");

    // The screen takes it as a re-scan, which is still in the service as the visit ends.
    const auto quit = [&](int killAt) {
        return inChild(killAt, false, [&] {
            SKFileManager running(copyingProcessor);
            startAgain(running);
            const ImageModelPtr again = SKImageModel::fromStoreModel(*rescan);
            ASSERT_TRUE(running.replaceNewImageModel(again, 2));
            (void)running.keepUnmadeRescan(again); // A fault may take the write.
            running.waitUntilJournaled();
        });
    };
    // The re-scan fails there, and stays on its way.
    const auto anInsert = [&] {
        ASSERT_TRUE(inChild(1, true, [&] {
            SKFileManager running([](const PageParamModel&, std::optional<QSize>) { return std::nullopt; });
            startAgain(running);
            running.insertNewImageModel(capture(9), 0, false);
        }));
    };
    enum class Killed { Quit, NextStart, NextStartAfterAnInsert };
    for (const bool cuts : {false, true})
        for (const Killed kill : {Killed::Quit, Killed::NextStart, Killed::NextStartAfterAnInsert}) {
            SCOPED_TRACE(cuts ? "with the power cut" : "killed");
            cutsThePower = cuts;
            const bool killsTheQuit = kill == Killed::Quit;
            const QString expected = kill == Killed::NextStartAfterAnInsert
                                         ? "image00001=9 image00002=1 image00003=2 image00004=5"
                                         : rescanned;
            const int kills = killedAtEachFileOperation(
                saved, killsTheQuit, quit, kill == Killed::NextStartAfterAnInsert ? anInsert : std::function<void()>(),
                [&] {
                    const QString pages = listed();
                    EXPECT_TRUE(pages == expected || (killsTheQuit && pages == oldPage)) << pages.toStdString();
                    EXPECT_EQ(onDisk(), pages);
                    EXPECT_EQ(store->unfinishedPageCount(), 0);
                });
            EXPECT_GT(kills, 5);
        }
}

// The same for a sheet scanned again, whose back was taken and waits in the queue behind the front as the quit comes:
// the next start puts both sides on the sheet's page, in its place. Killed before its journal has the re-scan, the quit
// leaves the old sheet standing, and its back taken anew is given up with the front: it was made a page of its own, the
// sheet's back twice in the book. Neither sheet is ever lost or doubled, and nothing is left to make.
TEST_F(PlanRestore, AKillAtAnyFileOperationOfAQuitThatKeepsASheetWithItsBackOrOfTheNextStartLosesAndDoublesNothing)
{
    const QString oldSheet = "image00001=1|2 image00002=3|4", rescanned = "image00001=5|6 image00002=3|4";
    const QString saved = QDir::homePath() + "/at-the-quit";
    ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
    scanTwoSheets();
    ASSERT_EQ(sheets(), oldSheet);
    store.reset();
    copyInto(folder, saved + "/book");
    copyInto(appStateDirectory(), saved + "/state");

    // The front is still in the service, and its back, journaled as it came, waits behind it as the visit ends. Only
    // the quit's own file operations are counted.
    const auto quit = [&](int killAt, bool homeIsFull = false) {
        bool isQuitting = false;
        int count = 0;
        return inChild([&](FileOperation, const QString&) { return isQuitting && count++ == killAt; },
                       [&] {
                           SKFileManager running(copyingProcessor);
                           startAgain(running);
                           const ImageModelPtr again = side(5, true), itsBack = side(6, false);
                           ASSERT_TRUE(running.replaceNewImageModel(again, 0));
                           running.addBackOfRescan(itsBack, again);
                           running.whenJournaled(&running, [] {});
                           running.waitUntilJournaled();
                           isQuitting = true;
                           if (homeIsFull) {
                               setFileFaultHook([](FileOperation operation, const QString& path) {
                                   const bool fills =
                                       operation == FileOperation::Create || operation == FileOperation::Write;
                                   return fills && path.startsWith(appHomeDirectory()) ? ENOSPC : 0;
                               });
                           }
                           (void)running.keepUnmadeRescan(again, itsBack); // A fault may take the write.
                           running.waitUntilJournaled();
                       });
    };
    for (const bool killsTheQuit : {true, false}) {
        const int kills = killedAtEachFileOperation(
            saved, killsTheQuit, [&](int killAt) { return quit(killAt); }, {},
            [&] {
                const QString pages = sheets();
                EXPECT_TRUE(pages == rescanned || (killsTheQuit && pages == oldSheet)) << pages.toStdString();
                EXPECT_EQ(sheetsIn(folder), pages);
                EXPECT_EQ(store->unfinishedPageCount(), 0);
            });
        EXPECT_GT(kills, killsTheQuit ? 2 : 5);
    }

    // With the home folder full at the quit, no journal can carry the re-scan: the next start finds the old sheet.
    copyInto(saved + "/book", folder);
    copyInto(saved + "/state", appStateDirectory());
    ASSERT_FALSE(quit(-1, true));
    restart();
    startAgain(*store);
    EXPECT_EQ(sheets(), oldSheet);
    EXPECT_EQ(sheetsIn(folder), oldSheet);
    EXPECT_EQ(store->unfinishedPageCount(), 0);
}

// A re-scan fails in the service while a quit that asks nothing waits for it, and the quit keeps it for the next start,
// which makes it again and puts it in place: a page, or a sheet's front with the back that waited behind it. Either is
// killed at each of its file operations in turn: the page or sheet is listed once, in its row, as the re-scan or, where
// the quit was killed before its journal had it, as the old one, and nothing is left to make; also where the power goes
// with each kill. The quit kept nothing, and the re-scan was lost.
TEST_F(PlanRestore, AKillAtAnyFileOperationOfAQuitThatKeepsAFailedRescanOrOfTheNextStartLosesAndDoublesNothing)
{
    struct Case {
        const char* name;
        bool isSheet;
        QString old, rescanned;
    };
    for (const Case& test :
         {Case{"a page", false, "image00001=1 image00002=2 image00003=3", "image00001=1 image00002=2 image00003=5"},
          Case{"a sheet", true, "image00001=1|2 image00002=3|4", "image00001=5|6 image00002=3|4"}}) {
        SCOPED_TRACE(test.name);
        const QString saved = QDir::homePath() + "/before-the-rescan";
        ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
        if (test.isSheet) {
            scanTwoSheets();
        } else {
            scan(spread(1));
            scan(capture(3));
        }
        const auto pages = [&] { return test.isSheet ? sheets() : listed(); };
        const auto onTheDisk = [&] { return test.isSheet ? sheetsIn(folder) : onDisk(); };
        ASSERT_EQ(pages(), test.old);
        store.reset();
        copyInto(folder, saved + "/book");
        copyInto(appStateDirectory(), saved + "/state");

        // The re-scan, still 5, fails in the service; then the quit keeps it. Only the quit's own file operations are
        // counted.
        const auto quit = [&](int killAt) {
            bool isQuitting = false;
            int count = 0;
            return inChild([&](FileOperation, const QString&) { return isQuitting && count++ == killAt; },
                           [&] {
                               const std::atomic<bool> fails = true;
                               SKFileManager running(failingWhile(fails, 5));
                               startAgain(running);
                               const ImageModelPtr again = test.isSheet ? side(5, true) : capture(5);
                               ASSERT_TRUE(running.replaceNewImageModel(again, test.isSheet ? 0 : 2));
                               running.appendingXPCQueueWithModel(again);
                               if (test.isSheet) {
                                   const ImageModelPtr itsBack = side(6, false);
                                   running.addBackOfRescan(itsBack, again);
                                   running.appendingXPCQueueWithModel(itsBack);
                               }
                               waitUntilIdle(running);
                               ASSERT_EQ(again->state, PageState::Failed);
                               isQuitting = true;
                               (void)running.keepUnmadeRescan(again); // A fault may take the write.
                               running.waitUntilJournaled();
                           });
        };
        for (const bool cuts : {false, true})
            for (const bool killsTheQuit : {true, false}) {
                SCOPED_TRACE(cuts ? "with the power cut" : "killed");
                cutsThePower = cuts;
                const int kills = killedAtEachFileOperation(saved, killsTheQuit, quit, {}, [&] {
                    const QString listedNow = pages();
                    EXPECT_TRUE(listedNow == test.rescanned || (killsTheQuit && listedNow == test.old))
                        << listedNow.toStdString();
                    EXPECT_EQ(onTheDisk(), listedNow);
                    EXPECT_EQ(store->unfinishedPageCount(), 0);
                });
                EXPECT_GT(kills, killsTheQuit ? 2 : 20);
            }
    }
}

// A sheet is scanned again and both sides fail, the back waiting for its front; the user agrees to a quit that gives
// them up, which lets go of the two and empties the home folder. The quit is killed at each of its file operations in
// turn, also with the power cut: the start after lists the old sheet once, in its place, or, once the journals are
// gone, nothing; the book holds the old sheet, and nothing of the re-scan is offered or left to make.
TEST_F(PlanRestore, AKillAtAnyFileOperationOfAQuitThatGivesUpAFailedSheetWithItsBackLeavesTheOldSheetOnce)
{
    const QString oldSheet = "image00001=1|2 image00002=3|4";
    const QString saved = QDir::homePath() + "/before-the-rescan";
    ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
    scanTwoSheets();
    ASSERT_EQ(sheets(), oldSheet);
    store.reset();
    copyInto(folder, saved + "/book");
    copyInto(appStateDirectory(), saved + "/state");

    const auto quit = [&](int killAt) {
        bool isQuitting = false;
        int count = 0;
        return inChild([&](FileOperation, const QString&) { return isQuitting && count++ == killAt; },
                       [&] {
                           const std::atomic<bool> fails = true;
                           SKFileManager running(failingWhile(fails, 5));
                           startAgain(running);
                           const ImageModelPtr again = side(5, true), itsBack = side(6, false);
                           ASSERT_TRUE(running.replaceNewImageModel(again, 0));
                           running.appendingXPCQueueWithModel(again);
                           running.addBackOfRescan(itsBack, again);
                           running.appendingXPCQueueWithModel(itsBack);
                           waitUntilIdle(running);
                           running.waitUntilJournaled();
                           ASSERT_EQ(again->state, PageState::Failed);
                           ASSERT_EQ(itsBack->state, PageState::Failed);
                           isQuitting = true;
                           running.giveUpRescan(again);
                           running.waitUntilJournaled();
                           ASSERT_EQ(running.unfinishedPageCount(), 0);
                           running.deleteAllCache();
                       });
    };
    for (const bool cuts : {false, true}) {
        SCOPED_TRACE(cuts ? "with the power cut" : "killed");
        cutsThePower = cuts;
        const int kills = killedAtEachFileOperation(saved, true, quit, {}, [&] {
            EXPECT_TRUE(sheets() == oldSheet || sheets().isEmpty()) << sheets().toStdString();
            EXPECT_EQ(sheetsIn(folder), oldSheet);
            EXPECT_EQ(store->unfinishedPageCount(), 0);
            EXPECT_FALSE(store->hasPendingTasks());
        });
        EXPECT_GT(kills, 4);
    }
}

// A back taken for a sheet's re-scanned front fails, and the front takes the sheet's place alone: as the scanning
// screen is left, or as the next start after a quit that kept the two makes them. A retry, or the next start, makes the
// back again, and it joins its front there. Each of them is killed, or the power cut, at each of its file operations in
// turn: the start after puts the sheet together all the same, in its place, and no sheet is lost or doubled. A half
// turn of the front before the retry is refused, as the back would draw the sheet over it; one after the start is kept,
// also through a crash. The user moves the failed back next to its front and deletes the front alone: the back goes
// with it at once, as it does from the end of the book, through a kill or a power cut at each file operation of the
// start that fails it again and of the deletion, or of the start after. It stayed, a page of the deleted sheet's back
// alone; and until a retry or the next start took it away, it was listed as not saved, and counted by a quit.
TEST_F(PlanRestore, AKillOrAPowerCutAtAnyFileOperationOfABackJoiningItsFrontInItsPlaceLosesAndDoublesNothing)
{
    const QString whole = "image00001=5|6 image00002=3|4", turned = "image00001=6|5 image00002=3|4";
    const QString atTheQuit = QDir::homePath() + "/at-the-quit", failed = QDir::homePath() + "/with-the-back-failed";
    const auto save = [&](const QString& saved) {
        store.reset();
        copyInto(folder, saved + "/book");
        copyInto(appStateDirectory(), saved + "/state");
    };
    ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
    scanTwoSheets();
    const QString beforeTheRescan = QDir::homePath() + "/before-the-rescan";
    save(beforeTheRescan);
    // The two are kept by a quit, before the service has made them.
    restart();
    startAgain(*store);
    const auto rescanTheFirstSheet = [&] {
        const ImageModelPtr rescan = side(5, true), back = side(6, false);
        EXPECT_TRUE(store->replaceNewImageModel(rescan, 0));
        store->addBackOfRescan(back, rescan);
        return std::pair(rescan, back);
    };
    {
        const auto [rescan, back] = rescanTheFirstSheet();
        EXPECT_TRUE(store->keepUnmadeRescan(rescan, back));
        store->waitUntilJournaled();
        save(atTheQuit);
    }
    // The back fails as they are made, and the front is put in place alone as the screen is left.
    copyInto(beforeTheRescan + "/book", folder);
    copyInto(beforeTheRescan + "/state", appStateDirectory());
    std::atomic<bool> backFails = true;
    processor = failingWhile(backFails, 6);
    restart();
    startAgain(*store);
    const auto [rescan, back] = rescanTheFirstSheet();
    store->appendingXPCQueueWithModel(rescan);
    store->appendingXPCQueueWithModel(back);
    waitUntilIdle(*store);
    ASSERT_TRUE(store->commitRescan(rescan));
    waitUntilIdle(*store);
    processor = copyingProcessor;
    ASSERT_EQ(sheets(), "image00001=5|32 image00002=3|4 image00003=-1|-1");
    save(failed);

    enum class Run { RetryOfTheBack, NextStartAfterTheFailure, NextStartOfTheKeptSheetWhoseBackFails };
    for (const Run run :
         {Run::RetryOfTheBack, Run::NextStartAfterTheFailure, Run::NextStartOfTheKeptSheetWhoseBackFails}) {
        SCOPED_TRACE(formatText("run %d", int(run)).toStdString());
        const QString& saved = run == Run::NextStartOfTheKeptSheetWhoseBackFails ? atTheQuit : failed;
        for (const bool cutsThePower : {false, true}) {
            EXPECT_GT(stoppedAtEachFileOperation(saved, 6, run != Run::NextStartAfterTheFailure,
                                                 run == Run::RetryOfTheBack, cutsThePower, whole, turned),
                      20);
        }
    }

    const QString withoutTheSheet = "image00002=3|4";
    const auto deleteTheFront = [&](int killAt) {
        return inChild(killAt, false, [&] {
            std::atomic<bool> fails = true;
            SKFileManager running(failingWhile(fails, 6));
            startAgain(running);
            ImageModels entries = running.imageList().entries();
            ASSERT_EQ(entries.size(), 3);
            ASSERT_TRUE(entries[2]->isBackSide() && entries[2]->isUnfinished());
            entries.move(2, 1);
            running.imageList().setEntries(entries);
            EXPECT_TRUE(running.deleteImageModel(entries[0], false));
            // The back goes with it at once, and is counted by no quit.
            EXPECT_EQ(running.imageList().size(), 1);
            EXPECT_EQ(running.unfinishedPageCount(), 0);
            running.waitUntilJournaled();
        });
    };
    for (const bool cuts : {false, true})
        for (const bool killsTheDeletion : {true, false}) {
            SCOPED_TRACE(cuts ? "with the power cut" : "killed");
            cutsThePower = cuts;
            const int kills = killedAtEachFileOperation(failed, killsTheDeletion, deleteTheFront, {}, [&] {
                const QString pages = sheets();
                EXPECT_TRUE(pages == withoutTheSheet || (killsTheDeletion && pages == whole)) << pages.toStdString();
                // Unlisted, the deleted front's file may stay where the kill came between the journal and its removal.
                const QString files = sheetsIn(folder);
                EXPECT_TRUE(files == pages || files == "image00001=5|32 " + pages) << files.toStdString();
                EXPECT_EQ(store->unfinishedPageCount(), 0);
            });
            // The start after the deletion has no back left to take away, and writes its journal alone.
            EXPECT_GT(kills, killsTheDeletion ? 10 : 4);
        }
}

// A batch deletes 27 of 30 pages, more than one turn takes, and is killed, or the power cut, at each of its file
// operations in turn: the start after lists the 3 pages that it left, or all 30 where no journal had the deletion, and
// the folder holds the listed pages alone, as the batch journals all its pages as deleted before its first file goes
// and the start finishes the deletion. The files of the pages still to go stayed in the folder, unlisted (26 of them
// after a kill at the first removal).
TEST_F(PlanRestore, AKillOrAPowerCutAtAnyFileOperationOfABatchDeletionLeavesNoFileOfItsPagesUnlisted)
{
    ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
    for (int number = 1; number <= 30; ++number)
        scan(capture(number));
    store->waitUntilJournaled();
    const QString all = sheets(), left = all.section(u' ', 27);
    const QString saved = QDir::homePath() + "/before-the-deletion";
    store.reset();
    copyInto(folder, saved + "/book");
    copyInto(appStateDirectory(), saved + "/state");

    bool toTrash = false;
    const auto deleteInABatch = [&](int killAt) {
        return inChild(killAt, false, [&] {
            SKFileManager& running = SKFileManager::sharedFileManager();
            startAgain(running);
            bool isDone = false;
            deletePages(running.imageList().entries().mid(0, 27), toTrash, &running, {},
                        [&](const QString&) { isDone = true; });
            ASSERT_TRUE(waitUntil([&] { return isDone; }));
            running.waitUntilJournaled();
        });
    };
    // Into the Trash too, where no file that the start finds as the kill or the power cut left it is taken for one put
    // back from there: the page folder as it was at its last flush, its file there again, is not the user's put-back.
    for (const auto& [cuts, trash] :
         {std::pair(false, false), std::pair(true, false), std::pair(false, true), std::pair(true, true)}) {
        SCOPED_TRACE(std::string(cuts ? "with the power cut" : "killed") + (trash ? ", to the Trash" : ""));
        cutsThePower = cuts;
        toTrash = trash;
        const int kills = killedAtEachFileOperation(saved, true, deleteInABatch, {}, [&] {
            const QString pages = sheets();
            EXPECT_TRUE(pages == left || pages == all) << pages.toStdString();
            EXPECT_EQ(sheetsIn(folder), pages);
        });
        EXPECT_GT(kills, 27);
    }
    cutsThePower = false;
}

// The last sheet's front, whose back was never scanned, awaits it after a crash; its page is edited, turned half, and
// takes no back from then on, since a back would draw the sheet again without the turn. The edit is killed, or the
// power cut, at each of its file operations in turn: the start after lists the sheet once, turned or as it was, and
// one that is turned awaits no back, also where the journals are from before the edit.
TEST_F(PlanRestore, AKillOrAPowerCutAtAnyFileOperationOfAnEditOfAFrontThatAwaitsItsBackLeavesItOnceAndTurnedTakesNone)
{
    const QString saved = QDir::homePath() + "/with-a-lone-front";
    const QString lone = "image00001=1|2 image00002=3|4 image00003=5|32",
                  turned = "image00001=1|2 image00002=3|4 image00003=32|5";
    ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
    scanTwoSheets();
    scan(side(5, true));
    store.reset();
    copyInto(folder, saved + "/book");
    copyInto(appStateDirectory(), saved + "/state");
    const QString shadow = QDir::homePath() + "/on-the-disk";
    for (const bool cutsThePower : {false, true}) {
        int killAt = 0;
        for (bool killed = true; killed && !HasFailure(); ++killAt) {
            SCOPED_TRACE(formatText("%@ at its file operation %d", cutsThePower ? "the power cut" : "killed", killAt)
                             .toStdString());
            copyInto(saved + "/book", folder);
            copyInto(saved + "/state", appStateDirectory());
            killed = inChild([](FileOperation, const QString&) { return false; },
                             [&] {
                                 const PowerCut power({folder, appStateDirectory()}, shadow);
                                 bool isCounting = false;
                                 stopAt(killAt, isCounting, cutsThePower ? &power : nullptr);
                                 SKFileManager running(copyingProcessor);
                                 startAgain(running);
                                 ASSERT_EQ(running.uncompletedImages.size(), 1);
                                 isCounting = true;
                                 EXPECT_TRUE(turnTheFirstSheet(running, 2));
                             });
            if (cutsThePower)
                PowerCut::cut(shadow, {folder, appStateDirectory()});
            restart();
            startAgain(*store);
            const QString sheetsNow = sheets();
            EXPECT_TRUE(sheetsNow == lone || sheetsNow == turned) << sheetsNow.toStdString();
            EXPECT_EQ(sheetsIn(folder), sheetsNow);
            if (sheetsNow == turned) {
                EXPECT_TRUE(store->uncompletedImages.isEmpty());
                // So does its page on the disk, for a start whose journals are from before the edit.
                store.reset();
                for (const char* journal : {"/before_pro.json", "/after_pro.json"}) {
                    QFile::remove(appHomeDirectory() + journal);
                    if (const QString before = saved + "/state/home" + journal; QFileInfo::exists(before)) {
                        ASSERT_TRUE(QFile::copy(before, appHomeDirectory() + journal));
                    }
                }
                restart();
                startAgain(*store);
                EXPECT_EQ(sheets(), turned) << "with the journals from before the edit";
                EXPECT_TRUE(store->uncompletedImages.isEmpty()) << "with the journals from before the edit";
            }
        }
        EXPECT_FALSE(HasFailure());
        EXPECT_GT(killAt, 10);
    }
}

// A quit keeps a re-scanned sheet, and the next start cannot make its front: the back waits for it, with no file. A
// retry, or the start after, makes the front and then the back, and puts the sheet in its place whole. Either is
// killed, or the power cut, at each of its file operations in turn: the start after puts the sheet together all the
// same, or leaves the old sheet where the front is not made yet, and never a page of the back alone.
TEST_F(PlanRestore, AKillOrAPowerCutAtAnyFileOperationOfAFrontMadeAgainBeforeItsWaitingBackLosesAndDoublesNothing)
{
    const QString saved = QDir::homePath() + "/at-the-failure";
    ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
    scanTwoSheets();
    const ImageModelPtr rescan = side(5, true), back = side(6, false);
    ASSERT_TRUE(store->replaceNewImageModel(rescan, 0));
    store->addBackOfRescan(back, rescan);
    ASSERT_TRUE(store->keepUnmadeRescan(rescan, back));
    store->waitUntilJournaled();
    std::atomic<bool> frontFails = true;
    processor = failingWhile(frontFails, 5);
    restart();
    startAgain(*store);
    processor = copyingProcessor;
    ASSERT_EQ(sheets(), "image00001=1|2 image00002=3|4 image00003=-1|-1");
    store.reset();
    copyInto(folder, saved + "/book");
    copyInto(appStateDirectory(), saved + "/state");

    for (const bool isRetried : {true, false}) {
        for (const bool cutsThePower : {false, true})
            EXPECT_GT(stoppedAtEachFileOperation(saved, 5, isRetried, isRetried, cutsThePower,
                                                 "image00001=5|6 image00002=3|4"),
                      20);
    }
}

// The backs of two sheets fail, and the user swaps them in the list, puts another front before one, or deletes a front,
// also one that has been moved away from its back: a retry, or the next start, killed or with the power cut at each of
// its file operations in turn, is followed by a start that lists each sheet once, whole and in its place, its back
// joined to its own front, and the back of a front deleted alone as a page of its own.
TEST_F(PlanRestore, AKillOrAPowerCutAtAnyFileOperationOfAFailedBackJoiningItsOwnFrontLosesAndDoublesNothing)
{
    struct Case {
        const char* name;
        std::function<void(ImageModels&)> change;
        const char* sheets;
        int fileOperations; ///< Of a retry, at the least.
    };
    const char* whole = "image00001=1|2 image00002=3|4 image00003=5|6 image00005=7|8";
    for (const Case& test :
         {Case{"the backs swapped", [](ImageModels& entries) { entries.swapItemsAt(3, 5); }, whole, 20},
          Case{"a front put before a back", [](ImageModels& entries) { entries.move(4, 3); }, whole, 20},
          Case{"a front deleted",
               [&](ImageModels& entries) { EXPECT_TRUE(store->deleteImageModel(entries.takeAt(2), false)); },
               "image00001=1|2 image00002=3|4 image00004=6|6 image00005=7|8", 4},
          Case{"a front moved to the top, away from its back, and deleted",
               [&](ImageModels& entries) {
                   entries.move(2, 0);
                   store->imageList().setEntries(entries);
                   EXPECT_TRUE(store->deleteImageModel(entries.takeAt(0), false));
               },
               "image00001=1|2 image00002=3|4 image00004=6|6 image00005=7|8", 8}}) {
        SCOPED_TRACE(test.name);
        const QString saved = QDir::homePath() + "/with-the-backs-failed";
        ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
        scanTwoSheets();
        processor = [](const PageParamModel& request, std::optional<QSize> size) -> std::optional<PageParamModel> {
            const int still = numberIn(request.originalImage);
            return still == 6 || still == 8 ? std::nullopt : copyingProcessor(request, size);
        };
        for (const int number : {5, 6, 7, 8})
            scan(side(number, number % 2 == 1));
        processor = copyingProcessor;
        ImageModels entries = store->imageList().entries();
        ASSERT_EQ(entries.size(), 6);
        test.change(entries);
        store->imageList().setEntries(entries);
        waitUntilIdle(*store);
        store->waitUntilJournaled();
        store.reset();
        copyInto(folder, saved + "/book");
        copyInto(appStateDirectory(), saved + "/state");

        for (const bool isRetried : {true, false}) {
            for (const bool cutsThePower : {false, true})
                EXPECT_GE(stoppedAtEachFileOperation(saved, 6, isRetried, isRetried, cutsThePower, test.sheets),
                          test.fileOperations);
        }
    }
}

// A trade of names killed between its two passes, as it journals the second, leaves the first one's page under the
// name that it stepped aside to. The next start, with no room left in the home folder for a journal, cannot journal
// that pass either: it makes it all the same, since the journal that it read still leads there from wherever the
// files stand. It listed that page under its temporary name, which no picture viewer takes for one, and a quit left
// the file so in the book's folder.
TEST_F(PlanRestore, ATradeOfNamesCutShortBetweenItsPassesIsFinishedByAStartThatCannotJournal)
{
    store->targetFolder().setUserSelectedDirectory(folder);
    for (const int number : {1, 2, 3})
        scan(capture(number));
    int renames = 0;
    ASSERT_TRUE(inChild(
        [&](FileOperation operation, const QString& path) {
            if (operation == FileOperation::Rename && path.startsWith(folder))
                ++renames;
            return renames == 2 && path.startsWith(appHomeDirectory());
        },
        [&] {
            SKFileManager running(copyingProcessor);
            startAgain(running);
            const ImageModelPtr a = running.imageList().at(0), b = running.imageList().at(2);
            std::ignore = running.renameImageModels({{a, {b->filePath, b->nameRule}}, {b, {a->filePath, a->nameRule}}});
        }));
    ASSERT_EQ(QDir(folder).entryList({"*_temp"}, QDir::Files).size(), 1);
    const auto homeIsFull = [&](FileOperation operation, const QString& path) {
        return operation != FileOperation::Remove && path.startsWith(appHomeDirectory()) ? ENOSPC : 0;
    };

    // That start, which journals nothing, killed at any rename in the book's folder: the next start, with room again,
    // reads the journal that both read, and lists each page once, with its own file and no temporary name.
    const QString saved = QDir::homePath() + "/at-the-crash";
    copyInto(folder, saved + "/book");
    copyInto(appStateDirectory(), saved + "/state");
    for (int killAt = 0;; ++killAt) {
        SCOPED_TRACE(killAt);
        copyInto(saved + "/book", folder);
        copyInto(saved + "/state", appStateDirectory());
        int count = 0;
        const bool killed =
            inChild([](FileOperation, const QString&) { return false; },
                    [&] {
                        setFileFaultHook([&](FileOperation operation, const QString& path) {
                            if (operation == FileOperation::Rename && path.startsWith(folder) && count++ == killAt)
                                std::raise(SIGKILL);
                            return homeIsFull(operation, path);
                        });
                        SKFileManager starting(copyingProcessor);
                        startAgain(starting);
                    });
        restart();
        startAgain(*store);
        EXPECT_EQ(onDisk().count('='), 3) << onDisk().toStdString();
        EXPECT_EQ(listed().count('='), 3) << listed().toStdString();
        EXPECT_EQ(QDir(folder).entryList({"*_temp"}, QDir::Files), QStringList());
        for (const ImageModelPtr& entry : store->imageList().entries())
            EXPECT_EQ(numberIn(entry->filePath), numberIn(entry->originalImagePath)) << entry->filePath.toStdString();
        if (!killed || HasFailure())
            break;
    }
    store.reset();
    copyInto(saved + "/book", folder);
    copyInto(saved + "/state", appStateDirectory());

    setFileFaultHook(homeIsFull);
    restart();
    startAgain(*store);
    setFileFaultHook({});
    EXPECT_EQ(listed(), "image00003=1 image00002=2 image00001=3");
    EXPECT_EQ(onDisk(), "image00001=3 image00002=2 image00003=1");

    // A crash of that run, whose journal still holds the plan from its first pass, lists each page once, with its file.
    restart();
    startAgain(*store);
    EXPECT_EQ(onDisk().count('='), 3) << onDisk().toStdString();
    EXPECT_EQ(listed().count('='), 3) << listed().toStdString();
    for (const ImageModelPtr& entry : store->imageList().entries())
        EXPECT_EQ(numberIn(entry->filePath), numberIn(entry->originalImagePath)) << entry->filePath.toStdString();
}

// A kill, with or without the power, while a journal's write stands and the pages made meanwhile wait to go into the
// next one: the journal on the disk has them as waiting, and their files are there. The next start lists each once, in
// its order, with its own file, and makes none of them again beside it.
TEST_F(PlanRestore, AKillWhileTheJournalTakesThePagesMadeDuringItsWriteListsEachOnce)
{
    for (const bool cuts : {false, true}) {
        SCOPED_TRACE(cuts ? "power cut" : "kill");
        startAnEmptyBook();
        cutsThePower = cuts;
        std::atomic<int> published = 0;
        std::atomic<bool> isArmed = false;
        const auto kills = [&](FileOperation operation, const QString& path) {
            if (operation == FileOperation::Rename && path.startsWith(folder))
                ++published;
            if (operation != FileOperation::Rename || !path.endsWith("_pro.json") || !isArmed.exchange(false))
                return false;
            // The first page's journal, whose write stands until the other three are made.
            for (int tries = 0; published < 4 && tries < 2000; ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (published < 4)
                _exit(4);
            return true;
        };
        EXPECT_TRUE(inChild(
            kills,
            [&] {
                std::counting_semaphore<8> turns(0);
                SKFileManager running([&](const PageParamModel& request, std::optional<QSize> size) {
                    turns.acquire();
                    return copyingProcessor(request, size);
                });
                running.targetFolder().setUserSelectedDirectory(folder);
                for (int number = 1; number <= 4; ++number) {
                    const ImageModelPtr entry = capture(number);
                    running.addNewImageModel(entry);
                    running.appendingXPCQueueWithModel(entry);
                }
                running.waitUntilJournaled();
                isArmed = true;
                turns.release(4);
                std::ignore = waitUntil([] { return false; }, std::chrono::seconds(20));
            },
            HookCalls::Concurrently));
        restart();
        startAgain(*store);
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3 image00004=4");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=4");
        for (const ImageModelPtr& entry : store->imageList().entries())
            EXPECT_EQ(PageIdentity::ofFile(entry->filePath).value_or(PageIdentity()).UUID, entry->UUID);
    }
}

enum class Fault { KillAtRename, Kill, Full, HomeFull, ReadOnly, PowerCut };

/// A change to a book, and whether the captures listed after it, in the order of the list, are what it may leave.
struct Change {
    std::function<void(SKFileManager&)> make;
    std::function<bool(const QList<int>&)> holds;
    /// The pages that may stay in the folder, unlisted.
    QSet<int> mayStayUnlisted;
    /// Before the change, given the UUIDs of the book's pages in order: what the camera and the scanning screen write.
    std::function<void(const QStringList&)> prepare = [](const QStringList&) {};
};

/// A book of hundreds of pages, with names whose counter outgrows its three digits, scanned once and saved: each change
/// to it is cut short at random file operations, there or by a power cut that takes back what no folder's flush had
/// made lasting (the renames of a pass of moves before its one flush), or meets a full or read-only disk from one on,
/// and the next start, with the disk as it was again, must list every page once, in its order, each with its own file.
class LongBook : public PlanRestore, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int kPages = 600;
    static constexpr int kFirstCount = 450;
    static constexpr int kTriesOfEachFault = 3;

    static QList<int> book()
    {
        QList<int> numbers;
        for (int number = 1; number <= kPages; ++number)
            numbers << number;
        return numbers;
    }

    static int captureOf(const QString& stillPath)
    {
        static const QRegularExpression still("still_(\\d+)_o");
        return still.match(stillPath).captured(1).toInt();
    }

    void scanBook()
    {
        chooseRule({.prefix = "p", .startIndex = QString::number(kFirstCount), .digit = "3"});
        for (int number = 1; number <= kPages; ++number)
            queue(capture(number));
        waitUntilIdle(*store);
        ASSERT_EQ(store->imageList().size(), kPages);
        ASSERT_EQ(store->imageList().at(kPages - 1)->fileName, formatText("p%d.jpg", kFirstCount + kPages - 1));
        for (const ImageModelPtr& entry : store->imageList().entries())
            uuids << entry->UUID;
        copyInto(folder, saved + "/book");
        copyInto(appStateDirectory(), saved + "/state");
    }

    void putBack()
    {
        store.reset();
        copyInto(saved + "/book", folder);
        copyInto(saved + "/state", appStateDirectory());
    }

    /// The capture that each entry was made of, in the order of the list, once its file is found to be its own.
    /// `unlisted` gets those of the pages in the folder that no entry has.
    QList<int> capturesListed(QList<int>& unlisted)
    {
        QList<int> numbers;
        QSet<QString> files;
        for (const ImageModelPtr& entry : store->imageList().entries()) {
            numbers << captureOf(entry->originalImagePath);
            EXPECT_EQ(PageIdentity::ofFile(entry->filePath).value_or(PageIdentity()).UUID, entry->UUID)
                << entry->filePath.toStdString();
            files << entry->filePath;
        }
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            const std::optional<PageIdentity> identity = PageIdentity::ofFile(file.filePath());
            if (!files.contains(file.filePath()))
                unlisted << (identity && !identity->stills.isEmpty() ? captureOf(identity->stills[0].name) : -1);
        }
        return numbers;
    }

    Change change(const QString& name);

    const QString saved = QDir::homePath() + "/at-the-crash";
    const QString shadow = QDir::homePath() + "/on-the-disk";
    QStringList uuids;
};

Change LongBook::change(const QString& name)
{
    const auto startsWithTheBook = [](const QList<int>& numbers, const QList<int>& after) {
        return numbers.size() >= kPages && numbers.first(kPages) == book() &&
               after.first(std::min(after.size(), numbers.size() - kPages)) == numbers.mid(kPages);
    };
    if (name == "insert") { // Before the second page, so that all the others are renumbered.
        return {[](SKFileManager& running) {
                    running.insertNewImageModel(capture(kPages + 1), 1, false);
                    running.appendingXPCQueueWithModel(running.imageList().at(1));
                    waitUntilIdle(running);
                },
                [](const QList<int>& numbers) {
                    QList<int> inserted = book();
                    inserted.insert(1, kPages + 1);
                    return numbers == book() || numbers == inserted;
                }};
    }
    if (name == "rescanfirst" || name == "rescanlast") {
        const qsizetype row = name == "rescanfirst" ? 0 : kPages - 1;
        return {[row](SKFileManager& running) {
                    const ImageModelPtr again = capture(kPages + 1);
                    ASSERT_TRUE(running.replaceNewImageModel(again, row));
                    running.appendingXPCQueueWithModel(again);
                    waitUntilIdle(running);
                    std::ignore = running.commitRescan(again);
                    waitUntilIdle(running);
                },
                [row](const QList<int>& numbers) {
                    QList<int> rescanned = book();
                    rescanned[row] = kPages + 1;
                    return numbers == book() || numbers == rescanned;
                },
                {},
                [row](const QStringList& uuids) {
                    const QList<SKImageStoreModel> record{*capture(kPages + 1)};
                    ASSERT_TRUE(writeCaptureRecord(record, {}, uuids[row]));
                }};
    }
    if (name == "deletehalf") {
        constexpr int kFirst = kPages / 4, kCount = kPages / 2;
        QSet<int> deleted;
        for (int number = kFirst + 1; number <= kFirst + kCount; ++number)
            deleted << number;
        // Without a journal that can take the deletions, a page whose file went is made again of its still.
        return {[](SKFileManager& running) {
                    for (int i = 0; i < kCount; ++i) {
                        if (!running.deleteImageModel(running.imageList().at(kFirst), false))
                            break; // The page stays where its file cannot be removed, and so do the next ones.
                    }
                    waitUntilIdle(running);
                },
                [deleted](const QList<int>& numbers) {
                    QList<int> kept = book();
                    kept.removeIf([&](int number) { return deleted.contains(number) && !numbers.contains(number); });
                    return numbers == kept;
                },
                deleted};
    }
    // Captures inserted behind the last page in a burst, each with the record that the scanning screen writes before it
    // hands it in: their pages are made while the journal takes those made during one of its writes together in the
    // next. Each that was handed in comes back once, in the order taken.
    constexpr int kInserts = 40;
    QList<int> inserted = book();
    for (int number = kPages + 1; number <= kPages + kInserts; ++number)
        inserted << number;
    if (name == "insertburst") {
        return {[this](SKFileManager& running) {
                    for (int number = kPages + 1; number <= kPages + kInserts; ++number) {
                        const ImageModelPtr last = running.imageList().at(running.imageList().size() - 1);
                        const ImageModelPtr entry = capture(number);
                        // The screen hands it in without one all the same.
                        std::ignore =
                            writeCaptureRecord({*entry}, folder, {}, InsertPlace{last->UUID, last->filePath, true});
                        running.insertNewImageModel(entry, running.imageList().size() - 1, true);
                        running.appendingXPCQueueWithModel(entry);
                    }
                    waitUntilIdle(running);
                },
                [inserted](const QList<int>& numbers) {
                    return numbers.size() >= kPages && numbers.size() <= inserted.size() &&
                           numbers == inserted.first(numbers.size());
                }};
    }
    // A start that finds such records and stills, which no journal names, of a burst whose captures were all on their
    // way, and makes them all.
    if (name == "restoredinserts") {
        return {[](SKFileManager&) {},
                [inserted](const QList<int>& numbers) { return numbers == inserted; },
                {},
                [this](const QStringList& uuids) {
                    InsertPlace behind{uuids.back(), formatText("%@/p%d.jpg", folder, kFirstCount + kPages - 1), true};
                    for (int number = kPages + 1; number <= kPages + kInserts; ++number) {
                        const ImageModelPtr entry = capture(number);
                        ASSERT_TRUE(writeCaptureRecord({*entry}, folder, {}, behind));
                        behind.follows << entry->UUID;
                    }
                }};
    }
    if (name == "scanmore") { // Queued at once, so that the start after a crash offers hundreds.
        constexpr int kMore = 300;
        QList<int> more;
        for (int number = kPages + 1; number <= kPages + kMore; ++number)
            more << number;
        return {[more](SKFileManager& running) {
                    for (const int number : more) {
                        const ImageModelPtr entry = capture(number);
                        running.addNewImageModel(entry);
                        running.appendingXPCQueueWithModel(entry);
                    }
                    waitUntilIdle(running);
                },
                [=](const QList<int>& numbers) { return startsWithTheBook(numbers, more); }};
    }
    // As a change of language asks, with nothing unfinished: the list is let go, its pages stay in the folder, and the
    // new start scans on. Without any journal, the pages in the folder that name their stills are passed over.
    const QList<int> after{kPages + 1, kPages + 2};
    QSet<int> pages(after.cbegin(), after.cend());
    for (const int number : book())
        pages << number;
    return {[after](SKFileManager& running) {
                ASSERT_EQ(running.unfinishedPageCount(), 0);
                running.deleteJournalsAndUsedStills();
                SKFileManager again(copyingProcessor);
                again.targetFolder().setUserSelectedDirectory(QDir::homePath() + "/book");
                again.loadBeforeTask();
                waitUntilIdle(again);
                for (const int number : after) {
                    const ImageModelPtr entry = capture(number);
                    again.addNewImageModel(entry);
                    again.appendingXPCQueueWithModel(entry);
                }
                waitUntilIdle(again);
            },
            [=](const QList<int>& numbers) {
                return numbers.size() > after.size() ? startsWithTheBook(numbers, after)
                                                     : after.first(numbers.size()) == numbers;
            },
            pages};
}

TEST_P(LongBook, AChangeCutShortAtRandomLosesAndDoublesNoPage)
{
    scanBook();
    const Change tested = change(GetParam());
    // How many file operations the start and the change take, of which renames in the book's folder.
    int operations = 0, renames = 0;
    putBack();
    tested.prepare(uuids);
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        ++operations;
        renames += operation == FileOperation::Rename && path.startsWith(folder);
        return 0;
    });
    {
        SKFileManager running(copyingProcessor);
        startAgain(running);
        tested.make(running);
    }
    setFileFaultHook({});

    std::mt19937 random(77);
    for (const Fault fault :
         {Fault::KillAtRename, Fault::Kill, Fault::Full, Fault::HomeFull, Fault::ReadOnly, Fault::PowerCut}) {
        for (int attempt = 0; attempt < kTriesOfEachFault && (fault != Fault::KillAtRename || renames > 0); ++attempt) {
            putBack();
            tested.prepare(uuids);
            const int at = int(random() % (fault == Fault::KillAtRename ? renames : operations));
            SCOPED_TRACE(formatText("fault %d at %d of %d operations", int(fault), at, operations).toStdString());
            int count = 0;
            const PowerCut* power = nullptr;
            const auto faultHook = [&](FileOperation operation, const QString& path) {
                if (fault == Fault::KillAtRename) {
                    if (operation == FileOperation::Rename && path.startsWith(folder) && count++ == at)
                        std::raise(SIGKILL);
                    return 0;
                }
                const int number = count++;
                if ((fault == Fault::Kill || fault == Fault::PowerCut) && number == at)
                    std::raise(SIGKILL);
                if (power)
                    power->see(operation, path);
                if (fault == Fault::Kill || fault == Fault::PowerCut || number < at)
                    return 0;
                if (fault == Fault::ReadOnly)
                    return EROFS;
                if (operation == FileOperation::Remove)
                    return 0;
                const bool needsRoom = operation == FileOperation::Write;
                if (fault == Fault::Full)
                    return number == at || needsRoom ? ENOSPC : 0;
                return needsRoom && path.startsWith(appHomeDirectory()) ? ENOSPC : 0;
            };
            inChild([](FileOperation, const QString&) { return false; },
                    [&] {
                        const PowerCut cut({folder, appStateDirectory()}, shadow);
                        if (fault == Fault::PowerCut)
                            power = &cut;
                        setFileFaultHook(faultHook);
                        SKFileManager running(copyingProcessor);
                        startAgain(running);
                        tested.make(running);
                    });
            if (fault == Fault::PowerCut)
                PowerCut::cut(shadow, {folder, appStateDirectory()});
            restart();
            startAgain(*store);
            QList<int> unlisted;
            const QList<int> numbers = capturesListed(unlisted);
            EXPECT_TRUE(tested.holds(numbers))
                << numbers.size() << " listed, the first " << numbers.value(0) << ", " << numbers.value(1)
                << ", the last " << numbers.value(numbers.size() - 1);
            for (const int number : unlisted)
                EXPECT_TRUE(tested.mayStayUnlisted.contains(number)) << "unlisted: " << number;
            if (HasFailure())
                return;
        }
    }
}

// The third sheet's back fails, and the user deletes its front while a retry has the back on its way: taken for the
// listed front, the back stays a page of its own (6|6); taken for the front of a re-scan, which took the first sheet's
// place alone, it goes with it. The deletion and the start before it meet a kill, a power cut, a full disk or a full
// home folder at random file operations, or find a FIFO or a link to /dev/zero in a journal's place or where the back's
// page is to go. The start after, with the disk as it was again, lists each scan once, the sheet whole where the
// deletion was not journaled yet, with nothing left unfinished, and the folder holds the listed pages and at most the
// deleted front's file, which a kill between the journal and its removal leaves unlisted. Where a full disk or home
// folder takes the deletion's journal, the front stays, file and all: its file went all the same, and the front came
// back after the crash, made again of its still beside its back (5|32 6|6).
TEST_F(PlanRestore, ADeletionOfAFrontWithItsBackOnItsWayCutShortAtRandomLosesAndDoublesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        qsizetype frontRow;
        QStringList outcomes;
    };
    const QString saved = QDir::homePath() + "/with-the-back-failed";
    const std::atomic<bool> backFails = true;
    const std::vector<Case> cases{{"a listed sheet",
                                   [&] {
                                       scanTwoSheets();
                                       processor = failingWhile(backFails, 6);
                                       scan(side(5, true));
                                       scan(side(6, false));
                                   },
                                   2,
                                   {"1|2 3|4 6|6", "1|2 3|4 5|6"}},
                                  {"a re-scanned sheet",
                                   [&] {
                                       scanTwoSheets();
                                       processor = failingWhile(backFails, 6);
                                       const ImageModelPtr rescan = side(5, true), back = side(6, false);
                                       ASSERT_TRUE(store->replaceNewImageModel(rescan, 0));
                                       store->addBackOfRescan(back, rescan);
                                       store->appendingXPCQueueWithModel(rescan);
                                       store->appendingXPCQueueWithModel(back);
                                       waitUntilIdle(*store);
                                       ASSERT_TRUE(store->commitRescan(rescan));
                                   },
                                   0,
                                   {"3|4", "5|6 3|4"}}};
    enum class Obstacle { None, FifoForTheJournal, ZeroForTheJournal, FifoForTheBack, ZeroForTheBack };
    std::mt19937 random(95);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_NO_FATAL_FAILURE(startAnEmptyBook());
        ASSERT_NO_FATAL_FAILURE(test.prepare());
        waitUntilIdle(*store);
        processor = copyingProcessor;
        ASSERT_EQ(store->unfinishedPageCount(), 1);
        const QString backName = store->imageList().at(store->imageList().size() - 1)->fileName;
        store->waitUntilJournaled();
        store.reset();
        copyInto(folder, saved + "/book");
        copyInto(appStateDirectory(), saved + "/state");

        const auto deleteTheFront = [&] {
            std::atomic<bool> fails = true;
            SKFileManager running(failingWhile(fails, 6));
            startAgain(running);
            fails = false;
            const ImageModelPtr front = running.imageList().at(test.frontRow);
            ASSERT_TRUE(front && front->isFrontSide());
            running.retryFailedPages();
            // While the back is on its way to it.
            std::ignore = running.deleteImageModel(front, false);
            waitUntilIdle(running);
            running.waitUntilJournaled();
        };
        const auto putBack = [&](Obstacle obstacle) {
            copyInto(saved + "/book", folder);
            copyInto(saved + "/state", appStateDirectory());
            const QString journal = appHomeDirectory() + "/after_pro.json", back = folder + u'/' + backName;
            if (obstacle == Obstacle::FifoForTheJournal || obstacle == Obstacle::FifoForTheBack) {
                const QString path = obstacle == Obstacle::FifoForTheJournal ? journal : back;
                QFile::remove(path);
                ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            } else if (obstacle != Obstacle::None) {
                const QString path = obstacle == Obstacle::ZeroForTheJournal ? journal : back;
                QFile::remove(path);
                ASSERT_TRUE(QFile::link("/dev/zero", path));
            }
        };
        const auto check = [&] {
            restart();
            startAgain(*store);
            // A page that found its name taken by what is no page of the book's takes the next one.
            static const QRegularExpression kNames("image\\d+=");
            const QString pages = sheets();
            EXPECT_TRUE(test.outcomes.contains(QString(pages).remove(kNames))) << pages.toStdString();
            QString files = sheetsIn(folder);
            if (const QString deletedFront = formatText("image%05d=5|32", int(test.frontRow) + 1);
                !pages.contains(deletedFront)) {
                files.remove(deletedFront + u' ');
                files.remove(u' ' + deletedFront);
            }
            EXPECT_EQ(files, pages);
            EXPECT_EQ(store->unfinishedPageCount(), 0);
        };

        // How many file operations the start and the deletion take.
        int operations = 0;
        putBack(Obstacle::None);
        setFileFaultHook([&](FileOperation, const QString&) {
            ++operations;
            return 0;
        });
        deleteTheFront();
        setFileFaultHook({});
        ASSERT_NO_FATAL_FAILURE(check());
        ASSERT_GT(operations, 10);

        for (const Fault fault : {Fault::Kill, Fault::PowerCut, Fault::Full, Fault::HomeFull}) {
            for (const Obstacle obstacle : {Obstacle::None, Obstacle::FifoForTheJournal, Obstacle::ZeroForTheJournal,
                                            Obstacle::FifoForTheBack, Obstacle::ZeroForTheBack}) {
                ASSERT_NO_FATAL_FAILURE(putBack(obstacle));
                const int at = int(random() % unsigned(operations));
                SCOPED_TRACE(formatText("fault %d at %d of %d operations, obstacle %d", int(fault), at, operations,
                                        int(obstacle))
                                 .toStdString());
                int count = 0;
                cutsThePower = fault == Fault::PowerCut;
                inChild(
                    [&](FileOperation operation, const QString& path) {
                        const int number = count++;
                        if (fault == Fault::Kill || fault == Fault::PowerCut)
                            return number == at;
                        // A full disk, or home folder, from there on: what needs room fails, and the child ends
                        // without a kill, as the run does once the user quits.
                        std::ignore = operation;
                        std::ignore = path;
                        return false;
                    },
                    [&] {
                        // Counted by the hook all through the deletion, past the block that sets it.
                        int number = 0;
                        if (fault == Fault::Full || fault == Fault::HomeFull) {
                            setFileFaultHook([&](FileOperation operation, const QString& path) {
                                const bool needsRoom = operation == FileOperation::Write && number++ >= at;
                                return needsRoom && (fault == Fault::Full || path.startsWith(appHomeDirectory()))
                                           ? ENOSPC
                                           : 0;
                            });
                        }
                        deleteTheFront();
                    });
                cutsThePower = false;
                // The obstacle was the user's: it goes before the start after, with the disk as it was again.
                for (const QString& path : {appHomeDirectory() + "/after_pro.json", folder + u'/' + backName}) {
                    if (const QFileInfo info(path); info.isSymLink() || (info.exists() && !info.isFile()))
                        QFile::remove(path);
                }
                check();
                if (HasFailure())
                    return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Store, LongBook,
                         testing::Values("insert", "rescanfirst", "rescanlast", "deletehalf", "scanmore", "relaunch",
                                         "insertburst", "restoredinserts"),
                         [](const auto& test) { return std::string(test.param); });

INSTANTIATE_TEST_SUITE_P(
    Store, Sweep,
    testing::Combine(testing::Values("kill", "fail", "full", "homefull", "cut", "cutpages", "cuthome"),
                     testing::Range(0, kSliceCount)),
    [](const auto& test) { return std::get<0>(test.param) + std::to_string(std::get<1>(test.param)); });

} // namespace
} // namespace skrim::test
