#include "bench/soak_application.h"
#include "bench/soak_child.h"
#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Simulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <opencv2/imgcodecs.hpp>

#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <thread>

// The relaunch that a change of language asks for, cut short by kill -9 at a random moment around it: while the
// scanning screen is left with pages still being made, while the application ends, between its end and its new start
// in the same process, and during the new start's restore; in some rounds with an image service stopped. After each
// kill the application is started again, the restore is accepted, and the pages are counted: those shown as scanned,
// the files on the disk, the entries of the journal and of the list, doubles by name, by content and by the page
// number printed on them, and those lost; and, before its quit, the hidden temporary files left in the folders of pages
// and the home folder, which its start sweeps.
//
// With SKRIM_RELAUNCH_STOP set, no round kills: the application is stopped (SIGSTOP) for 2 to 5 s at a random moment
// after it was asked to relaunch, while a second program is started on the same state folder, as a user who starts
// it again from the desktop; it is started once more when the relaunched application scans again. Then the relaunched
// application settles and its pages are counted.
//
// With SKRIM_RELAUNCH_AT_EXEC set, each kill falls within 400 ms of the application's word that it starts again, as
// its services end and its program is run again in the same process, and the start after it is always killed too, at a
// random moment of its restore.
//
// With SKRIM_RELAUNCH_TWICE set, no round kills: the relaunched application is asked to change the language again as
// soon as it has accepted the restore of the capture that was on its way, or is ready without one, and the third start
// settles and is counted.
//
// With SKRIM_RELAUNCH_CLOCK_BACK set, the wall clock of the application and its services is put back an hour as it
// starts again, or at the kill if that comes first, and stays so for the starts after it (through faketime).
//
// With SKRIM_RELAUNCH_FOLDER set, the book is scanned into a folder of the user's own, imported empty at the first
// start and again at each start that restores no list: "outside" the image folder, "beside" it with a name that begins
// with its own, or on another "disk" (the memory's). Its pages are counted with those of the image folder.
//
// With SKRIM_RELAUNCH_BUSY set, no service is stopped, and once the scanning screen is left a work is begun on the file
// list before the language page is opened, so that it is under way as the restart is asked for and as it comes: by
// turns an insert of two hundred files before the first page, a deletion of half the pages to the Trash, an export of
// the book two hundred times over as PDF or as TIFF, or eight times as text, a capture on its way alone, and an edit of
// the first page being saved, the last two on a slow disk. What is under way is told as the question stands and as the
// restart comes. The kill falls at a random moment from the work's beginning, and one round in three is
// not killed. The pages are counted by the numbers printed on them, in the image folder and in the Trash, against those
// that the list held as the work began and those inserted: lost, doubled and out of order; and so are the files left
// in the folder of the exports, of which a hidden one is a part. While files are inserted or a PDF or TIFF is written,
// the file list covers the window, so that no user reaches the language page: the temporary files and parts that these
// leave when the restart comes all the same are told apart from the faults.
using namespace skrim;
using namespace std::chrono_literals;
using soak::Child;
using soak::childrenOf;

namespace {

using Clock = std::chrono::steady_clock;

const bool kStops = qEnvironmentVariableIsSet("SKRIM_RELAUNCH_STOP");
const bool kAtExec = qEnvironmentVariableIsSet("SKRIM_RELAUNCH_AT_EXEC");
const bool kTwice = qEnvironmentVariableIsSet("SKRIM_RELAUNCH_TWICE");
const bool kClockBack = qEnvironmentVariableIsSet("SKRIM_RELAUNCH_CLOCK_BACK");
const bool kBusy = qEnvironmentVariableIsSet("SKRIM_RELAUNCH_BUSY");

/// What is under way at the relaunch with SKRIM_RELAUNCH_BUSY, a kind a round in turn: those that it names with commas,
/// or all.
QStringList works()
{
    const QStringList all{"insert", "delete", "pdf", "tiff", "text", "capture", "edit"};
    QStringList named = qEnvironmentVariable("SKRIM_RELAUNCH_BUSY").split(u',', Qt::SkipEmptyParts);
    named.removeIf([&](const QString& work) { return !all.contains(work); });
    return named.isEmpty() ? all : named;
}
const QStringList kWorks = works();
/// The files that an insert inserts, with numbers of their own, beyond the book's.
constexpr int kInsertedCount = 200;
constexpr int kFirstInsertedNumber = 5001;
constexpr long kClockBackSeconds = 3600;
/// From the word that it starts again to the kill, with SKRIM_RELAUNCH_AT_EXEC.
constexpr int kLatestExecKillMs = 400;

/// 20, unless SKRIM_RELAUNCH_ROUNDS asks for another number.
const int kRounds =
    qEnvironmentVariableIsSet("SKRIM_RELAUNCH_ROUNDS") ? qEnvironmentVariableIntValue("SKRIM_RELAUNCH_ROUNDS") : 20;
/// From the order to change the language to the kill: enough to reach past the new start's restore.
constexpr int kLatestKillMs = 7000;
/// From a work's beginning to a kill within the restart, with SKRIM_RELAUNCH_BUSY.
constexpr int kLatestBusyRestartKillMs = 500;
/// From the restore's acceptance to the kill: about the time that it takes to make a few pages.
constexpr int kLatestRestoreKillMs = 4000;
constexpr auto kLongestWait = 120s;
/// Of a file's write with its flushes, on a slow disk.
constexpr auto kLongestWrite = 20s;

/// How far the relaunch had gone when the kill fell, by what the application had said.
enum class Phase { Leaving, Relaunched, RestoreOffered, ScanningAgain };
constexpr std::array kPhases{Phase::Leaving, Phase::Relaunched, Phase::RestoreOffered, Phase::ScanningAgain};

const char* nameOf(Phase phase)
{
    switch (phase) {
    case Phase::Leaving:
        return "before_the_relaunch";
    case Phase::Relaunched:
        return "between_the_relaunch_and_the_restore";
    case Phase::RestoreOffered:
        return "while_the_restore_is_made";
    case Phase::ScanningAgain:
        return "once_started_again";
    }
    return "";
}

/// Where the pages of the book go: the image folder, or the folder that SKRIM_RELAUNCH_FOLDER asks for.
QString bookFolder()
{
    const QString where = qEnvironmentVariable("SKRIM_RELAUNCH_FOLDER");
    if (where == "outside")
        return QDir::home().filePath("Documents/Book");
    if (where == "beside")
        return QDir::home().filePath("SkrimImages-Book");
    if (where == "disk")
        return QString("/dev/shm/skrim-relaunch-%1/Book").arg(QCoreApplication::applicationPid());
    if (!where.isEmpty())
        throw std::runtime_error("SKRIM_RELAUNCH_FOLDER is outside, beside or disk");
    return {};
}

QString stateFolder()
{
    return qEnvironmentVariable("XDG_STATE_HOME") + "/com.skrim.scanner";
}

/// What one round found at its end.
struct Count : soak::PageFaults {
    int shown = 0;
    int files = 0;
    int listed = 0;
    int journalEntries = 0; ///< -1 when there are journals and none could be read.
    int filesUnlisted = 0;
    int temporaryLeft = 0; ///< Hidden files of writers that no longer write, once the application has settled.
    int servicesLeft = 0;
    int secondStarts = 0;
    int secondStartsRefused = 0;
    int outOfOrder = 0;
    int trashed = 0;
    int exportsLeft = 0; ///< Files in the folder of the exports, whole or not.
    int exportsLeftInPart = 0;
    /// Temporary files and parts of exports left by a work that the screens cover the window for, so that the language
    /// page is out of reach while it runs: the attack goes past them, and what it leaves is told apart.
    int leftPastTheScreens = 0;
};

/// The file list covers the window while files are inserted and while an export's sheet writes.
bool isCoveredByTheScreens(const QString& work)
{
    return work == "insert" || work == "pdf" || work == "tiff";
}

QString insertedFolder()
{
    return QDir::home().filePath("Inserted");
}

QString exportsFolder()
{
    return QDir::home().filePath("Exports");
}

QString trashFolder()
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME", QDir::home().filePath(".local/share"));
    return data + "/Trash/files";
}

/// The pictures that an insert under way inserts, each with its number at the foot.
void makeInsertedFiles()
{
    QDir(insertedFolder()).removeRecursively();
    QDir().mkpath(insertedFolder());
    for (int number = kFirstInsertedNumber; number < kFirstInsertedNumber + kInsertedCount; ++number) {
        const QString path = insertedFolder() + QString("/inserted-%1.jpg").arg(number);
        if (!cv::imwrite(path.toStdString(), sim::renderPage(number).picture))
            throw std::runtime_error("cannot write the files to insert");
    }
}

int numberOn(const QString& file)
{
    const cv::Mat page = cv::imread(file.toStdString());
    return page.empty() ? 0 : sim::readPageNumber(page).value_or(0);
}

class Round {
public:
    /// `clock`, where there is one, is put back as the application starts again.
    Round(test::Simulator& scanner, std::mt19937& random, QProcessEnvironment environment, const soak::FakeClock* clock)
        : scanner_(scanner), random_(random), environment_(std::move(environment)), clock_(clock)
    {
        if (clock_)
            clock_->setOffset(0);
    }

    Count run(int index)
    {
        const int captures = std::uniform_int_distribution(1, 4)(random_);
        // A stopped service would hold the pages, and so the relaunch, for as long as it stays stopped.
        const bool stopsService = random_() % 2 == 0 && !kStops && !kAtExec && !kTwice && !kBusy;
        const QString work = kBusy ? kWorks[(index - 1) % kWorks.size()] : QString();
        work_ = work;
        const bool kills = !kBusy || random_() % 3 != 0;
        if (work == "insert")
            makeInsertedFiles();
        // With a work under way, half the kills fall within the restart's own waits for it, which take a few hundred
        // milliseconds from the work's beginning to the program run again.
        const int latestKillMs = kAtExec                  ? kLatestExecKillMs
                                 : kBusy && random_() % 2 ? kLatestBusyRestartKillMs
                                                          : kLatestKillMs;
        const int killAfterMs = std::uniform_int_distribution(0, latestKillMs)(random_);
        static const std::array kCodes{"de", "fr", "ja", "ru", "zh-Hans"};
        const std::size_t first = random_() % kCodes.size();
        const char* language = kCodes[first];

        auto application = std::make_unique<Child>("--application", environment_);
        waitFor(*application, [&] { return isReady_; });
        scanner_.run("turn");
        waitFor(*application, [&] { return int(shown_.size()) >= captures; });
        test::HeldProcess stopped;
        if (stopsService) {
            std::vector<test::HeldProcess> images;
            for (const auto& [process, command] : childrenOf(application->pid()))
                if (command == "Rastra2")
                    images.push_back(process);
            if (!images.empty()) {
                stopped = images[random_() % images.size()];
                stopped.signal(SIGSTOP);
            }
        }
        isReady_ = false;
        application->order(QByteArray("language ") + language + (kBusy ? " " + work.toUtf8() : QByteArray()));
        if (kBusy) {
            waitFor(*application, [&] { return isWorking_; });
            if (!kills)
                return relaunchBusy(index, *application, captures, work);
        }
        if (kStops)
            return stopAndStartTwice(index, *application, captures, stopped.pid() != 0, killAfterMs % 1500);
        if (kTwice)
            return relaunchAgain(index, *application, captures,
                                 kCodes[(first + 1 + random_() % (kCodes.size() - 1)) % kCodes.size()]);
        if (kAtExec)
            waitFor(*application, [&] { return phase_ != Phase::Leaving; });
        listen(*application, killAfterMs * 1ms);
        std::vector<std::pair<test::HeldProcess, QString>> services = childrenOf(application->pid());
        const auto isStopped = [&stopped](const auto& service) { return service.first.pid() == stopped.pid(); };
        if (stopped.pid() != 0 && std::ranges::none_of(services, isStopped))
            services.emplace_back(stopped, "Rastra2");
        const Phase phase = phase_;
        application->kill();
        application.reset();
        putClockBack();
        Count count;
        count.servicesLeft = servicesLeftBehind(services);
        std::fprintf(stderr,
                     "relaunch: round %d, %d capture(s), %s, to %s, killed %d ms after %s, %s; %d service(s) left\n",
                     index, captures,
                     kBusy                ? qPrintable("with the " + work + " under way")
                     : stopped.pid() != 0 ? "an image service stopped"
                                          : "no service stopped",
                     language, killAfterMs,
                     kAtExec ? "it said it starts again"
                     : kBusy ? "the work began"
                             : "the order",
                     nameOf(phase), count.servicesLeft);
        ++kills_[phase];

        // In some rounds the start after it is killed too, while it makes the pages that it restores.
        if (kAtExec || random_() % 2 == 0)
            count.servicesLeft += killDuringRestore(index);

        // Started again, as the user does, and the restore accepted.
        isReady_ = false;
        application = std::make_unique<Child>("--application-again", environment_);
        waitFor(*application, [&] { return isReady_; });
        settleAndCount(*application, count);
        setApartWhatIsLeftPastTheScreens(work, count);
        return count;
    }

    const std::map<Phase, int>& kills() const { return kills_; }

private:
    /// With the work under way, the relaunch goes on undisturbed; the start after it settles and is counted.
    Count relaunchBusy(int index, Child& application, int captures, const QString& work)
    {
        waitFor(application, [&] { return isReady_ && phase_ == Phase::ScanningAgain; });
        std::fprintf(stderr, "relaunch: round %d, %d capture(s), with the %s under way, not killed\n", index, captures,
                     qPrintable(work));
        Count count;
        settleAndCount(application, count);
        setApartWhatIsLeftPastTheScreens(work, count);
        return count;
    }

    static void setApartWhatIsLeftPastTheScreens(const QString& work, Count& count)
    {
        if (!isCoveredByTheScreens(work))
            return;
        count.leftPastTheScreens = std::exchange(count.temporaryLeft, 0) + std::exchange(count.exportsLeftInPart, 0);
    }

    /// The application is stopped `afterMs` after it was asked to relaunch, and a second program is started while it
    /// is, and again once the relaunched one scans. Both are to end at once, refused.
    Count stopAndStartTwice(int index, Child& application, int captures, bool stopsService, int afterMs)
    {
        // In half of the rounds, once it has begun to start again: its services ending, or its new program starting.
        const bool whenRelaunched = random_() % 2 == 0;
        if (whenRelaunched) {
            waitFor(application, [&] { return phase_ != Phase::Leaving; });
            afterMs %= 300;
        }
        listen(application, afterMs * 1ms);
        const int stopMs = std::uniform_int_distribution(2000, 5000)(random_);
        const Phase phase = phase_;
        // Held: the event loop runs while it stands stopped, and reaps it if it is killed meanwhile.
        const test::HeldProcess stopped(application.pid());
        stopped.signal(SIGSTOP);
        Count count;
        startSecond(count, stopMs * 1ms);
        stopped.signal(SIGCONT);
        std::fprintf(stderr, "relaunch: round %d, %d capture(s), %s, stopped %d ms after %s for %d ms, %s\n", index,
                     captures, stopsService ? "an image service stopped" : "no service stopped", afterMs,
                     whenRelaunched ? "it began to start again" : "the order", stopMs, nameOf(phase));
        ++kills_[phase];
        waitFor(application, [&] { return isReady_ && phase_ == Phase::ScanningAgain; });
        startSecond(count, 10s);
        settleAndCount(application, count);
        return count;
    }

    /// Once relaunched, the application is asked to change the language again as soon as it has accepted the restore or
    /// is ready without one; the third start settles and is counted.
    Count relaunchAgain(int index, Child& application, int captures, const char* second)
    {
        waitFor(application, [&] { return phase_ != Phase::Leaving; });
        isAsked_ = false;
        waitFor(application, [&] { return isAsked_ || isReady_; });
        const bool wasAsked = isAsked_;
        isReady_ = false;
        phase_ = Phase::Leaving;
        application.order(QByteArray("language ") + second);
        waitFor(application, [&] { return phase_ != Phase::Leaving; });
        std::fprintf(stderr, "relaunch: round %d, %d capture(s), relaunched again to %s %s\n", index, captures, second,
                     wasAsked ? "once the restore was accepted" : "once ready without a restore");
        waitFor(application, [&] { return isReady_ && phase_ == Phase::ScanningAgain; });
        Count count;
        settleAndCount(application, count);
        return count;
    }

    /// Once the application has settled, its journal's entries; then it quits, telling its list, and its pages are
    /// counted.
    void settleAndCount(Child& application, Count& count)
    {
        isSettled_ = false;
        waitFor(application, [&] { return isSettled_; });
        count.journalEntries = journalEntries();
        // Before the quit, which takes this process's own with it.
        count.temporaryLeft = temporaryFilesLeft();
        application.quit();
        while (const std::optional<QString> line = application.nextLine(1s))
            hear(*line);
        countPages(count);
    }

    void listen(Child& application, std::chrono::milliseconds during)
    {
        const auto until = Clock::now() + during;
        while (Clock::now() < until) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (const std::optional<QString> line = application.nextLine(std::min(left, 20ms)))
                hear(*line);
        }
    }

    /// A second program on the same state folder, given `during` to end; killed if it has not.
    void startSecond(Count& count, std::chrono::milliseconds during)
    {
        Child second("--application-again", environment_);
        ++count.secondStarts;
        bool refused = false;
        const auto until = Clock::now() + during;
        while (Clock::now() < until && second.isRunning()) {
            if (const std::optional<QString> line = second.nextLine(50ms); line && *line == "already running")
                refused = true;
        }
        const bool ended = !second.isRunning();
        count.secondStartsRefused += refused && ended;
        if (!refused || !ended)
            std::fprintf(stderr, "relaunch: a second program %s\n", refused ? "was refused but did not end" : "ran");
        second.kill();
    }

    /// Starts the application again, accepts the restore and kills it at a random moment after, while it makes the
    /// unfinished pages. Answers how many of its services were left behind.
    int killDuringRestore(int index)
    {
        const int killAfterMs = std::uniform_int_distribution(0, kLatestRestoreKillMs)(random_);
        auto application = std::make_unique<Child>("--application-again", environment_);
        isAsked_ = false;
        isReady_ = false;
        const auto until = Clock::now() + kLongestWait;
        while (!isAsked_ && !isReady_ && Clock::now() < until && application->isRunning()) {
            if (const std::optional<QString> line = application->nextLine(100ms))
                hear(*line);
        }
        const Phase phase = isAsked_ && !isReady_ ? Phase::RestoreOffered : Phase::ScanningAgain;
        const auto killAt = Clock::now() + killAfterMs * 1ms;
        while (Clock::now() < killAt) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
            if (const std::optional<QString> line = application->nextLine(std::min(left, 20ms)))
                hear(*line);
        }
        const std::vector<std::pair<test::HeldProcess, QString>> services = childrenOf(application->pid());
        application->kill();
        const int left = servicesLeftBehind(services);
        std::fprintf(stderr, "relaunch: round %d, the start after it killed %d ms after %s; %d service(s) left\n",
                     index, killAfterMs, phase == Phase::RestoreOffered ? "the restore was accepted" : "it was ready",
                     left);
        ++kills_[phase];
        return left;
    }

    void hear(const QString& line)
    {
        if (line == "ready") {
            isReady_ = true;
            if (phase_ == Phase::RestoreOffered || phase_ == Phase::Relaunched)
                phase_ = Phase::ScanningAgain;
        } else if (line == "settled") {
            isSettled_ = true;
        } else if (line.startsWith("shown ")) {
            for (const QString& name : soak::pathsOfLine(line.mid(6)))
                shown_.push_back(name);
        } else if (line.startsWith("listed")) {
            listed_ = soak::pathsOfLine(line.mid(7));
        } else if (line.startsWith("numbers ")) {
            bookNumbers_ = soak::numbersIn(line.mid(8));
        } else if (line.startsWith("deleting ")) {
            deleting_ = soak::pathsOfLine(line.mid(9));
        } else if (line.startsWith("working ")) {
            isWorking_ = true;
        } else if (line.startsWith("worked ") || line.startsWith("under way ")) {
            std::fprintf(stderr, "relaunch: %s\n", qPrintable(line));
        } else if (line == "relaunch") {
            if (kBusy)
                std::fprintf(stderr, "relaunch: it starts again\n");
            phase_ = Phase::Relaunched;
            putClockBack();
        } else if (line.startsWith("asked ")) {
            isAsked_ = true;
            if (phase_ == Phase::Relaunched)
                phase_ = Phase::RestoreOffered;
            std::fprintf(stderr, "relaunch: %s\n", qPrintable(line));
        } else if (line.startsWith("trouble ") || line.startsWith("sheet ") || line.startsWith("chose ")) {
            std::fprintf(stderr, "relaunch: the application says: %s\n", qPrintable(line));
        }
    }

    void waitFor(Child& application, const std::function<bool()>& condition)
    {
        const auto until = Clock::now() + kLongestWait;
        while (!condition()) {
            if (Clock::now() > until || !application.isRunning())
                throw std::runtime_error("the application did not get there");
            if (const std::optional<QString> line = application.nextLine(500ms))
                hear(*line);
        }
    }

    /// The services of the killed application that have not ended within a few seconds; each is told with its state
    /// and how long it took to end, and killed after a minute. Each is held: a service of the killed application that
    /// ends is reaped as an orphan, and the process that takes its id since, another program's, was told by the id as
    /// the service left behind and killed a minute later.
    static int servicesLeftBehind(const std::vector<std::pair<test::HeldProcess, QString>>& services)
    {
        int left = 0;
        for (const auto& [service, command] : services) {
            if (test::waitUntil([&service] { return service.hasEnded(); }, 5s))
                continue;
            ++left;
            const QByteArray stat = test::fileBytes(QString("/proc/%1/stat").arg(service.pid()));
            const QByteArray state = stat.mid(stat.lastIndexOf(')') + 2, 1);
            QElapsedTimer since;
            since.start();
            const bool ended = test::waitUntil([&service] { return service.hasEnded(); }, 60s);
            std::fprintf(stderr, "relaunch: %s %d was left in state %s, %s\n", qPrintable(command), service.pid(),
                         state.constData(),
                         ended ? qPrintable(QString("and ended %1 ms later").arg(since.elapsed() + 5000))
                               : "and had not ended a minute later");
            service.signal(SIGKILL);
        }
        return left;
    }

    /// The entries of the newer journal; none where there is none, as after a relaunch that found nothing unfinished.
    static int journalEntries()
    {
        int entries = 0;
        qint64 newest = -1;
        bool isThere = false;
        for (const char* name : {"/home/before_pro.json", "/home/after_pro.json"}) {
            const QString path = stateFolder() + name;
            isThere |= QFileInfo::exists(path);
            const QJsonObject journal = QJsonDocument::fromJson(test::fileBytes(path)).object();
            if (!journal.isEmpty() && journal["sequence"].toInteger() > newest) {
                newest = journal["sequence"].toInteger();
                entries = int(journal["files"].toArray().size());
            }
        }
        return isThere && newest < 0 ? -1 : entries;
    }

    /// What writers left in the folders of pages and the home folder: the start sweeps those of writers that ended,
    /// and those that this process's program wrote before a relaunch ran it again. A file that goes within
    /// `kLongestWrite` was being written, as the preview's copy of a page is on a disk that takes seconds to flush.
    static int temporaryFilesLeft()
    {
        QStringList folders{QDir::home().filePath("SkrimImages"), stateFolder() + "/home"};
        if (!bookFolder().isEmpty())
            folders << bookFolder();
        const auto temporaryFiles = [&] {
            std::set<QString> files;
            for (const QString& folder : folders) {
                QDirIterator found(folder, {".skrim-tmp-*"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                while (found.hasNext())
                    files.insert(found.next());
            }
            return files;
        };
        std::set<QString> left = temporaryFiles();
        for (const auto since = Clock::now(); !left.empty() && Clock::now() - since < kLongestWrite;) {
            std::this_thread::sleep_for(500ms);
            const std::set<QString> now = temporaryFiles();
            std::erase_if(left, [&](const QString& file) { return !now.contains(file); });
        }
        for (const QString& file : left)
            std::fprintf(stderr, "relaunch: a temporary file is left: %s\n", qPrintable(file));
        return int(left.size());
    }

    void countPages(Count& count) const
    {
        QStringList files = soak::filesUnder(QDir::home().filePath("SkrimImages"));
        if (!bookFolder().isEmpty())
            files += soak::filesUnder(bookFolder());
        count.doubledByContent += soak::doubledByContent(files);
        std::set<int> numbers;
        for (const QString& file : files) {
            const cv::Mat page = cv::imread(file.toStdString());
            const int number = page.empty() ? 0 : sim::readPageNumber(page).value_or(0);
            count.doubledByNumber += number > 0 && !numbers.insert(number).second;
        }
        const std::set<QString> onDisk(files.begin(), files.end());
        const std::set<QString> shown(shown_.begin(), shown_.end());
        std::set<QString> listedOnce;
        for (const QString& path : listed_) {
            count.doubledByName += !listedOnce.insert(path).second;
            count.listedWithoutFile += !onDisk.contains(path);
        }
        // A page deleted to the Trash has left its folder: it is counted by its number.
        for (const QString& name : shown)
            count.lost += name == "?" || (!onDisk.contains(name) && !deleting_.contains(name));
        for (const QString& file : files)
            count.filesUnlisted += !listedOnce.contains(file);
        count.shown = int(shown.size());
        count.files = int(files.size());
        count.listed = int(listed_.size());
        if (kBusy)
            countByNumbers(files, count);
    }

    /// The pages that the list held as the work began, by their numbers, each once in the image folder or the Trash,
    /// and the inserted ones at most once; those listed in the order of the book, the inserted before them; the exports
    /// whole or not there, and no part of one beside them.
    void countByNumbers(const QStringList& files, Count& count) const
    {
        const QStringList trashed = soak::filesUnder(trashFolder());
        count.trashed = int(trashed.size());
        count.doubledByContent += soak::doubledByContent(files + trashed) - soak::doubledByContent(files);
        std::map<int, int> times;
        std::map<QString, int> numberOf;
        for (const QString& file : files + trashed)
            ++times[numberOf[file] = numberOn(file)];
        for (const int number : bookNumbers_)
            count.lost += number > 0 && !times.contains(number);
        // Doubles within the image folder are counted already.
        for (const QString& file : trashed) {
            const int number = numberOf[file];
            count.doubledByNumber += number > 0 && times[number] > 1;
        }
        // The book's pages in its order, the inserted before them in theirs.
        qsizetype last = -1;
        for (const QString& path : listed_) {
            const int number = numberOf.contains(path) ? numberOf[path] : 0;
            const qsizetype at = number >= kFirstInsertedNumber ? number - kFirstInsertedNumber - kInsertedCount
                                                                : bookNumbers_.indexOf(number);
            if (number <= 0 || (at < 0 && number < kFirstInsertedNumber))
                continue;
            count.outOfOrder += at < last;
            last = std::max(last, at);
        }
        QDirIterator exported(exportsFolder(), QDir::Files | QDir::Hidden);
        while (exported.hasNext()) {
            const QString file = exported.next();
            ++count.exportsLeft;
            const bool isPart = QFileInfo(file).fileName().startsWith(u'.');
            count.exportsLeftInPart += isPart;
            std::fprintf(stderr, "relaunch: left in the folder of the exports: %s, %lld bytes%s\n",
                         qPrintable(QFileInfo(file).fileName()), QFileInfo(file).size(),
                         !isPart                        ? ""
                         : isCoveredByTheScreens(work_) ? ", a part left past the screens"
                                                        : " <- fault");
        }
        std::fprintf(stderr, "relaunch: the list held %s as the work began; %d files in the Trash\n",
                     qPrintable(textOfNumbers(bookNumbers_)), count.trashed);
    }

    static QString textOfNumbers(const QList<int>& numbers)
    {
        QStringList words;
        for (const int number : numbers)
            words << QString::number(number);
        return words.join(u' ');
    }

    void putClockBack()
    {
        if (clock_ && !std::exchange(isClockBack_, true)) {
            clock_->setOffset(-kClockBackSeconds);
            std::fprintf(stderr, "relaunch: the clock is put back %ld s\n", kClockBackSeconds);
        }
    }

    test::Simulator& scanner_;
    std::mt19937& random_;
    QProcessEnvironment environment_;
    const soak::FakeClock* clock_;
    bool isClockBack_ = false;
    bool isReady_ = false;
    bool isSettled_ = false;
    bool isAsked_ = false;
    bool isWorking_ = false;
    QList<int> bookNumbers_;
    QStringList deleting_;
    /// What is under way at this round's relaunch, with SKRIM_RELAUNCH_BUSY.
    QString work_;
    Phase phase_ = Phase::Leaving;
    QStringList shown_;
    QStringList listed_;
    std::map<Phase, int> kills_;
};

/// The next round starts with nothing: no settings, journals, stills nor pages.
void forgetEverything()
{
    for (const QString& folder : {QDir::home().filePath("SkrimImages"), stateFolder(),
                                  qEnvironmentVariable("XDG_CONFIG_HOME") + "/com.skrim.scanner", exportsFolder(),
                                  QFileInfo(trashFolder()).path()})
        QDir(folder).removeRecursively();
    if (const QString book = bookFolder(); !book.isEmpty()) {
        QDir(book).removeRecursively();
        QDir().mkpath(book);
    }
}

void drive(std::mt19937& random)
{
    test::Simulator scanner({.scene = "book", .turnsItself = true});
    // With the scanner's socket, which the simulator has just set.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(soak::kRelaunchInPlace, "1");
    environment.insert(soak::kInsertedFiles, insertedFolder());
    if (const QString book = bookFolder(); !book.isEmpty())
        environment.insert(soak::kBookFolder, book);
    const soak::FakeClock clock;
    if (kClockBack && !clock.fakeIn(environment))
        throw std::runtime_error("without faketime the clock cannot be put back");

    Count total;
    std::map<Phase, int> kills;
    int rounds = 0, roundsWithFaults = 0;
    for (int index = 1; index <= kRounds; ++index) {
        forgetEverything();
        Round round(scanner, random, environment, kClockBack ? &clock : nullptr);
        const Count count = round.run(index);
        for (const auto& [phase, times] : round.kills())
            kills[phase] += times;
        ++rounds;
        // A relaunch that got as far as ending the list leaves its pages in their folder, unlisted.
        const bool isFaulty = count.doubledByName || count.doubledByContent || count.doubledByNumber || count.lost ||
                              count.outOfOrder || count.exportsLeftInPart || count.listedWithoutFile ||
                              count.servicesLeft || count.temporaryLeft || count.journalEntries != count.listed ||
                              count.secondStarts != count.secondStartsRefused;
        roundsWithFaults += isFaulty;
        std::fprintf(
            stderr,
            "relaunch: round %d: %d shown, %d files, %d listed, %d in the journal; doubled %d by name, %d by "
            "content, %d by number; %d lost, %d listed without a file, %d files unlisted, %d temporary files left%s\n",
            index, count.shown, count.files, count.listed, count.journalEntries, count.doubledByName,
            count.doubledByContent, count.doubledByNumber, count.lost, count.listedWithoutFile, count.filesUnlisted,
            count.temporaryLeft, isFaulty ? " <- fault" : "");
        if (kBusy)
            std::fprintf(stderr,
                         "relaunch: round %d: %d out of order, %d in the Trash, %d exports left, %d in part; %d "
                         "temporary files and parts left by a work that the screens keep the language page from\n",
                         index, count.outOfOrder, count.trashed, count.exportsLeft, count.exportsLeftInPart,
                         count.leftPastTheScreens);
        total.shown += count.shown;
        total.files += count.files;
        total.listed += count.listed;
        total.journalEntries += std::max(0, count.journalEntries);
        total.doubledByName += count.doubledByName;
        total.doubledByContent += count.doubledByContent;
        total.doubledByNumber += count.doubledByNumber;
        total.lost += count.lost;
        total.listedWithoutFile += count.listedWithoutFile;
        total.filesUnlisted += count.filesUnlisted;
        total.temporaryLeft += count.temporaryLeft;
        total.servicesLeft += count.servicesLeft;
        total.secondStarts += count.secondStarts;
        total.secondStartsRefused += count.secondStartsRefused;
        total.outOfOrder += count.outOfOrder;
        total.trashed += count.trashed;
        total.exportsLeft += count.exportsLeft;
        total.exportsLeftInPart += count.exportsLeftInPart;
        total.leftPastTheScreens += count.leftPastTheScreens;
    }
    bench::report("relaunch.rounds", rounds);
    for (const Phase phase : kPhases)
        bench::report(std::string("relaunch.kills_") + nameOf(phase), kills.contains(phase) ? kills.at(phase) : 0);
    bench::report("relaunch.pages_shown", total.shown);
    bench::report("relaunch.files_on_disk", total.files);
    bench::report("relaunch.pages_listed", total.listed);
    bench::report("relaunch.journal_entries", total.journalEntries);
    bench::report("relaunch.doubled_by_name", total.doubledByName);
    bench::report("relaunch.doubled_by_content", total.doubledByContent);
    bench::report("relaunch.doubled_by_page_number", total.doubledByNumber);
    bench::report("relaunch.pages_lost", total.lost);
    bench::report("relaunch.listed_without_a_file", total.listedWithoutFile);
    bench::report("relaunch.files_unlisted", total.filesUnlisted);
    bench::report("relaunch.temporary_files_left", total.temporaryLeft);
    bench::report("relaunch.services_left_behind", total.servicesLeft);
    bench::report("relaunch.rounds_with_a_fault", roundsWithFaults);
    if (kBusy) {
        bench::report("relaunch.out_of_order", total.outOfOrder);
        bench::report("relaunch.files_in_the_trash", total.trashed);
        bench::report("relaunch.exports_left", total.exportsLeft);
        bench::report("relaunch.exports_left_in_part", total.exportsLeftInPart);
        bench::report("relaunch.left_past_the_screens", total.leftPastTheScreens);
    }
    if (kStops) {
        bench::report("relaunch.second_starts", total.secondStarts);
        bench::report("relaunch.second_starts_refused", total.secondStartsRefused);
    }
    if (const QString book = bookFolder(); book.startsWith("/dev/shm/"))
        QDir(QFileInfo(book).path()).removeRecursively();
}

} // namespace

int main(int argc, char** argv)
{
    return soak::runDriver(argc, argv, "SKRIM_RELAUNCH_SEED", "relaunch", drive);
}
