#include "bench/soak_application.h"
#include "bench/soak_child.h"
#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "tests/support/RunningApplication.h"
#include "tests/support/Simulator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sys/stat.h>
#include <thread>

// A book scanned hands-free for a long time, while the programs are killed and the scanner is unplugged at random.
//
// The application runs in a child process of this one, so that it can be killed like any program; it is driven
// through its screens as a user would, and says on its standard output which pages it showed as scanned. At the end
// the numbers printed on the stored pages are read back.
using namespace skrim;
using skrim::soak::Child;
using skrim::soak::childrenOf;
using namespace std::chrono_literals;

namespace {

/// Spreads at the start and the end that nothing disturbs, so that both ends of the run can be timed.
constexpr int kQuietSpreads = 20;
/// After this long without a capture the page is turned by hand, as a user would who sees nothing happen.
constexpr auto kNudgeAfter = 25s;
constexpr auto kGiveUpAfter = 180s;

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct Sample {
    int spread;
    double residentMb;
    int openFiles;
};

int openFiles(pid_t process)
{
    const QDir folder(QString("/proc/%1/fd").arg(process));
    return folder.exists() ? int(folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size()) : -1;
}

/// Megabytes per spread, by least squares.
double slopeOf(std::span<const Sample> samples)
{
    if (samples.size() < 2)
        return 0;
    double meanSpread = 0, meanMb = 0;
    for (const Sample& sample : samples) {
        meanSpread += sample.spread / double(samples.size());
        meanMb += sample.residentMb / double(samples.size());
    }
    double covariance = 0, variance = 0;
    for (const Sample& sample : samples) {
        covariance += (sample.spread - meanSpread) * (sample.residentMb - meanMb);
        variance += (sample.spread - meanSpread) * (sample.spread - meanSpread);
    }
    return variance > 0 ? covariance / variance : 0;
}

enum class Blow {
    KillApplication,
    KillHelper,
    KillService,
    Unplug,
    LoseStill,
    LateLaser,
    ChangeLanguage,
    StepClockBack,
    PlantFiles
};
constexpr std::array kBlows{Blow::KillApplication, Blow::KillHelper,    Blow::KillService,
                            Blow::Unplug,          Blow::LoseStill,     Blow::LateLaser,
                            Blow::ChangeLanguage,  Blow::StepClockBack, Blow::PlantFiles};
/// 300, unless SKRIM_SOAK_SPREADS asks for a shorter trial.
const int kSpreads =
    qEnvironmentVariableIsSet("SKRIM_SOAK_SPREADS") ? qEnvironmentVariableIntValue("SKRIM_SOAK_SPREADS") : 300;

const char* nameOf(Blow blow)
{
    switch (blow) {
    case Blow::KillApplication:
        return "application_kills";
    case Blow::KillHelper:
        return "helper_kills";
    case Blow::KillService:
        return "service_kills";
    case Blow::Unplug:
        return "unplugs";
    case Blow::LoseStill:
        return "lost_stills";
    case Blow::LateLaser:
        return "late_laser_frames";
    case Blow::ChangeLanguage:
        return "language_changes";
    case Blow::StepClockBack:
        return "clock_steps_back";
    case Blow::PlantFiles:
        return "planted_files";
    }
    return "";
}

class Soak {
public:
    explicit Soak(unsigned seed) : random_(seed) {}

    void run()
    {
        application_ = std::make_unique<Child>("--application", environment_);
        while (int(shown_.size()) < kSpreads) {
            const std::optional<QString> line = application_->nextLine(pending_ ? 20ms : 500ms);
            if (pending_ && Clock::now() >= pending_->first)
                strike(std::exchange(pending_, std::nullopt)->second);
            if (line)
                hear(*line);
            // Whatever else the application says meanwhile.
            if (Clock::now() - lastCapture_ > kGiveUpAfter)
                throw std::runtime_error("the scanning has stopped");
            if (isReady_ && Clock::now() - lastEvent_ > kNudgeAfter)
                nudge();
        }
        waitForSettled();
        application_->quit();
        while (const std::optional<QString> line = application_->nextLine(1s))
            hear(*line);
        application_.reset();
        sent_ = sentShots();
        readBack();
    }

    void report() const;
    void reportShots(const std::map<int, int>& timesOfNumber) const;

private:
    void hear(const QString& line)
    {
        const Clock::time_point now = Clock::now();
        if (line == "ready") {
            isReady_ = true;
            lastEvent_ = now;
            disturbed_ = true;
            turnByHand("a start");
        } else if (line.startsWith("shown ")) {
            shown_.push_back(soak::pathsOfLine(line.mid(6)));
            if (!disturbed_)
                spreadSeconds_.push_back({int(shown_.size()), secondsBetween(lastEvent_, now)});
            disturbed_ = false;
            lastEvent_ = lastCapture_ = now;
            sample();
            // Anywhere in the next spread: while the page turns, while the pair comes, or while it is stored.
            if (blows_.contains(int(shown_.size())))
                pending_.emplace(now + std::uniform_int_distribution(0, 2500)(random_) * 1ms,
                                 blows_.at(int(shown_.size())));
        } else if (line.startsWith("told lost ")) {
            lostTold_ += line.mid(10).toInt();
        } else if (line == "told missing") {
            ++missingTold_;
        } else if (line == "told busy") {
            toldBusy_.push_back(int(sentShots().size()));
        } else if (line.startsWith("hold while quitting ")) {
            longestHoldWhileQuitting_ = std::max(longestHoldWhileQuitting_, line.mid(20).toInt());
        } else if (line.startsWith("hold ")) {
            const int ms = line.mid(5).toInt();
            holdsOver250ms_ += ms > 250;
            if (ms > longestHold_.second)
                longestHold_ = {int(shown_.size()), ms};
        } else if (line.startsWith("listed")) {
            listed_ = soak::pathsOfLine(line.mid(7));
        } else if (line == "relaunch") {
            isReady_ = false;
            shownBeforeRelaunch_ = int(shown_.size());
            application_ = std::make_unique<Child>("--application-again", environment_);
        } else if (line.startsWith("trouble ") || line.startsWith("sheet ") || line.startsWith("asked ")) {
            std::fprintf(stderr, "soak: after %zu captures the application says: %s\n", shown_.size(),
                         qPrintable(line));
        }
    }

    void nudge()
    {
        ++nudges_;
        disturbed_ = true;
        lastEvent_ = Clock::now();
        std::fprintf(stderr, "soak: nothing came after %zu captures; the page is turned\n", shown_.size());
        turnByHand("a nudge");
    }

    /// Each turn that the soak makes, after how many shots the device had sent.
    void turnByHand(const char* why)
    {
        ownTurns_.emplace(int(sentShots().size()), why);
        scanner_.run("turn");
    }

    void strike(Blow blow)
    {
        ++struck_[blow];
        disturbed_ = true;
        const int sent = int(sentShots().size());
        strikes_.emplace_back(sent, blow);
        std::fprintf(stderr, "soak: after %zu captures (%d shots sent), one of the %s\n", shown_.size(), sent,
                     nameOf(blow));
        switch (blow) {
        case Blow::KillApplication:
            isReady_ = false;
            application_->kill();
            application_ = std::make_unique<Child>("--application-again", environment_);
            break;
        case Blow::KillHelper:
            scanner_.run("kill-helper");
            break;
        case Blow::KillService: {
            const auto services = childrenOf(application_->pid());
            if (services.empty()) {
                --struck_[blow];
                break;
            }
            services[random_() % services.size()].first.signal(SIGKILL);
            break;
        }
        case Blow::Unplug:
            scanner_.run("unplug");
            std::this_thread::sleep_for(std::uniform_int_distribution(500, 4000)(random_) * 1ms);
            scanner_.run("plug");
            break;
        case Blow::LoseStill: // The next pair's page, or its laser frame.
            scanner_.run(random_() % 2 ? "fault lost-still" : "fault lost-still skip=1");
            break;
        case Blow::LateLaser: {
            const int late = std::uniform_int_distribution(200, 4000)(random_);
            std::fprintf(stderr, "soak: the laser frame comes %d ms after its page\n", late);
            scanner_.run(QString("fault late-laser ms=%1").arg(late));
            break;
        }
        case Blow::PlantFiles:
            plantFiles();
            break;
        case Blow::StepClockBack: // Mostly by a little, as when the time is set right; now and then by days.
            clockOffsetSeconds_ -= random_() % 4 ? std::uniform_int_distribution(1, 900)(random_)
                                                 : std::uniform_int_distribution(1, 3)(random_) * 86400;
            clock_.setOffset(clockOffsetSeconds_);
            break;
        case Blow::ChangeLanguage: {
            static const std::array kCodes{"de", "fr", "ja", "ru", "en"};
            application_->order(QByteArray("language ") + kCodes[languageChanges_++ % kCodes.size()]);
            break;
        }
        }
        lastEvent_ = Clock::now();
    }

public:
    /// The application and every program that it starts see a wall clock that the soak can put back. False when the
    /// library that fakes it is missing.
    bool fakeTheClock() { return clock_.fakeIn(environment_); }

    /// Every pair that the device sent, as its number and the number printed on its first page.
    std::vector<std::pair<int, int>> sentShots()
    {
        std::vector<std::pair<int, int>> shots;
        for (const QByteArray& line : scanner_.run("shots").split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() >= 6)
                shots.emplace_back(fields[0].toInt(), fields[5].toInt());
        }
        return shots;
    }

private:
    /// A pipe and a link to an endless device under the names that the next pages would take, as another program
    /// might leave them.
    void plantFiles()
    {
        static const QRegularExpression numbered(R"((\d+)(\.\w+)$)");
        const QString last = shown_.empty() ? QString() : shown_.back().last();
        const QRegularExpressionMatch match = numbered.match(last);
        if (!match.hasMatch()) {
            --struck_[Blow::PlantFiles];
            return;
        }
        const auto named = [&](int step) {
            const QString digits = match.captured(1);
            return last.left(match.capturedStart(1)) +
                   QString("%1").arg(digits.toInt() + step, int(digits.size()), 10, QChar('0')) + match.captured(2);
        };
        const QString pipe = named(1), endless = named(2);
        if (mkfifo(QFile::encodeName(pipe).constData(), S_IRUSR | S_IWUSR) == 0)
            planted_ << pipe;
        if (QFile::link("/dev/zero", endless))
            planted_ << endless;
        std::fprintf(stderr, "soak: planted %s\n", qPrintable(planted_.mid(planted_.size() - 2).join(u' ')));
    }

    void sample()
    {
        const int spread = int(shown_.size());
        const auto take = [&](const QString& role, pid_t process) {
            if (process <= 0)
                return;
            try {
                const Sample taken{spread, bench::residentMb(process), openFiles(process)};
                samples_[role][process].push_back(taken);
                if (samplesFile_)
                    std::fprintf(samplesFile_.get(), "%s %d %d %.1f %d\n", qPrintable(role), process, spread,
                                 taken.residentMb, taken.openFiles);
            } catch (const std::runtime_error&) { // It has just ended.
            }
        };
        take("application", application_->pid());
        take("helper", scanner_.helperPid());
        for (const auto& [process, command] : childrenOf(application_->pid()))
            take(command == "Lexio" ? "text_service" : "image_services", process.pid());
    }

    void waitForSettled()
    {
        while (const std::optional<QString> line = application_->nextLine(120s)) {
            if (*line == "settled")
                return;
            hear(*line);
        }
        std::fprintf(stderr, "soak: the last pages were not finished\n");
    }

    /// Every page in the image folder with the number printed on it, 0 where none can be read; in the order of the
    /// folders' first pages on show, as a folder is named by a clock that may have been put back, and then of the
    /// paths.
    void readBack()
    {
        QStringList files;
        QDirIterator found(QDir::home().filePath("SkrimImages"), QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            files << found.next();
        QStringList folders;
        for (const QStringList& names : shown_) {
            for (const QString& name : names) {
                if (const QString folder = QFileInfo(name).path(); !folders.contains(folder))
                    folders << folder;
            }
        }
        const auto rank = [&](const QString& file) {
            const qsizetype folder = folders.indexOf(QFileInfo(file).path());
            return std::pair(folder < 0 ? folders.size() : folder, file);
        };
        std::ranges::sort(files, {}, rank);
        // Nothing but the pages: what was planted is left where it is, and is not read.
        files.removeIf([](const QString& file) { return !QFileInfo(file).isFile() || QFileInfo(file).isSymLink(); });
        for (const QString& file : files) {
            const cv::Mat page = cv::imread(file.toStdString());
            stored_.push_back({file, page.empty() ? 0 : sim::readPageNumber(page).value_or(0)});
        }
    }

public:
    /// Spreads after which a blow falls, and which.
    std::map<int, Blow> blows_;

private:
    std::mt19937 random_;
    test::Simulator scanner_{{.scene = "book", .turnsItself = true}};
    std::unique_ptr<Child> application_;
    /// Every sample as "role pid spread rss_mb open_files", where SKRIM_SOAK_SAMPLES names a file.
    std::unique_ptr<FILE, int (*)(FILE*)> samplesFile_{qEnvironmentVariableIsSet("SKRIM_SOAK_SAMPLES")
                                                           ? std::fopen(qgetenv("SKRIM_SOAK_SAMPLES").constData(), "w")
                                                           : nullptr,
                                                       [](FILE* file) { return file ? std::fclose(file) : 0; }};
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastEvent_ = Clock::now();
    Clock::time_point lastCapture_ = Clock::now();
    std::optional<std::pair<Clock::time_point, Blow>> pending_;
    bool isReady_ = false;
    bool disturbed_ = true;
    int nudges_ = 0;
    std::map<Blow, int> struck_;
    /// Each blow after how many shots the device had sent.
    std::vector<std::pair<int, Blow>> strikes_;
    std::multimap<int, const char*> ownTurns_;
    /// After how many shots sent each notice that a turn may have been missed came.
    std::vector<int> toldBusy_;
    size_t languageChanges_ = 0;
    int lostTold_ = 0;
    int missingTold_ = 0;
    int holdsOver250ms_ = 0;
    /// After how many captures shown, and how long in milliseconds.
    std::pair<int, int> longestHold_{0, 0};
    /// The list's pages at the end, in its order.
    QStringList listed_;
    int longestHoldWhileQuitting_ = 0;
    /// A restart for a change of language ends the list, as a quit does; the pages stay in their folder.
    int shownBeforeRelaunch_ = 0;
    std::vector<std::pair<int, int>> sent_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    const soak::FakeClock clock_;
    QStringList planted_;
    long clockOffsetSeconds_ = 0;
    std::vector<QStringList> shown_;
    std::vector<std::pair<int, double>> spreadSeconds_;
    std::map<QString, std::map<pid_t, std::vector<Sample>>> samples_;
    std::vector<std::pair<QString, int>> stored_;
};

/// Each pair that the device sent, against the numbers printed on the stored pages: both of its pages once, or none
/// when it was lost; each shot without pages is listed with the blow before it.
void Soak::reportShots(const std::map<int, int>& timesOfNumber) const
{
    int whole = 0, none = 0, half = 0, again = 0;
    std::map<int, int> shotsOfPage;
    for (const auto& [number, firstPage] : sent_) {
        const int found = int(timesOfNumber.contains(firstPage)) + int(timesOfNumber.contains(firstPage + 1));
        again += shotsOfPage[firstPage]++ > 0;
        whole += found == 2;
        half += found == 1;
        none += found == 0;
        if (found == 2)
            continue;
        const auto before = std::ranges::find_if(strikes_.rbegin(), strikes_.rend(),
                                                 [number](const auto& strike) { return strike.first < number; });
        std::fprintf(
            stderr, "soak: shot %d of pages %d and %d gave %d of them; %s\n", number, firstPage, firstPage + 1, found,
            before == strikes_.rend() ? "no blow came before it"
                                      : qPrintable(QString("the last blow before it, one of the %1, came after shot %2")
                                                       .arg(nameOf(before->second))
                                                       .arg(before->first)));
    }
    // The book turns itself once after each shot, and the soak turns it to start and when nothing comes: a spread
    // that no shot showed was passed over by one of the latter, and is told when a notice came meanwhile.
    int passedOver = 0, passedOverUntold = 0;
    for (size_t index = 1; index < sent_.size(); ++index) {
        const auto [previous, previousPage] = sent_[index - 1];
        const int skipped = (sent_[index].second - previousPage) / 2 - 1;
        if (skipped <= 0)
            continue;
        passedOver += skipped;
        QStringList turns;
        int starts = 0;
        for (auto [turn, end] = ownTurns_.equal_range(previous); turn != end; ++turn) {
            turns << turn->second;
            starts += turn->second == std::string_view("a start");
        }
        // A start turns past the spread that was on show, which the soak does not scan again.
        const bool told =
            std::ranges::any_of(toldBusy_, [&](int sent) { return sent == previous || sent == previous + 1; });
        passedOverUntold += told ? 0 : std::max(0, skipped - starts);
        const auto before = std::ranges::find_if(strikes_.rbegin(), strikes_.rend(),
                                                 [previous](const auto& strike) { return strike.first <= previous; });
        std::fprintf(
            stderr, "soak: %d spread(s) after page %d passed over without a shot, by the turns of %s; %s; %s\n",
            skipped, previousPage + 1, turns.isEmpty() ? "nobody" : qPrintable(turns.join(", ")),
            told ? "a notice said a turn may be missed" : "no notice said so",
            before == strikes_.rend() ? "no blow before"
                                      : qPrintable(QString("the last blow before, one of the %1, came after shot %2")
                                                       .arg(nameOf(before->second))
                                                       .arg(before->first)));
    }
    bench::report("soak.spreads_passed_over", passedOver);
    bench::report("soak.spreads_passed_over_untold", passedOverUntold);
    int unshot = 0;
    for (const auto& [number, times] : timesOfNumber)
        unshot += !shotsOfPage.contains(number - (number - (sent_.empty() ? 0 : sent_.front().second)) % 2);
    bench::report("soak.shots_sent", double(sent_.size()));
    bench::report("soak.shots_with_both_pages", whole);
    bench::report("soak.shots_with_one_page", half);
    bench::report("soak.shots_without_pages", none);
    bench::report("soak.shots_of_a_spread_shot_before", again);
    bench::report("soak.page_numbers_of_no_shot", unshot);
}

void Soak::report() const
{
    bench::report("soak.minutes", secondsBetween(start_, Clock::now()) / 60);
    bench::report("soak.captures_shown", double(shown_.size()));
    for (const Blow blow : kBlows)
        bench::report(std::string("soak.") + nameOf(blow), struck_.contains(blow) ? struck_.at(blow) : 0);
    bench::report("soak.nudges", nudges_);

    // Exactly once and in order: by the names that the screen showed, and by the numbers printed on the pages.
    std::map<QString, std::vector<size_t>> rowsOf;
    std::map<int, int> timesOfNumber;
    for (size_t row = 0; row < stored_.size(); ++row) {
        rowsOf[stored_[row].first].push_back(row);
        if (stored_[row].second > 0)
            ++timesOfNumber[stored_[row].second];
    }
    int missing = 0, duplicated = 0, outOfOrder = 0, unreadable = 0, unnamed = 0;
    std::set<QString> shownNames;
    long lastRow = -1;
    for (const QStringList& names : shown_) {
        for (const QString& name : names) {
            if (name == "?") {
                ++unnamed;
                continue;
            }
            shownNames.insert(name);
            const auto rows = rowsOf.find(name);
            if (rows == rowsOf.end()) {
                ++missing;
                continue;
            }
            duplicated += int(rows->second.size()) - 1;
            const long row = long(rows->second.front());
            outOfOrder += row <= lastRow;
            lastRow = row;
            if (stored_[size_t(row)].second == 0)
                ++unreadable;
        }
    }
    for (const auto& [number, times] : timesOfNumber)
        duplicated += times - 1;
    int lastNumber = 0, unshown = 0;
    for (const auto& [name, number] : stored_) {
        if (number > 0) {
            outOfOrder += number <= lastNumber;
            lastNumber = number;
        }
        unshown += !shownNames.contains(name);
    }
    bench::report("soak.pages_shown", double(shownNames.size()));
    bench::report("soak.pages_found", double(stored_.size()));
    bench::report("soak.pages_missing", missing);
    bench::report("soak.pages_duplicated", duplicated);
    bench::report("soak.pages_out_of_order", outOfOrder);
    bench::report("soak.pages_unreadable", unreadable);
    bench::report("soak.captures_unnamed", unnamed);
    bench::report("soak.pages_kept_unshown", unshown);
    reportShots(timesOfNumber);
    // The list that is left at the end holds each page once, in the order of the book.
    std::map<QString, int> numberOf(stored_.begin(), stored_.end());
    std::set<QString> listedOnce;
    int listedTwice = 0, listedOutOfOrder = 0, listedMissing = 0, lastListed = 0;
    for (const QString& path : listed_) {
        listedTwice += !listedOnce.insert(path).second;
        const int number = numberOf.contains(path) ? numberOf.at(path) : 0;
        listedMissing += number == 0;
        listedOutOfOrder += number > 0 && number <= lastListed;
        lastListed = std::max(lastListed, number);
    }
    bench::report("soak.pages_listed_at_the_end", double(listed_.size()));
    bench::report("soak.pages_listed_twice", listedTwice);
    bench::report("soak.pages_listed_out_of_order", listedOutOfOrder);
    bench::report("soak.pages_listed_without_a_readable_file", listedMissing);
    int plantedTaken = 0;
    for (const QString& path : planted_)
        plantedTaken += QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
    bench::report("soak.planted_names", double(planted_.size()));
    bench::report("soak.planted_names_made_into_pages", plantedTaken);
    bench::report("soak.pages_shown_since_the_last_restart_for_a_language",
                  2 * (int(shown_.size()) - shownBeforeRelaunch_));

    // Lost shots must reach the user, and the window must keep answering.
    bench::report("soak.shots_told_lost", lostTold_);
    bench::report("soak.shots_told_missing", missingTold_);
    bench::report("soak.main_thread_longest_hold_ms", longestHold_.second);
    bench::report("soak.main_thread_longest_hold_after_captures", longestHold_.first);
    bench::report("soak.main_thread_holds_over_250ms", holdsOver250ms_);
    bench::report("soak.main_thread_longest_hold_while_quitting_ms", longestHoldWhileQuitting_);

    // Flat: each program at the start and at the end (the two image services together), and over the lives of its
    // processes, from a process's tenth capture on, when its caches and pools have filled.
    for (const auto& [role, processes] : samples_) {
        const std::string name = "soak." + role.toStdString();
        const auto settledOf = [](const std::vector<Sample>& samples) -> const Sample& {
            return samples[std::min<size_t>(9, samples.size() - 1)];
        };
        const auto totalAt = [&processes = processes](int spread) {
            Sample total{spread, 0, 0};
            for (const auto& [process, samples] : processes) {
                for (const Sample& sample : samples) {
                    if (sample.spread == spread) {
                        total.residentMb += sample.residentMb;
                        total.openFiles += sample.openFiles;
                    }
                }
            }
            return total;
        };
        int startSpread = kSpreads, endSpread = 0;
        double growthMb = 0, slope = 0;
        int growthFiles = 0, longest = -1;
        for (const auto& [process, samples] : processes) {
            startSpread = std::min(startSpread, settledOf(samples).spread);
            endSpread = std::max(endSpread, samples.back().spread);
            const Sample& settled = settledOf(samples);
            growthMb = std::max(growthMb, samples.back().residentMb - settled.residentMb);
            growthFiles = std::max(growthFiles, samples.back().openFiles - settled.openFiles);
            const int life = samples.back().spread - samples.front().spread;
            if (life > longest) {
                longest = life;
                slope = slopeOf(std::span(samples).subspan(size_t(&settled - samples.data())));
            }
        }
        const Sample start = totalAt(startSpread), end = totalAt(endSpread);
        bench::report(name + ".processes", double(processes.size()));
        bench::report(name + ".rss_mb_start", start.residentMb);
        bench::report(name + ".rss_mb_end", end.residentMb);
        bench::report(name + ".open_files_start", start.openFiles);
        bench::report(name + ".open_files_end", end.openFiles);
        bench::report(name + ".rss_mb_most_growth_in_one_life", growthMb);
        bench::report(name + ".open_files_most_growth_in_one_life", growthFiles);
        bench::report(name + ".longest_life_spreads", longest);
        bench::report(name + ".longest_life_rss_mb_per_100_spreads", 100 * slope);
    }

    // Not slower at the end: the undisturbed spreads, timed from one capture shown to the next.
    std::vector<double> first, last;
    for (const auto& [spread, seconds] : spreadSeconds_)
        if (first.size() < kQuietSpreads)
            first.push_back(seconds);
    for (auto it = spreadSeconds_.rbegin(); it != spreadSeconds_.rend() && last.size() < kQuietSpreads; ++it)
        last.push_back(it->second);
    bench::report("soak.undisturbed_spreads", double(spreadSeconds_.size()));
    bench::report("soak.first20_median_s", bench::median(first));
    bench::report("soak.last20_median_s", bench::median(last));
    bench::report("soak.last20_to_first20", bench::median(last) / bench::median(first));
}

/// Some blows between the quiet stretches at both ends, a few spreads apart, of every kind in about equal numbers.
std::map<int, Blow> scheduleBlows(std::mt19937& random)
{
    std::map<int, Blow> blows;
    std::uniform_int_distribution gap(4, 12);
    std::vector kinds(kBlows.begin(), kBlows.end());
    // SKRIM_SOAK_BLOWS=helper_kills, for instance, deals only that kind, to find which of them a fault follows;
    // a name of no kind, such as none, deals no blow at all.
    if (const QString only = qEnvironmentVariable("SKRIM_SOAK_BLOWS"); !only.isEmpty())
        std::erase_if(kinds, [&](Blow kind) { return !only.split(u',').contains(nameOf(kind)); });
    if (kinds.empty())
        return blows;
    size_t next = kinds.size();
    for (int spread = kQuietSpreads + gap(random); spread < kSpreads - kQuietSpreads - 2; spread += gap(random)) {
        if (next == kinds.size()) {
            std::ranges::shuffle(kinds, random);
            next = 0;
        }
        blows[spread] = kinds[next++];
    }
    return blows;
}

void drive(std::mt19937& random)
{
    Soak soak(random());
    soak.blows_ = scheduleBlows(random);
    if (std::ranges::any_of(soak.blows_, [](const auto& blow) { return blow.second == Blow::StepClockBack; }) &&
        !soak.fakeTheClock()) {
        std::erase_if(soak.blows_, [](const auto& blow) { return blow.second == Blow::StepClockBack; });
        std::fprintf(stderr, "soak: without faketime the clock is not put back\n");
    }
    soak.run();
    soak.report();
}

} // namespace

int main(int argc, char** argv)
{
    return soak::runDriver(argc, argv, "SKRIM_SOAK_SEED", "soak", drive);
}
