#include "app/Managers/Recognition/SKOCRListModel.h"
#include "bench/sitting_application.h"
#include "bench/sitting_blows.h"
#include "bench/sitting_clock.h"
#include "bench/sitting_disks.h"
#include "bench/sitting_drops.h"
#include "bench/sitting_export_attacks.h"
#include "bench/sitting_hold.h"
#include "bench/sitting_memory.h"
#include "bench/sitting_watch.h"
#include "bench/soak_application.h"
#include "bench/soak_child.h"
#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "tests/app/Managers/FileManager/PowerCut.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Simulator.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>

// A book scanned in one sitting by the capture button, with the laser lines flattening its spreads: pages scanned
// again, deleted and inserted between others mid-book, the naming rule changed, the application killed with SIGKILL
// during a burst of captures and during an edit, and once the machine's power cut, each time started again and the
// restore accepted. Then the whole book is exported as PDF, searchable PDF, multi-page TIFF and text, each checked page
// by page against the list; and at last a restore is declined, and what it offered must not come back.
//
// With SKRIM_SITTING_RELAUNCHES set to a number, the language is changed that many times at random points of the book,
// each time just as a capture is made, and the application starts again in its own process, as the language page asks;
// after the first, one relaunch in two is cut short by SIGKILL at a random moment, and the application started again
// with the restore accepted. The restart clears the list and leaves its pages in their folders, where they are counted.
// SKRIM_SITTING_HELD_RELAUNCHES of them hold the image service while a spread is scanned again: Back is refused, and
// the session's end quits with the re-scan still being made; the next start must put it in the place of its spread.
//
// With SKRIM_SITTING_CLOCK_STEPS set to a number, the wall clock of the application and its services is stepped that
// many times at random points of the book (through faketime), back by up to two days and forward again past the true
// time in turn; their steady clocks go on. With SKRIM_SITTING_SERVICE_BLOWS set to a number, that many bursts have the
// image or the text service stopped (SIGSTOP) for 1 to 6 s or killed at a random moment of them. With
// SKRIM_SITTING_EXPORT_ATTACKS set, after the exports each kind is made again with the application killed at a random
// moment of it, then again whole; the searchable PDF and the text once more with the text service or its worker stopped
// or killed in them (SKRIM_SITTING_TEXT_BLOWS times, once unless it asks for more), where a stop must not fail them;
// and each onto a small disk that it fills, where the bench may mount one. With SKRIM_SITTING_FULL_DISK set to a
// number, the image and state folders are memory disks of their own (mounting them takes root), and that many bursts
// find one of them all but full in turn, with room for no more than about a page; the room is given back after the
// burst. There the power cut is a kill. With SKRIM_SITTING_DROPS set, before each start a pipe, a link to /dev/zero and
// a huge sparse file (4 GB) that begins as a JPEG are dropped under pictures' names into each folder of the image
// folder.
//
// With SKRIM_SITTING_SERVICE_MEMORY_MB set to a number, each service of the application is given no more than that
// many megabytes of data, as on a machine with little memory free: what it asks beyond that fails. With
// SKRIM_SITTING_FILLING_STATE_DISK set to a number, the state folder is a memory disk of its own of that many megabytes
// (1024 where no number is given), which other files fill slowly as the book grows, until from nine tenths of the book
// on no room is left; once the application tells that the disk is full, the room is given back, as by the user who has
// made some, and the failed pages are tried again, as their notice asks. There too the power cut is a kill.
//
// After every step the pages are counted: those listed and the numbers printed on them, set against what the step
// should have made of the list before; the files, the journal's entries, and doubles by name, content and number. The
// memory and open files of the application and its services are sampled after each step, and the application times
// the longest stall of its main thread in each order.
using namespace skrim;
using namespace std::chrono_literals;
using sitting::Watch;
using soak::Child;
using soak::childrenOf;

namespace {

using sitting::Clock;
using sitting::Numbers;

/// 300 spreads, unless SKRIM_SITTING_SPREADS asks for a shorter sitting.
const int kSpreads =
    qEnvironmentVariableIsSet("SKRIM_SITTING_SPREADS") ? qEnvironmentVariableIntValue("SKRIM_SITTING_SPREADS") : 300;
constexpr auto kLongestOrder = 40min;
/// A stall of the application's main thread this long is told as it comes.
constexpr int kToldStallMs = 250;
/// A quit that waits for a held service waits this long at most before the application counts as hung.
constexpr auto kLongestQuit = 90s;
/// The kind of edit that the kill falls in: "rescan", "delete" or "insert" in SKRIM_SITTING_KILLED_EDIT, or any.
const QString kKilledEdit = qEnvironmentVariable("SKRIM_SITTING_KILLED_EDIT");
/// Kills in edits, spread over the second quarter of the book: 1, unless SKRIM_SITTING_EDIT_KILLS asks for more.
const int kEditKills = std::max(1, qEnvironmentVariableIntValue("SKRIM_SITTING_EDIT_KILLS"));
/// Kills in bursts, spread over the second and third quarters of the book: 1, unless SKRIM_SITTING_BURST_KILLS asks
/// for more.
const int kBurstKills = std::max(1, qEnvironmentVariableIntValue("SKRIM_SITTING_BURST_KILLS"));
/// Changes of language, each with the restart that it asks for: none, unless SKRIM_SITTING_RELAUNCHES asks for some.
const int kRelaunches = std::max(0, qEnvironmentVariableIntValue("SKRIM_SITTING_RELAUNCHES"));
/// Of those, how many hold the image service while a spread is scanned again, so that the restart that asks nothing
/// finds the re-scan still being made: none, unless SKRIM_SITTING_HELD_RELAUNCHES asks for some.
const int kHeldRelaunches = std::clamp(qEnvironmentVariableIntValue("SKRIM_SITTING_HELD_RELAUNCHES"), 0, kRelaunches);
/// With SKRIM_SITTING_HELD_KILLED set, a held relaunch that lets its services go kills them in place of releasing them,
/// as a service that crashes on the page; set to "always", also each service started again meanwhile, until the quit
/// ends, so that the re-scan fails in the quit.
const bool kHeldKilled = qEnvironmentVariableIsSet("SKRIM_SITTING_HELD_KILLED");
const bool kHeldKilledAlways = qEnvironmentVariable("SKRIM_SITTING_HELD_KILLED") == "always";
/// Steps of the wall clock: none, unless SKRIM_SITTING_CLOCK_STEPS asks for some.
const int kClockSteps = std::max(0, qEnvironmentVariableIntValue("SKRIM_SITTING_CLOCK_STEPS"));
/// Bursts with a service stopped or killed: none, unless SKRIM_SITTING_SERVICE_BLOWS asks for some.
const int kServiceBlows = std::max(0, qEnvironmentVariableIntValue("SKRIM_SITTING_SERVICE_BLOWS"));
const bool kExportAttacks = qEnvironmentVariableIsSet("SKRIM_SITTING_EXPORT_ATTACKS");
const bool kDrops = qEnvironmentVariableIsSet("SKRIM_SITTING_DROPS");
/// Bursts onto a full disk: none, unless SKRIM_SITTING_FULL_DISK asks for some.
const int kFullDisks = std::max(0, qEnvironmentVariableIntValue("SKRIM_SITTING_FULL_DISK"));
/// The data that each service may have, in bytes: no limit, unless SKRIM_SITTING_SERVICE_MEMORY_MB sets one.
const long long kServiceMemory = (long long)std::max(0, qEnvironmentVariableIntValue("SKRIM_SITTING_SERVICE_MEMORY_MB"))
                                 << 20;
const bool kFillingStateDisk = qEnvironmentVariableIsSet("SKRIM_SITTING_FILLING_STATE_DISK");
const qint64 kStateDiskMb = qEnvironmentVariableIntValue("SKRIM_SITTING_FILLING_STATE_DISK") > 0
                                ? qEnvironmentVariableIntValue("SKRIM_SITTING_FILLING_STATE_DISK")
                                : 1024;
/// The image or the state folder is a memory disk of its own: a power cut there is a kill.
const bool kOwnDisks = kFullDisks > 0 || kFillingStateDisk;
/// Edits wait for a list of this many pages, as after a relaunch has cleared it.
constexpr qsizetype kFewestToEdit = 4;
/// The languages that the relaunches go through in turn, back to English at the end.
const QStringList kLanguages{"de", "ja", "ar", "fr", "zh-Hans", "en"};
/// Hands-free: the pages turned for automatic capture to take, with a click now and then, Back now and then in
/// mid-turn, and the kills and relaunches in a turn; the edits still by the button.
const bool kHandsFree = qEnvironmentVariableIsSet(sitting::kHandsFree);

QString stateFolder()
{
    return qEnvironmentVariable("XDG_STATE_HOME") + "/com.skrim.scanner";
}

/// The two journals, under the state folder.
constexpr std::array<const char*, 2> kJournals = {"/home/before_pro.json", "/home/after_pro.json"};

QString imageFolder()
{
    return QDir::home().filePath("SkrimImages");
}

Numbers numbersOf(const QString& words)
{
    Numbers numbers;
    for (const QString& word : words.split(u' ', Qt::SkipEmptyParts))
        numbers << word.toInt();
    return numbers;
}

QString textOf(const Numbers& numbers)
{
    QStringList words;
    for (const int number : numbers)
        words << QString::number(number);
    return words.join(u' ');
}

int numberOn(const cv::Mat& page)
{
    return page.empty() ? 0 : sim::readPageNumber(page).value_or(0);
}

/// What the counts found wrong, over the whole sitting.
struct Faults : soak::PageFaults {
    int unexpected = 0;
    int outOfOrder = 0;
    int unreadable = 0;
    int journalMismatches = 0;
    int declinedBack = 0;
    int steps = 0;
    int stepsWithAFault = 0;
};

class Sitting : public sitting::Stage {
public:
    Sitting(test::Simulator& scanner, std::mt19937& random)
        : scanner_(scanner), random_(random), environment_(QProcessEnvironment::systemEnvironment())
    {
    }

    ~Sitting() override { application_.reset(); }

    void run()
    {
        // By the pages listed: a book of twice as many pages as spreads, whatever the edits took away.
        const qsizetype pages = 2 * qsizetype(kSpreads);
        if (kFullDisks > 0)
            for (const QString& folder : {imageFolder(), stateFolder()})
                disks_.mount(folder, qint64(4) << 30);
        else if (kFillingStateDisk)
            disks_.mount(stateFolder(), kStateDiskMb << 20);
        if (kFillingStateDisk)
            filling_.emplace(stateFolder(), pages);
        start("--sitting");
        const qsizetype killInBurstAt = pages / 4, killInEditAt = pages / 2, cutAt = pages * 3 / 4,
                        ruleAt = pages * 2 / 5;
        int nextEditAt = 8, nextBackAt = 5;
        bool cut = false, ruleChanged = false;
        int burstKills = 0;
        int editKills = 0;
        std::vector<qsizetype> relaunchAt;
        for (int relaunch = 0; relaunch < kRelaunches; ++relaunch)
            relaunchAt.push_back(std::uniform_int_distribution<qsizetype>(pages / 10, pages * 9 / 10)(random_));
        std::ranges::sort(relaunchAt);
        std::vector<int> drawn(size_t(kRelaunches), 0);
        std::iota(drawn.begin(), drawn.end(), 0);
        std::ranges::shuffle(drawn, random_);
        const std::set<int> held(drawn.begin(), drawn.begin() + kHeldRelaunches);
        int capturesAtRelaunch = 0;
        const auto pointsInBook = [&](int count) {
            std::vector<qsizetype> at;
            for (int point = 0; point < count; ++point)
                at.push_back(std::uniform_int_distribution<qsizetype>(pages / 20, pages * 9 / 10)(random_));
            std::ranges::sort(at);
            return at;
        };
        const std::vector<qsizetype> clockAt = pointsInBook(kClockSteps), blowAt = pointsInBook(kServiceBlows),
                                     fullAt = pointsInBook(kFullDisks);
        if (kClockSteps > 0 && !clock_.fakeIn(environment_))
            throw std::runtime_error("without faketime the clock cannot be stepped");
        // A relaunch clears the list, as the language page says; the pages it held count on, in their folders.
        while (model_.size() + setAside_ < pages) {
            const qsizetype listed = model_.size() + setAside_;
            if (filling_ && stateDiskFull_) {
                // As the user whom the application told: room made, and the failed pages tried again.
                std::fprintf(stderr, "sitting: the room on the state folder's disk given back after %d captures\n",
                             captures_);
                filling_.reset();
                journalToldUnwritten_ = false;
                tryAgain("the failed pages tried again once the state folder's disk had room", model_);
                stateDiskFull_ = false;
                continue;
            }
            if (filling_)
                filling_->follow(listed);
            // A few times in a row at most: a page may need more memory than a service has.
            if (kServiceMemory > 0 && model_.contains(0) && unreadRetries_ < 3) {
                ++unreadRetries_;
                tryAgain("the pages kept unread tried again", model_);
                continue;
            }
            unreadRetries_ = model_.contains(0) ? unreadRetries_ : 0;
            // A few captures between two relaunches, whose points a short book may draw close together.
            if (size_t(relaunches_) < relaunchAt.size() && listed >= relaunchAt[relaunches_] &&
                captures_ >= capturesAtRelaunch + 4) {
                if (held.contains(relaunches_))
                    heldRelaunch();
                else
                    relaunch(relaunches_ > 0 && random_() % 2 == 0);
                takeLyingSpreadAfter("a relaunch");
                capturesAtRelaunch = captures_;
            } else if (burstKills < kBurstKills && listed >= killInBurstAt + burstKills * pages / 2 / kBurstKills) {
                ++burstKills;
                killDuringBurst(false);
            } else if (editKills < kEditKills && listed >= killInEditAt + editKills * pages / 4 / kEditKills &&
                       model_.size() >= kFewestToEdit) {
                ++editKills;
                const QString edit = drawEdit(kKilledEdit);
                killDuring(edit, int(1.2 * editMs_[edit.section(u' ', 0, 0)].mean()), false);
            } else if (!cut && listed >= cutAt) {
                cut = true;
                // The folders that a power cut puts back must share the disk of its records: on memory disks of
                // their own the cut is a kill.
                if (!kOwnDisks)
                    order("watch-power");
                burst(3);
                killDuringBurst(!kOwnDisks);
            } else if (!ruleChanged && listed >= ruleAt) {
                ruleChanged = true;
                order("rule book");
                checkList("a new naming rule", model_);
            } else if (size_t(clock_.count()) < clockAt.size() && listed >= clockAt[clock_.count()]) {
                clock_.step(random_);
            } else if (size_t(serviceBlows_) < blowAt.size() && listed >= blowAt[serviceBlows_]) {
                blowAServiceDuringBurst();
            } else if (size_t(fullDisks_) < fullAt.size() && listed >= fullAt[fullDisks_] &&
                       model_.size() >= kFewestToEdit) {
                burstOnAFullDisk();
            } else if (captures_ >= nextEditAt && model_.size() >= kFewestToEdit) {
                nextEditAt += std::uniform_int_distribution(6, 14)(random_);
                edit(drawEdit());
            } else if (kHandsFree && captures_ >= nextBackAt) {
                nextBackAt += std::uniform_int_distribution(8, 20)(random_);
                backInTurn();
            } else {
                const int left = int((pages - listed + 1) / 2);
                burst(std::min(left, std::uniform_int_distribution(2, 10)(random_)));
            }
        }
        if (filling_)
            std::fprintf(stderr, "sitting: the state folder's disk was never told full\n");
        filling_.reset();
        exportAll();
        if (kExportAttacks)
            exportAttacks_.run();
        killWithTheWholeBook();
        declineAndStartAgain();
        application_->quit();
        application_.reset();
    }

    void report() const
    {
        watch_.report();
        bench::report("sitting.captures", captures_);
        bench::report("sitting.pages_listed", int(model_.size()));
        if (kRelaunches > 0)
            bench::report("sitting.pages_let_go_by_relaunches", int(setAside_));
        bench::report("sitting.capture_ms_in_bursts", captureMs_.mean());
        const char* pressedSteps[] = {"waiting_for_the_controls", "turning_the_page",
                                      "from_the_click_to_the_listed_pair", "reading_the_numbers_printed_on_the_pages"};
        for (int step = 0; step < 4 && !pressedSteps_[step].empty(); ++step)
            bench::report(std::string("sitting.pressed_capture_median_ms_") + pressedSteps[step],
                          bench::median(pressedSteps_[step]));
        for (int step = 0; step < 4 && !pressedSteps_[step].empty(); ++step)
            reportAlongTheBook(std::string("sitting.pressed_capture_median_ms_") + pressedSteps[step],
                               pressedSteps_[step]);
        reportRoad();
        if (kHandsFree) {
            bench::report("sitting.turns", turns_);
            bench::report("sitting.turns_with_a_click", clickedTurns_);
            bench::report("sitting.turns_with_a_click_that_gave_two_shots", clickedTwice_);
            bench::report("sitting.turns_missed", missedTurns_);
            bench::report("sitting.turns_with_a_wrong_count_of_shots", wrongShots_);
            bench::report("sitting.backs_in_mid_turn", backsInTurn_);
            bench::report("sitting.backs_in_mid_turn_before_the_shot", backsBeforeShot_);
            bench::report("sitting.spreads_taken_by_a_click_after_a_disturbance", lyingTaken_);
        }
        bench::report("sitting.edits", edits_);
        bench::report("sitting.kills", kills_);
        bench::report("sitting.power_cuts", cuts_);
        if (kRelaunches > 0) {
            bench::report("sitting.relaunches", relaunches_);
            bench::report("sitting.relaunches_killed", relaunchesKilled_);
            bench::report("sitting.relaunch_ms", relaunchMs_.mean());
            bench::report("sitting.captures_at_a_relaunch_not_made", atRelaunchNotMade_);
        }
        if (kHeldRelaunches > 0) {
            bench::report("sitting.relaunches_held", heldRelaunches_);
            bench::report("sitting.relaunches_held_and_released_during_the_quit", heldReleased_);
            if (kHeldKilled)
                bench::report("sitting.relaunches_held_and_killed_during_the_quit", heldKilled_);
            bench::report("sitting.held_relaunch_quit_ms", heldQuitMs_.mean());
            bench::report("sitting.held_services_left_by_the_quit", heldLeft_);
        }
        if (kClockSteps > 0)
            bench::report("sitting.clock_steps", clock_.count());
        if (kServiceBlows > 0 || kExportAttacks) {
            bench::report("sitting.services_stopped", blows_.stopped());
            bench::report("sitting.services_killed", blows_.killed());
        }
        if (kFullDisks > 0)
            bench::report("sitting.bursts_onto_a_full_disk", fullDisks_);
        if (kServiceMemory > 0)
            bench::report("sitting.services_with_their_memory_limited", servicesLimited_);
        if (kServiceMemory > 0)
            bench::report("sitting.pages_listed_unread_at_a_step", keptUnread_);
        if (kServiceMemory > 0)
            bench::report("sitting.exports_told_as_failed", exportsToldFailed_);
        if (kExportAttacks)
            exportAttacks_.report();
        bench::report("sitting.steps", faults_.steps);
        bench::report("sitting.steps_with_a_fault", faults_.stepsWithAFault);
        bench::report("sitting.pages_lost", faults_.lost);
        bench::report("sitting.pages_unexpected", faults_.unexpected);
        bench::report("sitting.doubled_by_name", faults_.doubledByName);
        bench::report("sitting.doubled_by_content", faults_.doubledByContent);
        bench::report("sitting.doubled_by_page_number", faults_.doubledByNumber);
        bench::report("sitting.out_of_order", faults_.outOfOrder);
        bench::report("sitting.unreadable", faults_.unreadable);
        bench::report("sitting.listed_without_a_file", faults_.listedWithoutFile);
        bench::report("sitting.journal_mismatches", faults_.journalMismatches);
        bench::report("sitting.declined_pages_back", faults_.declinedBack);
        for (const auto& [kind, faults] : exportFaults_)
            bench::report("sitting.export_faults_" + kind, faults);
        if (const auto largest = std::ranges::max_element(startsMs_); largest != startsMs_.end()) {
            bench::report("sitting.largest_journal_at_a_start", largest->journaled);
            bench::report("sitting.start_ms_to_the_question_with_the_largest_journal", largest->askedMs);
            bench::report("sitting.start_ms_to_the_list_with_the_largest_journal", largest->listedMs);
        }
        reportStalls();
        const auto [mb, files] = watch_.mostGrowth();
        bench::report("sitting.most_growth_once_warm_mb", mb);
        bench::report("sitting.most_growth_once_warm_open_files", files);
    }

private:
    /// The median of one figure per capture where the list holds about 50, 300 and 600 pages, two a capture: whether a
    /// step grows with the length of the book.
    static void reportAlongTheBook(const std::string& name, const std::vector<double>& perCapture)
    {
        constexpr size_t kWindow = 20;
        if (perCapture.size() < 2 * kWindow)
            return;
        for (const size_t pages : {50, 300, 600}) {
            const size_t capture = pages / 2;
            if (capture > perCapture.size() + kWindow)
                continue;
            const size_t from = std::min(capture - kWindow / 2, perCapture.size() - kWindow);
            const size_t to = from + kWindow;
            bench::report(name + "_near_page_" + std::to_string(pages),
                          bench::median({perCapture.begin() + qsizetype(from), perCapture.begin() + qsizetype(to)}));
        }
    }

    /// The main thread's longest stall in each order, as the application timed it: the longest of all, and of the
    /// orders in the first and the last hundred spreads, and the 99th percentile of the orders' longest.
    void reportStalls() const
    {
        if (stallsMs_.empty())
            return;
        const auto longest = [&](int from, int to) {
            int most = 0;
            for (const auto& [captures, ms] : stallsMs_)
                most = captures >= from && captures < to ? std::max(most, ms) : most;
            return most;
        };
        bench::report("sitting.main_thread_longest_stall_ms", longest(0, INT_MAX));
        bench::report("sitting.main_thread_longest_stall_ms_in_the_first_hundred_spreads", longest(0, 100));
        bench::report("sitting.main_thread_longest_stall_ms_in_the_last_hundred_spreads",
                      longest(std::max(0, captures_ - 100), INT_MAX));
        // Of the orders' longest stalls: where the longest is one moment, this is what the sitting meets often.
        const auto percentile99 = [](const std::vector<std::pair<int, int>>& stalls) {
            std::vector<int> ms;
            for (const auto& stall : stalls)
                ms.push_back(stall.second);
            std::ranges::sort(ms);
            return ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        };
        bench::report("sitting.main_thread_stall_ms_99th_percentile_of_the_orders", percentile99(stallsMs_));
        if (stallsOfHeldTurnsMs_.empty())
            return;
        // SKRIM_SITTING_BLOCKING_TURNS: the orders whose turns held the main thread as the driver once did.
        const int heldLongest = std::ranges::max(stallsOfHeldTurnsMs_, {}, &std::pair<int, int>::second).second;
        bench::report("sitting.main_thread_longest_stall_ms_of_orders_with_held_turns", heldLongest);
        bench::report("sitting.main_thread_stall_ms_99th_percentile_of_orders_with_held_turns",
                      percentile99(stallsOfHeldTurnsMs_));
        bench::report("sitting.main_thread_longest_stall_to_with_held_turns",
                      double(longest(0, INT_MAX)) / std::max(heldLongest, 1));
        bench::report("sitting.main_thread_stall_99th_percentile_to_with_held_turns",
                      double(percentile99(stallsMs_)) / std::max(percentile99(stallsOfHeldTurnsMs_), 1));
    }

    /// The road of each capture through the application, as its log tells it: from the shot asked of the scanner to
    /// the pair's still arriving, its files written and checked, the queue starting on it, the journal of it, its pages
    /// written and their journal. The median of each step, and of the whole road in the first and last hundred
    /// captures, where the list is short and long.
    void reportRoad() const
    {
        QFile log(stateFolder() + "/SkrimScanner.log");
        if (!log.open(QIODevice::ReadOnly))
            return;
        enum Step { Asked, StillCame, PairChecked, Started, Queued, PagesDone, Journaled, Steps };
        const std::pair<Step, const char*> marks[] = {
            {Asked, "| Notice device to take photo"},
            {StillCame, "| received a still image"},
            {PairChecked, "| original: "},
            {Started, "| Page Mode: "},
            {Queued, "/before_pro.json"},
            {PagesDone, "| Image Completed "},
            {Journaled, "/after_pro.json"},
        };
        // Each step follows the one before, but for the journal of the pair, which its own thread writes while the
        // queue starts.
        const auto after = [](Step step) {
            return step == Queued ? PairChecked : step == PagesDone ? Queued : Step(step - 1);
        };
        std::vector<std::array<qint64, Steps>> roads;
        std::array<qint64, Steps> road{};
        while (!log.atEnd()) {
            const QByteArray line = log.readLine();
            const QDateTime time = QDateTime::fromString(QString::fromLatin1(line.left(23)), "yyyy-MM-dd HH:mm:ss zzz");
            for (const auto& [step, mark] : marks) {
                if (!time.isValid() || !line.contains(mark))
                    continue;
                // A road that breaks off, as by a kill, is left out; the next starts at its ask.
                if (step == Asked)
                    road.fill(0);
                const bool follows = step == Asked || (road[after(step)] != 0 && (step != PagesDone || road[Started]));
                if (!follows || road[step] != 0)
                    continue;
                road[step] = time.toMSecsSinceEpoch();
                if (step == Journaled) {
                    roads.push_back(road);
                    road.fill(0);
                }
            }
        }
        bench::report("sitting.roads", double(roads.size()));
        if (roads.empty())
            return;
        const char* names[] = {"",
                               "the_stills_to_come",
                               "their_files_to_be_written_and_checked",
                               "the_queue_to_start_on_them",
                               "their_journal",
                               "their_pages_to_be_written",
                               "the_pages_journal"};
        for (int step = StillCame; step < Steps; ++step) {
            // The pages are written from the queue's start on, the service's work among it.
            const Step from = step == PagesDone ? Started : after(Step(step));
            std::vector<double> ms;
            for (const auto& one : roads)
                ms.push_back(double(one[step] - one[from]));
            bench::report(std::string("sitting.road_median_ms_for_") + names[step], bench::median(ms));
            reportAlongTheBook(std::string("sitting.road_median_ms_for_") + names[step], ms);
        }
        const auto wholeRoads = [&](size_t from, size_t to) {
            std::vector<double> ms;
            for (size_t at = from; at < std::min(to, roads.size()); ++at)
                ms.push_back(double(roads[at][Journaled] - roads[at][Asked]));
            return bench::median(ms);
        };
        bench::report("sitting.road_median_ms_of_the_first_hundred", wholeRoads(0, 100));
        bench::report("sitting.road_median_ms_of_the_last_hundred",
                      wholeRoads(roads.size() - std::min<size_t>(100, roads.size()), roads.size()));
    }

    // Talking to the application

    void start(const char* mode)
    {
        if (kDrops)
            sitting::dropStrangeFiles(imageFolder());
        ++run_;
        asked_.clear();
        // Only a start on a journal: the others list nothing until the next step.
        if (const int journaled = journalEntries(); journaled >= 0)
            starting_ = Start{Clock::now(), journaled};
        application_ = std::make_unique<Child>(mode, environment_);
        await([&](const QString& line) { return line == "ready"; }, "the application to start");
        watch_.sample(application_->pid(), run_);
        limitServicesMemory();
    }

    /// Each service started since the last step given no more memory than SKRIM_SITTING_SERVICE_MEMORY_MB allows.
    void limitServicesMemory()
    {
        if (kServiceMemory > 0)
            servicesLimited_ += sitting::limitServicesMemory(application_->pid(), kServiceMemory);
    }

    /// A start on a journal is timed from its launch to the restore's question, and to its list, once the store has
    /// settled the restore: with the pages that the journal offered it.
    void timeStart()
    {
        if (!starting_)
            return;
        const auto since = [&](Clock::time_point then) {
            return std::chrono::duration<double, std::milli>(then - starting_->launched).count();
        };
        const double askedMs = starting_->asked ? since(*starting_->asked) : -1, listedMs = since(Clock::now());
        startsMs_.push_back({starting_->journaled, askedMs, listedMs});
        std::fprintf(stderr,
                     "sitting: a start with %d pages in the journal asked after %.0f ms and listed after %.0f\n",
                     starting_->journaled, askedMs, listedMs);
        starting_.reset();
    }

    /// Each line that the application says until `until` holds for one, or it has ended.
    QStringList await(const std::function<bool(const QString&)>& until, const char* what) override
    {
        QStringList heard;
        const auto giveUp = Clock::now() + kLongestOrder;
        while (Clock::now() < giveUp) {
            const std::optional<QString> line = application_->nextLine(500ms);
            if (!line) {
                if (!application_->isRunning())
                    break;
                continue;
            }
            hear(*line);
            heard << *line;
            if (until(*line))
                return heard;
        }
        throw std::runtime_error(std::string("waited in vain for ") + what);
    }

    void hear(const QString& line) override
    {
        if (line.startsWith("listed "))
            listed_ = soak::pathsOfLine(line.mid(7));
        else if (line == "listed")
            listed_.clear();
        else if (line.startsWith("numbers"))
            shown_ = numbersOf(line.mid(7));
        else if (line.startsWith("asked "))
            asked_ << line.mid(6);
        else if (const Numbers ms = numbersOf(line.mid(6)); line.startsWith("steps ") && ms.size() == 4)
            for (int step = 0; step < 4; ++step)
                pressedSteps_[step].push_back(ms[step]);
        // In whatever language the application speaks: a file of the state folder that could not be written.
        stateDiskFull_ |= filling_ && line.startsWith("sheet ") && line.contains(stateFolder() + u'/');
        // The recovery record that could not be written, named in the notice: the journal on the disk stays behind.
        journalToldUnwritten_ |= line.startsWith("sheet ") && std::ranges::any_of(kJournals, [&](const char* journal) {
                                     return line.contains(stateFolder() + journal);
                                 });
        if (line.startsWith("stall ")) {
            const int ms = line.split(u' ').value(1).toInt();
            (line.endsWith(" held") ? stallsOfHeldTurnsMs_ : stallsMs_).emplace_back(captures_, ms);
            if (ms >= kToldStallMs)
                std::fprintf(stderr, "sitting: after %d captures the main thread stalled for %d ms\n", captures_, ms);
        }
        if (line.startsWith("asked ") && starting_ && !starting_->asked)
            starting_->asked = Clock::now();
        else if (line == "settled")
            timeStart();
        if (line.startsWith("trouble ") || line.startsWith("sheet ") || line.startsWith("asked ") ||
            line.startsWith("exported "))
            std::fprintf(stderr, "sitting: after %d captures the application says: %s\n", captures_, qPrintable(line));
    }

    QStringList order(const QString& command) override
    {
        application_->order(command.toUtf8());
        const QStringList heard = await([&](const QString& line) { return line == "done " + command; }, "an order");
        watch_.sample(application_->pid(), run_);
        limitServicesMemory();
        if (captures_ >= nextTraceAt_) {
            nextTraceAt_ = captures_ + 25;
            QStringList programs{
                QString("application %1 MB").arg(sitting::residentMbIfThere(application_->pid()), 0, 'f', 0)};
            for (const auto& [service, command] : childrenOf(application_->pid()))
                if (const double mb = sitting::residentMbIfThere(service.pid()); mb >= 0)
                    programs << QString("%1 %2 MB").arg(command).arg(mb, 0, 'f', 0);
            std::fprintf(stderr, "sitting: after %d captures: %s\n", captures_, qPrintable(programs.join(", ")));
        }
        return heard;
    }

    static Numbers capturedIn(const QStringList& heard)
    {
        Numbers numbers;
        for (const QString& line : heard)
            if (line.startsWith("captured"))
                numbers << numbersOf(line.mid(8));
        return numbers;
    }

    // Steps

    void captureBurst(int count)
    {
        const Numbers before = model_;
        const auto began = Clock::now();
        const Numbers captured = capturedIn(order(QString("capture %1").arg(count)));
        captureMs_.add(std::chrono::duration<double, std::milli>(Clock::now() - began).count() / count);
        captures_ += count;
        knowPairs(captured);
        checkList(QString("a burst of %1 captures").arg(count).toUtf8(), before + captured);
    }

    void burst(int count) { kHandsFree ? turnBurst(count) : captureBurst(count); }

    /// The first page of each pair that the scanner has sent.
    Numbers shotsSent()
    {
        Numbers pages;
        for (const QByteArray& line : scanner_.run("shots").split('\n'))
            if (const QList<QByteArray> fields = line.split(' '); fields.size() >= 6)
                pages << fields[5].toInt();
        return pages;
    }

    /// The pages that the pairs sent since `sentBefore` show, in their order.
    Numbers pagesSince(qsizetype sentBefore)
    {
        Numbers pages;
        for (const int first : shotsSent().mid(sentBefore))
            pages << first << first + 1;
        return pages;
    }

    /// Hands-free turns, a few with a click at a random moment of the turn. Each turn without a click must give one
    /// shot, and with one, one or two; the list must gain the pages of the shots that the scanner sent, once each.
    void turnBurst(int count)
    {
        Numbers expected = model_;
        const auto began = Clock::now();
        for (int turn = 0; turn < count; ++turn) {
            const int clickAfterMs = random_() % 4 == 0 ? std::uniform_int_distribution(0, 3000)(random_) : -1;
            const qsizetype sentBefore = shotsSent().size();
            const QStringList heard = order(QString("turn %1").arg(clickAfterMs));
            ++turns_;
            clickedTurns_ += clickAfterMs >= 0;
            Numbers made = pagesSince(sentBefore);
            const qsizetype shots = made.size() / 2;
            const bool isRight = clickAfterMs < 0 ? shots == 1 : shots == 1 || shots == 2;
            if (shots == 2 && clickAfterMs >= 0 && made[0] == made[2]) {
                ++clickedTwice_;
                askedTwice_.insert(made[0]);
                askedTwice_.insert(made[1]);
            }
            if (clickAfterMs >= 0) {
                const auto countedAt =
                    std::ranges::find_if(heard, [](const QString& line) { return line.startsWith("counted at "); });
                std::fprintf(stderr, "sitting: a turn clicked after %d ms%s gave %lld shot(s), %s ms into it\n",
                             clickAfterMs, heard.contains("clicked at rest") ? ", as the controls rested," : "",
                             qlonglong(shots), countedAt == heard.end() ? "" : qPrintable(countedAt->mid(8)));
            }
            if (heard.contains("missed")) {
                ++missedTurns_;
                std::fprintf(stderr, "sitting: a turn was not taken <- fault\n");
            }
            if (!isRight) {
                ++wrongShots_;
                std::fprintf(stderr, "sitting: a turn%s gave %lld shots, of %s <- fault\n",
                             clickAfterMs < 0 ? "" : qPrintable(QString(" clicked after %1 ms").arg(clickAfterMs)),
                             qlonglong(shots), qPrintable(textOf(made)));
            }
            captures_ += int(shots);
            knowPairs(made);
            expected << made;
            if (shots == 0)
                expected << takeLyingSpread(expected);
        }
        captureMs_.add(std::chrono::duration<double, std::milli>(Clock::now() - began).count() / count);
        checkList(QString("a burst of %1 turns").arg(count).toUtf8(), expected);
    }

    /// Where a disturbance left the spread that lies there untaken, the user takes it by a click, as at the start:
    /// one shot of it. Gives the pages that the click added. A spread of which a page is listed was taken, though the
    /// user may have deleted its other page since.
    Numbers takeLyingSpread(const Numbers& listed)
    {
        const int lying = scanner_.run("spread").trimmed().toInt();
        if (lying <= 0 || listed.contains(lying) || listed.contains(lying + 1) || letGo_.contains(lying))
            return {};
        const qsizetype sentBefore = shotsSent().size();
        const QStringList heard = order("shoot");
        const Numbers made = pagesSince(sentBefore);
        ++lyingTaken_;
        ++captures_;
        knowPairs(made);
        if (made != Numbers{lying, lying + 1}) {
            ++wrongShots_;
            std::fprintf(stderr, "sitting: the click on spread %d gave %s <- fault\n", lying, qPrintable(textOf(made)));
        }
        // On a full disk the shot may not be kept, as the application then tells, asking for the page again: no pages
        // of it come to the list.
        if (onAFullDisk_ &&
            std::ranges::any_of(heard, [](const QString& line) { return line.startsWith("trouble "); })) {
            std::fprintf(stderr, "sitting: the click on spread %d was told as not saved\n", lying);
            return {};
        }
        return made;
    }

    /// After a disturbance, the spread left untaken taken by a click, and the list checked.
    void takeLyingSpreadAfter(const QByteArray& step)
    {
        if (!kHandsFree)
            return;
        if (const Numbers made = takeLyingSpread(model_); !made.isEmpty())
            checkList("a click on the spread left untaken after " + step, model_ + made);
    }

    /// Hands-free, Back at a random moment of a turn: the turn gives its shot or none, and the spread is taken by a
    /// click on the next visit where it gave none.
    void backInTurn()
    {
        const Numbers before = model_;
        const qsizetype sentBefore = shotsSent().size();
        const int afterMs = std::uniform_int_distribution(0, 4500)(random_);
        order(QString("back-in-turn %1").arg(afterMs));
        ++backsInTurn_;
        const Numbers made = pagesSince(sentBefore);
        if (made.size() > 2) {
            ++wrongShots_;
            std::fprintf(stderr, "sitting: Back after %d ms of a turn left %lld shots <- fault\n", afterMs,
                         qlonglong(made.size() / 2));
        }
        backsBeforeShot_ += made.isEmpty();
        captures_ += int(made.size() / 2);
        knowPairs(made);
        const QByteArray step = QString("Back %1 ms into a turn").arg(afterMs).toUtf8();
        checkList(step, before + made);
        takeLyingSpreadAfter(step);
    }

    void knowPairs(const Numbers& captured)
    {
        for (qsizetype at = 0; at + 1 < captured.size(); at += 2)
            leftPages_.insert(captured[at]);
    }

    /// A re-scan of a spread, a page deleted, or a spread inserted before a page, at a random place of the book; of
    /// the kind that `only` names, if any.
    QString drawEdit(const QString& only = {})
    {
        static const QStringList kKinds{"rescan", "delete", "insert"};
        const int drawn = int(random_() % 3);
        const int kind = kKinds.contains(only) ? int(kKinds.indexOf(only)) : drawn;
        if (kind == 0) {
            std::vector<int> spreads;
            for (qsizetype row = 0; row + 1 < model_.size(); ++row)
                if (leftPages_.contains(model_[row]) && model_[row + 1] == model_[row] + 1)
                    spreads.push_back(int(row));
            if (!spreads.empty())
                return QString("rescan %1").arg(spreads[random_() % spreads.size()]);
        }
        const int row = int(random_() % std::max<qsizetype>(1, model_.size()));
        return QString(kind == 1 ? "delete %1" : "insert %1").arg(row);
    }

    /// What the list should be once the edit is done, given the pages that it listed.
    Numbers afterEdit(const QString& edit, const Numbers& listed) const
    {
        const QStringList words = edit.split(u' ');
        const int row = words[1].toInt();
        Numbers expected = model_;
        if (words[0] == "delete") {
            expected.removeAt(row);
        } else {
            const Numbers made = listed.mid(row, 2);
            if (words[0] == "rescan")
                expected.remove(row, 2);
            for (qsizetype at = made.size() - 1; at >= 0; --at)
                expected.insert(row, made[at]);
        }
        return expected;
    }

    void edit(const QString& command)
    {
        ++edits_;
        const auto began = Clock::now();
        order(command);
        editMs_[command.section(u' ', 0, 0)].add(
            std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        if (!command.startsWith("delete"))
            ++captures_;
        const Numbers listed = listNow();
        const Numbers expected = afterEdit(command, listed);
        if (!command.startsWith("delete"))
            knowPairs(listed.mid(command.section(u' ', 1, 1).toInt(), 2));
        checkAgainst(command.toUtf8(), listed, expected);
    }

    /// A burst of captures, killed anywhere in it.
    void killDuringBurst(bool cutsPower)
    {
        const int count = std::uniform_int_distribution(6, 12)(random_);
        killDuring(QString(kHandsFree ? "turns %1" : "capture %1").arg(count), int(count * captureMs_.mean()),
                   cutsPower);
    }

    /// The order is given and the application killed at a random moment within `latestMs`, or once it has answered;
    /// with `cutsPower` the folders are then put back as the last flush of each left them. Started again, and the
    /// restore accepted.
    void killDuring(const QString& command, int latestMs, bool cutsPower)
    {
        const Numbers before = model_;
        const int afterMs = std::uniform_int_distribution(0, latestMs)(random_);
        const qsizetype sentBefore = shotsSent().size();
        application_->order(command.toUtf8());
        QStringList heard;
        const auto killAt = Clock::now() + afterMs * 1ms;
        bool done = false;
        while (Clock::now() < killAt && !done) {
            if (const std::optional<QString> line = application_->nextLine(20ms)) {
                hear(*line);
                heard << *line;
                done = *line == "done " + command;
            }
        }
        const int shown = int(heard.count("shown"));
        const Numbers captured = capturedIn(heard);
        application_->kill();
        application_.reset();
        ++kills_;
        if (cutsPower) {
            test::PowerCut::cut(QDir::home().filePath(".power-cut"), {imageFolder(), stateFolder()});
            ++cuts_;
        }
        std::fprintf(stderr, "sitting: %s after %d ms of \"%s\": %d capture(s) shown, %d told as made%s\n",
                     cutsPower ? "the power cut" : "killed", afterMs, qPrintable(command), shown,
                     int(captured.size() / 2), done ? ", the order done" : "");
        start("--sitting-again");
        const Numbers listed = listNow();
        const QByteArray step =
            QString("restored after %1 during \"%2\"").arg(cutsPower ? "a power cut" : "a kill", command).toUtf8();
        if (command.startsWith("capture") || command.startsWith("turns")) {
            // Every capture shown as scanned is there; any later one that the journal took may be too.
            const Numbers made = listed.mid(before.size());
            const int spreads = int(made.size() / 2);
            captures_ += spreads;
            knowPairs(made);
            const bool enough = spreads >= shown;
            if (!enough) {
                std::fprintf(stderr, "sitting: %d capture(s) shown but %d restored <- fault\n", shown, spreads);
                faults_.lost += 2 * (shown - spreads);
            }
            // Hands-free, what the restore brings is of the shots sent, in their order, and no more.
            const Numbers sent = pagesSince(sentBefore);
            // On a full disk a capture kept unread stands for its shot's pages until it is tried again.
            bool ofTheShots = !kHandsFree || made.size() <= sent.size();
            for (qsizetype at = 0; kHandsFree && ofTheShots && at < made.size(); ++at)
                ofTheShots = made[at] == sent[at] || (onAFullDisk_ && made[at] == 0);
            if (!ofTheShots)
                std::fprintf(stderr, "sitting: restored %s of the shots of %s <- fault\n", qPrintable(textOf(made)),
                             qPrintable(textOf(sent)));
            checkAgainst(step, listed, before + made, !enough || !ofTheShots);
        } else {
            // All or nothing of the edit.
            ++edits_;
            const Numbers done = afterEdit(command, listed);
            const bool isDone = listed != before;
            if (isDone && !command.startsWith("delete")) {
                ++captures_;
                knowPairs(listed.mid(command.section(u' ', 1, 1).toInt(), 2));
            }
            checkAgainst(step, listed, isDone ? done : before);
        }
        takeLyingSpreadAfter(step);
    }

    /// What the application says of the order `command` until `until`, or until it has done it, which `done` tells.
    QStringList hearUntil(const QString& command, Clock::time_point until, bool& done) override
    {
        QStringList heard;
        for (done = false; Clock::now() < until && !done;) {
            if (const std::optional<QString> line = application_->nextLine(20ms)) {
                hear(*line);
                heard << *line;
                done = *line == "done " + command;
            }
        }
        return heard;
    }

    /// A burst in which a service is stopped for a few seconds or killed at a random moment: each capture told as made
    /// is listed, in its order.
    void blowAServiceDuringBurst()
    {
        ++serviceBlows_;
        const int count = std::uniform_int_distribution(4, 10)(random_);
        const QString command = QString(kHandsFree ? "turns %1" : "capture %1").arg(count);
        const Numbers before = model_;
        const int afterMs = std::uniform_int_distribution(0, int(count * captureMs_.mean()))(random_);
        application_->order(command.toUtf8());
        bool done = false;
        QStringList heard = hearUntil(command, Clock::now() + afterMs * 1ms, done);
        QString blow = done ? "the burst done first" : blows_.blowOneOf(childrenOf(application_->pid()), random_);
        if (blow.isEmpty())
            blow = "no service running";
        std::fprintf(stderr, "sitting: %s after %d ms of \"%s\"\n", qPrintable(blow), afterMs, qPrintable(command));
        if (!done)
            heard += await([&](const QString& line) { return line == "done " + command; }, "the burst");
        const Numbers captured = capturedIn(heard);
        captures_ += int(captured.size() / 2);
        knowPairs(captured);
        checkList(QString("a burst of %1 with %2").arg(count).arg(blow).toUtf8(), before + captured);
    }

    /// A burst of a few captures with the image or the state folder all but full; then the room given back, and
    /// another burst. Each capture told as made is listed.
    void burstOnAFullDisk()
    {
        const QString folder = fullDisks_++ % 2 == 0 ? imageFolder() : stateFolder();
        // Stills take some 1.6 MB a capture, pages a tenth of it.
        const qint64 room =
            std::uniform_int_distribution<qint64>(0, folder == imageFolder() ? 400 << 10 : 3 << 20)(random_);
        sitting::Filler filler(folder, room);
        const int count = std::uniform_int_distribution(2, 3)(random_);
        const QString step = QString("a burst of %1 with %2 KB left in %3")
                                 .arg(count)
                                 .arg(room / 1024)
                                 .arg(folder == imageFolder() ? "the image folder" : "the state folder");
        std::fprintf(stderr, "sitting: %s\n", qPrintable(step));
        const Numbers before = model_;
        const QString command = QString(kHandsFree ? "turns %1" : "capture %1").arg(count);
        // One in two is killed at a random moment, and started again on the full disk.
        if (random_() % 2 == 0) {
            // Started on the full disk, the kept capture is listed unread until it is tried again.
            onAFullDisk_ = true;
            killDuring(command, int(count * captureMs_.mean()), false);
            onAFullDisk_ = false;
            filler.giveBack();
            journalToldUnwritten_ = false;
            tryAgain((step + ", killed, and tried again").toUtf8(), model_);
            burst(2);
            return;
        }
        const Numbers captured = capturedIn(order(command));
        captures_ += int(captured.size() / 2);
        knowPairs(captured);
        // A capture that was kept as its page could not be written is listed unread until the user, who has made
        // room, tries it again, as its notice asks: then it is made.
        filler.giveBack();
        journalToldUnwritten_ = false;
        tryAgain(step.toUtf8(), before + captured);
        burst(2);
    }

    /// The failed pages tried again, as their notice asks once there is room: each that was listed unread is made,
    /// and the rest of the list stays as `expected` has it.
    void tryAgain(const QByteArray& step, Numbers expected)
    {
        order("retry");
        const Numbers retried = shown_;
        for (qsizetype at = 0; at < expected.size() && at < retried.size(); ++at)
            if (expected[at] == 0)
                expected[at] = retried[at];
        checkAgainst(step, retried, expected);
    }

    /// The language changed just as a capture is made, and the restart in place that it asks for; with `kills`, cut
    /// short by SIGKILL at a random moment of it, and started again with the restore accepted.
    void relaunch(bool kills)
    {
        const Numbers before = model_;
        const QStringList listedBefore = listed_;
        const QStringList filesBefore = soak::filesUnder(imageFolder());
        ++relaunches_;
        QString command = "language " + kLanguages[languageChanges_++ % kLanguages.size()];
        if (kHandsFree) // Back at a random moment of a turn.
            command += QString(" %1").arg(std::uniform_int_distribution(0, 4500)(random_));
        const int latestMs = int(1.2 * relaunchMs_.mean(8000));
        const int afterMs = kills ? std::uniform_int_distribution(0, latestMs)(random_) : 0;
        const auto began = Clock::now();
        application_->order(command.toUtf8());
        QStringList heard;
        bool ready = false;
        if (kills) {
            const auto killAt = began + afterMs * 1ms;
            while (Clock::now() < killAt && !ready) {
                if (const std::optional<QString> line = application_->nextLine(20ms)) {
                    hear(*line);
                    heard << *line;
                    ready = *line == "ready";
                }
            }
        }
        if (kills && !ready) {
            application_->kill();
            application_.reset();
            ++kills_;
            ++relaunchesKilled_;
            std::fprintf(stderr, "sitting: killed after %d ms of \"%s\", %s\n", afterMs, qPrintable(command),
                         heard.contains("relaunch") ? "once it had started again" : "before it started again");
            start("--sitting-again");
        } else {
            ++run_;
            if (!ready)
                heard << await([](const QString& line) { return line == "ready"; }, "the relaunched application");
            if (!kills)
                relaunchMs_.add(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
            watch_.sample(application_->pid(), run_);
        }
        const Numbers listed = listNow();
        const int shown = int(heard.count("shown"));
        const QByteArray step =
            QString("relaunched by \"%1\"%2").arg(command, kills && !ready ? " and killed" : "").toUtf8();
        if (!before.isEmpty() && listed.mid(0, before.size()) == before) {
            // Killed before the list was let go: the restore brings it back, with what came since.
            // The capture shown as scanned is there; one that the screen had not yet counted may be too.
            const Numbers made = listed.mid(before.size());
            const int spreads = int(made.size() / 2);
            captures_ += spreads;
            knowPairs(made);
            atRelaunchNotMade_ += !kills && spreads == 0;
            const bool enough = spreads >= shown;
            if (!enough) {
                std::fprintf(stderr, "sitting: %d capture(s) shown but %d restored <- fault\n", shown, spreads);
                faults_.lost += 2 * (shown - spreads);
            }
            checkAgainst(step, listed, before + made, !enough || spreads > 1);
            return;
        }
        // The list was let go, its pages kept in their folders; what it lists now is what the restore offered of
        // the capture in flight.
        const std::set<QString> known(filesBefore.begin(), filesBefore.end());
        Numbers made;
        for (const QString& file : soak::filesUnder(imageFolder()))
            if (!known.contains(file))
                made << numberOn(cv::imread(file.toStdString()));
        std::ranges::sort(made);
        int gone = 0;
        for (const QString& path : listedBefore)
            gone += !QFileInfo::exists(path);
        int again = 0;
        for (const int number : made)
            again += before.contains(number);
        int unexpected = 0;
        for (const int number : listed)
            unexpected += !made.contains(number);
        const int spreads = int(made.size() / 2);
        captures_ += spreads;
        knowPairs(listed);
        atRelaunchNotMade_ += !kills && spreads == 0;
        const int lost = gone + 2 * std::max(0, shown - spreads);
        faults_.lost += lost;
        faults_.doubledByNumber += again;
        faults_.unexpected += unexpected;
        setAside_ += before.size() + made.size() - listed.size();
        letGo_.insert(before.begin(), before.end());
        letGo_.insert(made.begin(), made.end());
        std::fprintf(stderr,
                     "sitting: %s: the list let go of %lld pages, %d of whose files are gone; %lld new files, with "
                     "%s, %d of them of pages before%s\n",
                     step.constData(), qlonglong(before.size()), gone, qlonglong(made.size()), qPrintable(textOf(made)),
                     again, lost + again + unexpected ? " <- fault" : "");
        checkAgainst(step, listed, listed, lost + again + unexpected > 0 || spreads > 1);
    }

    /// A relaunch with the image service held: a spread scanned again while the service makes nothing, so that Back is
    /// refused and the language page out of reach; the restart that asks nothing comes as the session's end, past the
    /// quit's wait for the service. In half of them the service is released at a random moment of the quit, before its
    /// wait ends or after, as a machine that catches up, or with SKRIM_SITTING_HELD_KILLED killed, as a service that
    /// crashes on the page; else it is left for the quit to end. Started again with the restore accepted, the list is
    /// the one before, with the re-scan in the place of its spread, once; or, where the re-scan was made before the
    /// quit, which then kept nothing, the list was let go and the re-scan stands in the files of its spread.
    void heldRelaunch()
    {
        const QString edit = drawEdit("rescan");
        if (!edit.startsWith("rescan"))
            return relaunch(false);
        ++relaunches_;
        ++heldRelaunches_;
        const int row = edit.section(u' ', 1, 1).toInt();
        const int releaseAfterMs = random_() % 2 == 0 ? std::uniform_int_distribution(0, 12000)(random_) : -1;
        const Numbers before = model_;
        const QStringList pathsBefore = listed_;
        const qsizetype sentBefore = shotsSent().size();
        const QString command = "held-rescan " + QString::number(row);
        application_->order(command.toUtf8());
        await([](const QString& line) { return line == "hold"; }, "the re-scan to be ready");
        sitting::HeldServices held(application_->pid());
        application_->order("held");
        const QStringList heard = awaitHolding(held, command);
        const bool onItsWay = heard.contains("shown") && !std::ranges::any_of(heard, [](const QString& line) {
                                  return line.startsWith("trouble ");
                              });
        const auto began = Clock::now();
        sitting::endSession(application_->pid());
        bool released = false;
        while (application_->isRunning() && Clock::now() < began + kLongestQuit) {
            if (const std::optional<QString> line = application_->nextLine(20ms))
                hear(*line);
            if (!released && releaseAfterMs >= 0 && Clock::now() >= began + releaseAfterMs * 1ms) {
                kHeldKilled ? held.kill() : held.release();
                released = true;
            } else if (released && kHeldKilledAlways) {
                held.holdNew();
                held.kill();
            }
        }
        const double quitMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        const bool ended = !application_->isRunning();
        heldQuitMs_.add(quitMs);
        const int left = held.leftBehind();
        heldLeft_ += left;
        heldReleased_ += released && !kHeldKilled;
        heldKilled_ += released && kHeldKilled;
        application_.reset();
        std::fprintf(
            stderr,
            "sitting: the session ended with %d image service(s) held%s and the re-scan of row %d %s; the "
            "application %s after %.0f ms, %d service(s) left%s\n",
            held.count(),
            released
                ? qPrintable(QString(", %1 after %2 ms,").arg(kHeldKilled ? "killed" : "released").arg(releaseAfterMs))
                : "",
            row, onItsWay ? "on its way" : "not shown on its way", ended ? "ended" : "had not ended and was killed",
            quitMs, left, onItsWay && ended && left == 0 && held.count() > 0 ? "" : " <- fault");
        start("--sitting-again");
        const Numbers listed = listNow();
        const Numbers made = pagesSince(sentBefore);
        captures_ += int(made.size() / 2);
        knowPairs(made);
        Numbers expected = before;
        if (made.size() == 2) {
            expected[row] = made[0];
            expected[row + 1] = made[1];
        }
        const bool kept = !asked_.isEmpty();
        const Numbers inTheFiles{numberOn(cv::imread(pathsBefore.value(row).toStdString())),
                                 numberOn(cv::imread(pathsBefore.value(row + 1).toStdString()))};
        std::fprintf(stderr, "sitting: the re-scan of %s by %s, %s; the files of the spread show %s\n",
                     qPrintable(textOf(before.mid(row, 2))), qPrintable(textOf(made)),
                     kept ? "kept for the start" : "made before the quit", qPrintable(textOf(inTheFiles)));
        const bool isSound = onItsWay && ended && left == 0 && held.count() > 0 && made.size() == 2 &&
                             inTheFiles == made && (kept || released);
        const QByteArray step = QString("restored after the session ended during \"%1\"").arg(command).toUtf8();
        if (kept) {
            checkAgainst(step, listed, expected, !isSound);
        } else {
            // Nothing was left unfinished, so the quit let the list go, its pages in their folders.
            setAside_ += before.size();
            letGo_.insert(expected.begin(), expected.end());
            checkAgainst(step, listed, {}, !isSound);
        }
    }

    /// The lines until the order is done, holding meanwhile the image service that the application starts for the
    /// re-scan where none ran yet, as after a start that had no page to make. The service loads its engine before it
    /// can make a page, and is found within a few milliseconds of its start.
    QStringList awaitHolding(sitting::HeldServices& held, const QString& command)
    {
        QStringList heard;
        const auto giveUp = Clock::now() + kLongestOrder;
        while (heard.isEmpty() || heard.back() != "done " + command) {
            held.holdNew();
            if (const std::optional<QString> line = application_->nextLine(5ms)) {
                hear(*line);
                heard << *line;
            } else if (!application_->isRunning() || Clock::now() > giveUp) {
                throw std::runtime_error("waited in vain for the held re-scan");
            }
        }
        return heard;
    }

    Numbers listNow()
    {
        order("list");
        return shown_;
    }

    void checkList(const QByteArray& step, const Numbers& expected) { checkAgainst(step, listNow(), expected); }

    // What the steps in files of their own do through the sitting

    soak::Child& application() override { return *application_; }

    void kill() override
    {
        application_->kill();
        ++kills_;
    }

    void startAgain() override { start("--sitting-again"); }
    void checkList(const QByteArray& step) override { checkList(step, model_); }
    qsizetype listed() const override { return model_.size(); }

    bool servicesShortOfMemory() const override { return kServiceMemory > 0; }
    double exportMs(const QString& kind) const override
    {
        const auto known = exportMs_.find(kind);
        return known == exportMs_.end() ? 0 : known->second;
    }

    /// Sets the list against what it should be, and counts the pages lost, unexpected, doubled and unreadable.
    void checkAgainst(const QByteArray& step, const Numbers& listed, Numbers expected, bool faulty = false)
    {
        // While the disk is full, a capture kept unread in the place of its pages stands for them until it has been
        // tried again, as that of a click on the spread left untaken after a kill there: then they must be made.
        Numbers awaited = listed;
        for (qsizetype at = 0; onAFullDisk_ && at < std::min(listed.size(), expected.size()); ++at) {
            awaited[at] = listed[at] == 0 ? expected[at] : listed[at];
            expected[at] = listed[at] == 0 ? 0 : expected[at];
        }
        ++faults_.steps;
        const Faults before = faults_;
        checkEverything(step);
        const std::multiset<int> should(expected.begin(), expected.end()), is(listed.begin(), listed.end());
        std::set<int> once;
        for (const int number : listed) {
            // A page that a service short of memory could not make is kept unread, told, and tried again next.
            keptUnread_ += number == 0 && kServiceMemory > 0;
            faults_.unreadable += number == 0 && !onAFullDisk_ && !stateDiskFull_ && kServiceMemory == 0;
            faults_.doubledByNumber += number > 0 && !once.insert(number).second && !askedTwice_.contains(number);
            faults_.declinedBack += declined_.contains(number);
        }
        for (const int number : should)
            faults_.lost += !is.contains(number);
        for (const int number : is)
            faults_.unexpected += !should.contains(number);
        // Beyond pages lost or added, the order.
        faults_.outOfOrder += listed != expected && listed.size() == expected.size() && should == is;
        std::set<QString> names;
        for (qsizetype at = 0; at < listed_.size(); ++at) {
            faults_.doubledByName += !names.insert(listed_[at]).second;
            // A page that a service short of memory could not make has no file until it is made.
            const bool keptUnread = kServiceMemory > 0 && listed.value(at, -1) == 0;
            faults_.listedWithoutFile += !QFileInfo::exists(listed_[at]) && !onAFullDisk_ && !keptUnread;
        }
        const bool isFaulty = faulty || std::memcmp(&before, &faults_, sizeof before) != 0;
        faults_.stepsWithAFault += isFaulty;
        std::fprintf(stderr, "sitting: %s: %lld listed%s\n", step.constData(), qlonglong(listed.size()),
                     isFaulty ? " <- fault" : "");
        if (isFaulty)
            std::fprintf(stderr, "sitting:   listed   %s\nsitting:   expected %s\n", qPrintable(textOf(listed)),
                         qPrintable(textOf(expected)));
        model_ = awaited;
    }

    /// Besides the list: the files of the image folder, their contents, and the journal.
    void checkEverything(const QByteArray& step)
    {
        const QStringList files = soak::filesUnder(imageFolder());
        const int doubled = soak::doubledByContent(files);
        faults_.doubledByContent += doubled;
        const std::set<QString> listed(listed_.begin(), listed_.end());
        int unlisted = 0;
        for (const QString& file : files)
            unlisted += !listed.contains(file);
        const int entries = journalEntries();
        // A journal that the application told it could not write is behind the list until it is written again.
        const bool behind = entries >= 0 && entries != listed_.size();
        faults_.journalMismatches += behind && !stateDiskFull_ && !journalToldUnwritten_;
        journalToldUnwritten_ &= behind;
        std::fprintf(stderr,
                     "sitting: %s: %lld files, %d of them unlisted, %d doubled by content; %d entries in the journal "
                     "for %lld listed\n",
                     step.constData(), qlonglong(files.size()), unlisted, doubled, entries, qlonglong(listed_.size()));
    }

    /// The entries of the newer journal; -1 where there is none.
    static int journalEntries()
    {
        int entries = -1;
        qint64 newest = -1;
        for (const char* name : kJournals) {
            const QJsonObject journal = QJsonDocument::fromJson(test::fileBytes(stateFolder() + name)).object();
            if (!journal.isEmpty() && journal["sequence"].toInteger() > newest) {
                newest = journal["sequence"].toInteger();
                entries = int(journal["files"].toArray().size());
            }
        }
        return entries;
    }

    // Exports

    void exportAll()
    {
        const QString folder = QDir::home().filePath("exports");
        QDir().mkpath(folder);
        for (const char* kind : {"pdf", "tiff", "searchable", "text"}) {
            const QString path = folder + "/book-" + kind +
                                 (kind == QString("tiff")  ? ".tif"
                                  : kind == QString("pdf") ? ".pdf"
                                                           : "");
            const auto began = Clock::now();
            const QStringList heard = order(QString("export %1 %2").arg(kind, path));
            exportMs_[kind] = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
            QString written = path;
            bool toldAsFailed = false;
            for (const QString& line : heard) {
                if (line.startsWith("exported ") && line.section(u' ', 3, 3) != "" && kind != QString("pdf") &&
                    kind != QString("tiff")) {
                    written = line.section(u' ', 4);
                    toldAsFailed = line.section(u' ', 3, 3).toInt() == int(TaskState::Failed);
                }
            }
            // A service short of the memory that it was given may fail the recognition, as the application tells:
            // then nothing is left under the export's name.
            if (kServiceMemory > 0 && toldAsFailed) {
                const bool left = QFileInfo::exists(written);
                exportsToldFailed_ += 1;
                exportFaults_[std::string(kind) + "_told_as_failed_left_under_its_name"] = left;
                std::fprintf(stderr, "sitting: the %s export was told as failed%s\n", kind,
                             left ? ", and left a file under its name <- fault" : "");
                continue;
            }
            // The PDF's page-order sheet moved the first page to the end.
            checkExport(kind, written, kind == QString("pdf") ? model_.mid(1) + model_.mid(0, 1) : model_);
        }
    }

    int checkExport(const std::string& name, const QString& path, const Numbers& expected, bool kept = true) override
    {
        const std::string kind = name.substr(0, name.find('_'));
        Numbers pages;
        if (kind == "tiff") {
            for (int index = 0;; ++index) {
                std::vector<cv::Mat> one;
                if (!cv::imreadmulti(path.toStdString(), one, index, 1) || one.empty())
                    break;
                pages << numberOn(one[0]);
            }
        } else if (kind == "text") {
            pages = numbersInText(QString::fromUtf8(test::fileBytes(path)));
        } else {
            pages = numbersInPdf(path);
        }
        // Page by page against the list. Recognition may miss a number; a page whose number it did not read is
        // told, and a fault only in the exports of pictures.
        std::set<int> once;
        int twice = 0, wrong = 0, unread = 0;
        for (qsizetype at = 0; at < pages.size(); ++at) {
            unread += pages[at] == 0;
            wrong += pages[at] != 0 && pages[at] != expected.value(at);
            twice += pages[at] > 0 && !once.insert(pages[at]).second && !askedTwice_.contains(pages[at]);
        }
        const int extraOrMissing = int(std::abs(pages.size() - expected.size()));
        const int faults = extraOrMissing + wrong + twice + (kind == "text" ? 0 : unread);
        if (kept)
            exportFaults_[name] = faults;
        std::fprintf(
            stderr,
            "sitting: the %s export holds %lld pages for %lld listed: %d in another page's place, %d twice, %d "
            "whose number was not read%s\n",
            name.c_str(), qlonglong(pages.size()), qlonglong(expected.size()), wrong, twice, unread,
            faults ? " <- fault" : "");
        if (faults)
            std::fprintf(stderr, "sitting:   exported %s\n", qPrintable(textOf(pages)));
        return faults;
    }

    /// The PDF's page-order sheet moves the first page to the end.
    Numbers exportedOrder(const QString& kind) const override
    {
        return kind == "pdf" ? model_.mid(1) + model_.mid(0, 1) : model_;
    }

    /// The number printed on each page's picture, page by page.
    static Numbers numbersInPdf(const QString& path)
    {
        const QTemporaryDir pictures;
        QProcess extract;
        extract.start("pdfimages", {"-all", "-p", path, pictures.path() + "/page"});
        extract.waitForFinished(-1);
        // One picture a page: "page-PPP-NNN.ext".
        std::map<int, QString> byPage;
        for (const QString& name : QDir(pictures.path()).entryList(QDir::Files, QDir::Name))
            byPage.try_emplace(name.section(u'-', 1, 1).toInt(), pictures.path() + u'/' + name);
        Numbers numbers;
        for (const auto& [page, file] : byPage)
            numbers << numberOn(cv::imread(file.toStdString()));
        return numbers;
    }

    /// The pages' numbers as recognised, page by page (a form feed begins each page after the first): the last
    /// line of a page that holds a number alone is its foot. 0 for a page where none was recognised. A text of no
    /// page, as of an empty list, is empty: it was counted as one page whose number was not read.
    static Numbers numbersInText(const QString& text)
    {
        Numbers numbers;
        if (text.trimmed().isEmpty())
            return numbers;
        static const QRegularExpression alone(R"(^\s*(\d{1,4})\s*$)", QRegularExpression::MultilineOption);
        for (const QString& page : text.split(u'\f')) {
            int number = 0;
            for (const QRegularExpressionMatch& match : alone.globalMatch(page))
                number = match.captured(1).toInt();
            numbers << number;
        }
        return numbers;
    }

    /// Killed with the whole book listed and nothing on its way: the start after it restores every page, in order.
    void killWithTheWholeBook()
    {
        application_->kill();
        ++kills_;
        start("--sitting-again");
        checkList("restored after a kill with the whole book", model_);
    }

    // The declined restore

    /// Killed during a burst, started again and the restore declined: the list that it offered is not shown, and
    /// the start after that neither offers it nor lists it.
    void declineAndStartAgain()
    {
        application_->order(kHandsFree ? "turns 4" : "capture 4");
        await([](const QString& line) { return line.startsWith("captured") || line.startsWith("done "); }, "a capture");
        application_->kill();
        ++kills_;
        for (const int number : model_)
            declined_.insert(number);
        start("--sitting-decline");
        const bool wasAsked = !asked_.isEmpty();
        const Numbers afterDecline = listNow();
        std::fprintf(stderr, "sitting: the restore %s declined; %lld pages listed after it\n",
                     wasAsked ? "was offered and" : "was not offered, so not", qlonglong(afterDecline.size()));
        for (const int number : afterDecline)
            declined_.erase(number);
        model_ = afterDecline;
        checkAgainst("the declined restore", afterDecline, {});
        burst(2);
        // Killed again: what the restore offers now is the pages scanned since, and none of those declined.
        application_->kill();
        ++kills_;
        start("--sitting-again");
        checkList("a restore after the declined one", model_);
    }

    test::Simulator& scanner_;
    std::mt19937& random_;
    QProcessEnvironment environment_;
    std::unique_ptr<Child> application_;
    int run_ = 0;
    int nextTraceAt_ = 0;
    QStringList asked_;
    QStringList listed_;
    Numbers shown_;
    /// The numbers printed on the listed pages, in their order, as the last step left them.
    Numbers model_;
    std::set<int> leftPages_;
    std::set<int> declined_;
    /// The pages that a turn and a click on it both took, as the click asked, and the pages let go by relaunches.
    std::set<int> askedTwice_, letGo_;
    int turns_ = 0, clickedTurns_ = 0, clickedTwice_ = 0, missedTurns_ = 0, wrongShots_ = 0, backsInTurn_ = 0,
        backsBeforeShot_ = 0, lyingTaken_ = 0;
    /// The pages that relaunches took off the list, left in their folders.
    qsizetype setAside_ = 0;
    int captures_ = 0, edits_ = 0, kills_ = 0, cuts_ = 0, relaunches_ = 0, relaunchesKilled_ = 0;
    int languageChanges_ = 0, heldRelaunches_ = 0, heldReleased_ = 0, heldKilled_ = 0, heldLeft_ = 0;
    int atRelaunchNotMade_ = 0;
    /// How long a capture and an edit have taken, so that a kill falls within one.
    struct Mean {
        double sum = 0;
        int count = 0;
        void add(double value) { sum += value, ++count; }
        double mean(double unknown = 3000) const { return count ? sum / count : unknown; }
    };
    Mean captureMs_;
    Mean relaunchMs_;
    Mean heldQuitMs_;
    /// Each pressed capture's steps, as the application timed them.
    std::vector<double> pressedSteps_[4];
    /// The start on its way, since when and with how many pages in the journal.
    struct Start {
        Clock::time_point launched;
        int journaled = -1;
        std::optional<Clock::time_point> asked;
    };
    std::optional<Start> starting_;
    /// Of each start with a journal: its pages, the milliseconds to the restore's question and to the settled list.
    struct StartTimes {
        int journaled;
        double askedMs, listedMs;
        auto operator<=>(const StartTimes&) const = default;
    };
    std::vector<StartTimes> startsMs_;
    std::map<QString, Mean> editMs_;
    Faults faults_;
    std::map<std::string, int> exportFaults_;
    std::map<QString, double> exportMs_;
    sitting::ClockSteps clock_;
    int serviceBlows_ = 0;
    sitting::ServiceBlows blows_;
    sitting::MemoryDisks disks_;
    std::optional<sitting::FillingDisk> filling_;
    /// The application has told that the state folder's filling disk is full.
    bool stateDiskFull_ = false;
    /// Since the application told that a journal could not be written, until the journal names the list again or the
    /// room is given back.
    bool journalToldUnwritten_ = false;
    int servicesLimited_ = 0, keptUnread_ = 0, unreadRetries_ = 0, exportsToldFailed_ = 0;
    int fullDisks_ = 0;
    bool onAFullDisk_ = false;
    sitting::ExportAttacks exportAttacks_{*this, random_, blows_, disks_};
    Watch watch_;
    /// The main thread's longest stall in each order, after how many captures.
    std::vector<std::pair<int, int>> stallsMs_;
    /// The same, of the orders in which a turn held the main thread (SKRIM_SITTING_BLOCKING_TURNS).
    std::vector<std::pair<int, int>> stallsOfHeldTurnsMs_;
};

void drive(std::mt19937& random)
{
    test::Simulator scanner({.scene = "book"});
    Sitting sitting(scanner, random);
    try {
        sitting.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sitting: stopped: %s\n", error.what());
    }
    sitting.report();
}

} // namespace

int main(int argc, char** argv)
{
    if (sitting::isApplicationMode(argc, argv))
        return sitting::runApplication(argc, argv);
    return soak::runDriver(argc, argv, "SKRIM_SITTING_SEED", "sitting", drive);
}
