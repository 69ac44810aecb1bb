#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "bench/support/Bench.h"
#include "platform/Memory.h"
#include "simulator/scene/Pages.h"
#include "tests/support/RunningApplication.h"
#include "tests/support/Simulator.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <span>
#include <thread>

// A book scanned hands-free for a long time, while the programs are killed and the scanner is unplugged at random.
//
// The application runs in a child process of this one, so that it can be killed like any program; it is driven
// through its screens as a user would, and says on its standard output which pages it showed as scanned. At the end
// the numbers printed on the stored pages are read back.
using namespace skrim;
using namespace std::chrono_literals;

namespace {

constexpr int kStillPixels = 2592 * 1944;
/// Spreads at the start and the end that nothing disturbs, so that both ends of the run can be timed.
constexpr int kQuietSpreads = 20;
/// After this long without a capture the page is turned by hand, as a user would who sees nothing happen.
constexpr auto kNudgeAfter = 25s;
constexpr auto kGiveUpAfter = 180s;
constexpr char kMark[] = "soak: ";

// The application's side ------------------------------------------------------------------------------------------

void say(const QString& line)
{
    std::fputs((kMark + line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QList<int> numbersIn(const QString& text)
{
    QList<int> numbers;
    for (const QString& digits : text.split(QRegularExpression(R"(\D+)"), Qt::SkipEmptyParts))
        numbers << digits.toInt();
    return numbers;
}

SKFileManager& store()
{
    return SKFileManager::sharedFileManager();
}

void startApplication(test::RunningApplication& running)
{
    running.waitForScanner();
    SKApplication::sharedApplication().setResolution(kStillPixels);
    SKApplication::sharedApplication().setImageProcessingMethod(SKImageProcessingMethod::FacingPages);
    running.enter(Screen::FileList);
    if (test::waitUntil([] { return test::findShown<SKWarningViewController>() != nullptr; }, 3s)) {
        say("asked " + test::findShown<SKWarningViewController>()->message().simplified());
        test::click("confirm"); // Restores the list.
    }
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
            if (auto* sheet = test::findShown<SKWarningViewController>()) {
                say("sheet " + sheet->message().simplified());
                test::click(test::findShown("confirm") ? "confirm" : "cancel");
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
            say("shown " + (names.isEmpty() ? QString("?") : names.join(u' ')));
        }
        const bool settled = counts[0] == counts[1] && store().isIdle();
        if (settled && !std::exchange(settled_, true))
            say("settled");
        settled_ = settled;
    }

    void obey()
    {
        char command[64] = {};
        if (read(STDIN_FILENO, command, sizeof command - 1) <= 0 || QByteArray(command).startsWith("quit")) {
            tick_.stop();
            running_.quit();
            QApplication::exit();
        }
    }

    test::RunningApplication& running_;
    QTimer tick_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    std::set<const SKImageModel*> known_;
    int scanned_ = 0;
    bool settled_ = false;
    bool busy_ = false;
};

int runApplication(int argc, char** argv, bool continues)
{
    returnLargeFreedBuffers(); // As the application's own main does.
    const QApplication application(argc, argv);
    test::RunningApplication running(productFeatures(), {.continuesLastRun = continues});
    startApplication(running);
    Driver driver(running);
    QApplication::exec();
    std::_Exit(EXIT_SUCCESS); // Like the application itself: a worker may still wait for a service.
}

// The soak's side -------------------------------------------------------------------------------------------------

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

/// The services that a process started, by their program's name.
std::vector<std::pair<pid_t, QString>> childrenOf(pid_t parent)
{
    std::vector<std::pair<pid_t, QString>> children;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs)) {
        const pid_t process = pid_t(name.toInt());
        if (process <= 0)
            continue;
        const QString stat = QString::fromUtf8(test::fileBytes("/proc/" + name + "/stat"));
        const qsizetype close = stat.lastIndexOf(u')');
        if (close < 0 || stat.mid(close + 2).section(u' ', 1, 1).toInt() != parent)
            continue;
        const QString command = stat.mid(stat.indexOf(u'(') + 1, close - stat.indexOf(u'(') - 1);
        if (command == "Rastra2" || command == "Lexio")
            children.emplace_back(process, command);
    }
    return children;
}

/// The application under test, in a child process of this one.
class Child {
public:
    Child(const QString& mode)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(), {mode});
        if (!process_.waitForStarted())
            throw std::runtime_error("the application did not start");
    }
    ~Child() { kill(); }

    pid_t pid() const { return pid_t(process_.processId()); }

    /// The next line that the application said, if one comes within the time.
    std::optional<QString> nextLine(std::chrono::milliseconds wait)
    {
        const auto until = Clock::now() + wait;
        while (!process_.canReadLine()) {
            if (process_.state() != QProcess::Running)
                return process_.bytesAvailable() ? readRest() : std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left <= 0ms || !process_.waitForReadyRead(int(std::min(left, 100ms).count())))
                if (Clock::now() >= until)
                    return std::nullopt;
        }
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        if (!line.startsWith(kMark))
            return nextLine(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
        return line.mid(int(std::strlen(kMark)));
    }

    void quit()
    {
        process_.write("quit\n");
        if (!process_.waitForFinished(60000))
            kill();
    }

    void kill()
    {
        if (process_.state() != QProcess::NotRunning) {
            ::kill(pid(), SIGKILL);
            process_.waitForFinished();
        }
    }

private:
    std::optional<QString> readRest()
    {
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        return line.startsWith(kMark) ? std::optional(line.mid(int(std::strlen(kMark)))) : std::nullopt;
    }

    QProcess process_;
};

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

enum class Blow { KillApplication, KillHelper, KillService, Unplug };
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
    }
    return "";
}

class Soak {
public:
    explicit Soak(unsigned seed) : random_(seed) {}

    void run()
    {
        application_ = std::make_unique<Child>("--application");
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
        application_.reset();
        readBack();
    }

    void report() const;

private:
    void hear(const QString& line)
    {
        const Clock::time_point now = Clock::now();
        if (line == "ready") {
            isReady_ = true;
            lastEvent_ = now;
            disturbed_ = true;
            scanner_.run("turn");
        } else if (line.startsWith("shown ")) {
            shown_.push_back(line.mid(6).split(u' '));
            if (!disturbed_)
                spreadSeconds_.push_back({int(shown_.size()), secondsBetween(lastEvent_, now)});
            disturbed_ = false;
            lastEvent_ = lastCapture_ = now;
            sample();
            // Anywhere in the next spread: while the page turns, while the pair comes, or while it is stored.
            if (blows_.contains(int(shown_.size())))
                pending_.emplace(now + std::uniform_int_distribution(0, 2500)(random_) * 1ms,
                                 blows_.at(int(shown_.size())));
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
        scanner_.run("turn");
    }

    void strike(Blow blow)
    {
        ++struck_[blow];
        disturbed_ = true;
        std::fprintf(stderr, "soak: after %zu captures, one of the %s\n", shown_.size(), nameOf(blow));
        switch (blow) {
        case Blow::KillApplication:
            isReady_ = false;
            application_->kill();
            application_ = std::make_unique<Child>("--application-again");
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
            ::kill(services[random_() % services.size()].first, SIGKILL);
            break;
        }
        case Blow::Unplug:
            scanner_.run("unplug");
            std::this_thread::sleep_for(std::uniform_int_distribution(500, 4000)(random_) * 1ms);
            scanner_.run("plug");
            break;
        }
        lastEvent_ = Clock::now();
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
            take(command == "Lexio" ? "text_service" : "image_services", process);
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

    /// Every page in the image folder, in the order of its path, with the number printed on it; 0 where none can be
    /// read.
    void readBack()
    {
        QStringList files;
        QDirIterator found(QDir::home().filePath("SkrimImages"), QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            files << found.next();
        files.sort();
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
    std::vector<QStringList> shown_;
    std::vector<std::pair<int, double>> spreadSeconds_;
    std::map<QString, std::map<pid_t, std::vector<Sample>>> samples_;
    std::vector<std::pair<QString, int>> stored_;
};

void Soak::report() const
{
    bench::report("soak.minutes", secondsBetween(start_, Clock::now()) / 60);
    bench::report("soak.captures_shown", double(shown_.size()));
    for (const Blow blow : {Blow::KillApplication, Blow::KillHelper, Blow::KillService, Blow::Unplug})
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
    std::vector kinds{Blow::KillApplication, Blow::KillHelper, Blow::KillService, Blow::Unplug};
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

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? argv[1] : "";
    if (mode == "--application" || mode == "--application-again")
        return runApplication(argc, argv, mode == "--application-again");

    const test::PrivateHome home;
    const test::VirtualDisplay display;
    const QCoreApplication application(argc, argv);
    const unsigned seed = qEnvironmentVariableIsSet("SKRIM_SOAK_SEED") ? qEnvironmentVariableIntValue("SKRIM_SOAK_SEED")
                                                                       : std::random_device()();
    std::fprintf(stderr, "soak: seed %u (SKRIM_SOAK_SEED repeats the run)\n", seed);
    std::mt19937 random(seed);
    Soak soak(random());
    soak.blows_ = scheduleBlows(random);
    soak.run();
    soak.report();
}
