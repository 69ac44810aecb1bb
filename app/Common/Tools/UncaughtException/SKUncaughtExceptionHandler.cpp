#include "app/Common/Tools/UncaughtException/SKUncaughtExceptionHandler.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/Application/SKApplication.h"
#include "platform/FormatText.h"
#include "platform/Installation.h"
#include "platform/UniqueFd.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <list>
#include <span>

namespace skrim {
namespace {

constexpr int kCrashStatus = 1;
constexpr int kCrashReportType = 3;
constexpr unsigned kTimeLimitSeconds = 5;
constexpr int kMaxFrames = 128;
constexpr size_t kHandlerStackBytes = 128 * 1024;

constexpr int kFatalSignals[] = {SIGSEGV, SIGFPE, SIGBUS, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGILL, SIGTRAP, SIGALRM};

struct Prepared {
    std::string logPath;
    std::string reportPath;
    std::string temporaryReportPath;
    std::string reporterPath;
    std::string report;
    std::string textBeforeTime;
    std::string textAfterTime;
    int utcOffsetSeconds = 0;
};

std::atomic<const Prepared*> prepared = nullptr;
std::atomic<pid_t> crashedThread = 0;

QByteArray makeReport(const QString& firmwareVersion)
{
    const SKApplication& app = SKApplication::sharedApplication();
    QJsonObject report = {
        {"os", app.systemVersion()},
        {"sv", app.appVersion()},
        {"lang", app.appLanguageOfServerFormat()},
        {"appLang", app.appLanguage()},
        {"domestic", app.domestic() ? "1" : "0"},
        {"LogPath", app.logPath()},
        {"BundleID", app.appBundleID()},
        {"type", kCrashReportType},
        {"productName", "SKRIM_SCANNER"},
    };
    if (!app.serialNumber().isEmpty())
        report["sn"] = app.serialNumber();
    if (!firmwareVersion.isEmpty())
        report["fv"] = firmwareVersion;
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

// From here to `handleCrash`, nothing allocates or takes a lock.

/// In one call where the kernel takes it whole, so that a line another thread logs meanwhile comes before or after
/// the texts and not between them (appends to a file are not interleaved within one call).
void put(int file, std::span<const std::string_view> texts)
{
    std::array<iovec, 16> pieces;
    size_t count = 0;
    for (const std::string_view text : texts) {
        if (!text.empty() && count < pieces.size())
            pieces[count++] = {const_cast<char*>(text.data()), text.size()};
    }
    for (iovec* next = pieces.data(); count > 0;) {
        ssize_t written = writev(file, next, int(count));
        if (written <= 0)
            return;
        for (; count > 0 && size_t(written) >= next->iov_len; --count, ++next)
            written -= ssize_t(next->iov_len);
        if (count > 0) {
            next->iov_base = static_cast<char*>(next->iov_base) + written;
            next->iov_len -= size_t(written);
        }
    }
}

void put(int file, std::initializer_list<std::string_view> texts)
{
    put(file, std::span(texts.begin(), texts.size()));
}

/// The backtrace goes through a pipe made beforehand into a buffer, to be written with the rest of the entry.
std::array<int, 2> backtracePipe = {-1, -1};
std::array<char, 64 * 1024> backtraceText;

std::string_view backtraceOfThisThread()
{
    if (backtracePipe[1] < 0)
        return {};
    std::array<void*, kMaxFrames> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kMaxFrames), backtracePipe[1]);
    size_t size = 0;
    for (ssize_t got = 0; size < backtraceText.size() &&
                          (got = read(backtracePipe[0], &backtraceText[size], backtraceText.size() - size)) > 0;)
        size += size_t(got);
    return {backtraceText.data(), size};
}

using ShortText = std::array<char, 64>;

/// "yyyy-MM-dd HH:mm:ss", the separator, and the milliseconds.
ShortText localTimeText(int utcOffsetSeconds, char separator)
{
    using namespace std::chrono;
    const auto now = floor<milliseconds>(system_clock::now()) + seconds(utcOffsetSeconds);
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));
    ShortText text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u %02d:%02d:%02d%c%03d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()), separator, int(time.subseconds().count()));
    return text;
}

void writeReport(const Prepared& facts)
{
    const UniqueFd file(
        open(facts.temporaryReportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file && write(file.get(), facts.report.data(), facts.report.size()) == ssize_t(facts.report.size()))
        rename(facts.temporaryReportPath.c_str(), facts.reportPath.c_str());
}

/// `symbols` follow the backtrace: for a signal, its number.
void writeLogEntry(const Prepared& facts, std::string_view name, std::string_view reason, std::string_view symbols)
{
    const UniqueFd log(open(facts.logPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    const ShortText stamp = localTimeText(facts.utcOffsetSeconds, ' ');
    const ShortText time = localTimeText(facts.utcOffsetSeconds, '.');
    const std::string_view frames = backtraceOfThisThread();
    const std::array<std::string_view, 11> entry = {stamp.data(),
                                                    " | ERROR | \n[ Uncaught Exception ]\n\nName: ",
                                                    name,
                                                    ", \n\nReason: ",
                                                    reason,
                                                    facts.textBeforeTime,
                                                    time.data(),
                                                    facts.textAfterTime,
                                                    frames,
                                                    symbols,
                                                    "[ Fe Symbols End ]\n\n\n"};
    // The console comes second: nobody may be reading it.
    for (const int file : {log.get(), STDERR_FILENO}) {
        if (!frames.empty()) {
            put(file, entry);
            continue;
        }
        // Without the pipe the backtrace is written straight after the entry's head.
        put(file, std::span(entry).first(8));
        std::array<void*, kMaxFrames> stack;
        backtrace_symbols_fd(stack.data(), backtrace(stack.data(), kMaxFrames), file);
        put(file, std::span(entry).last(2));
    }
    put(log.get(), {stamp.data(), " | INFO | 💔崩溃啦💔  呼出问题反馈程序!\n"});
}

void startReporter(const Prepared& facts)
{
    if (access(facts.reporterPath.c_str(), X_OK) != 0 || _Fork() != 0)
        return;
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setsid();
    execl(facts.reporterPath.c_str(), facts.reporterPath.c_str(), facts.reportPath.c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

[[noreturn]] void handleCrash(std::string_view name, std::string_view reason, std::string_view symbols = {})
{
    if (pid_t first = 0; !crashedThread.compare_exchange_strong(first, gettid())) {
        // Another thread is left to finish; a fault in the handling itself ends it.
        while (first != gettid())
            pause();
        _exit(kCrashStatus);
    }
    std::signal(SIGALRM, [](int) { _exit(kCrashStatus); });
    alarm(kTimeLimitSeconds);

    const Prepared& facts = *prepared.load();
    writeReport(facts);
    writeLogEntry(facts, name, reason, symbols);
    startReporter(facts);
    _exit(kCrashStatus);
}

void handleSignal(int number)
{
    ShortText reason{};
    if (number == SIGTRAP)
        std::snprintf(reason.data(), reason.size(), "Signal %d was raised!", number);
    else
        std::snprintf(reason.data(), reason.size(), "Signal SIG%s was raised!\n", sigabbrev_np(number));
    ShortText symbols{};
    std::snprintf(symbols.data(), symbols.size(), "UncaughtExceptionHandlerSignalKey: %d\n", number);
    handleCrash("UncaughtExceptionHandlerSignalExceptionName", reason.data(), symbols.data());
}

[[noreturn]] void handleException()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        handleCrash("std::terminate", "Called without an exception");
    try {
        throw;
    } catch (const std::exception& error) {
        handleCrash(type->name(), error.what());
    } catch (...) {
        handleCrash(type->name(), "Unknown");
    }
}

void setHandler(int number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK | SA_NODEFER | SA_RESTART;
    sigaction(number, &action, nullptr);
}

} // namespace

void SKUncaughtExceptionHandler::install()
{
    refresh({});

    // The first backtrace loads a library, and a stack that has overflowed has no room for the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    if (pipe2(backtracePipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        backtracePipe = {-1, -1};
    static std::array<char, kHandlerStackBytes> handlerStack;
    const stack_t stack = {.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);

    std::set_terminate(handleException);
    for (const int number : kFatalSignals)
        setHandler(number, handleSignal);
    // A peer that has gone is a failed write, not a crash. Unlike ignoring it, this is not handed down to children.
    setHandler(SIGPIPE, [](int) {});
}

void SKUncaughtExceptionHandler::refresh(const QString& firmwareVersion)
{
    const QString program = QCoreApplication::applicationFilePath();
    const int utcOffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    const int offsetMinutes = std::abs(utcOffsetSeconds) / 60;

    // Earlier ones are kept to the very end, since a crashing thread may be reading them.
    static auto& versions = *new std::list<Prepared>;
    prepared = &versions.emplace_back(Prepared{
        .logPath = SKApplication::logPath().toStdString(),
        .reportPath = reportPath().toStdString(),
        .temporaryReportPath = (reportPath() + ".new").toStdString(),
        .reporterPath = resourcePath("CrashReport.app").toStdString(),
        .report = makeReport(firmwareVersion).toStdString(),
        .textBeforeTime =
            formatText("\n\nProcess: %@ [%d]\n\nPath: %@\n\nIdentifier: %@\n\nVersion: %@ (%@)\n\nDate/Time: ",
                       QFileInfo(program).fileName(), getpid(), program, SKApplication::appBundleID(),
                       SKApplication::appVersion(), SKApplication::appBuildVersion())
                .toStdString(),
        .textAfterTime =
            formatText(" %@%02d%02d\n\nOS Version: %@\n\nAnonymous UUID: %@\n\n[ Fe Symbols Start ]\n",
                       utcOffsetSeconds < 0 ? "-" : "+", offsetMinutes / 60, offsetMinutes % 60,
                       SKApplication::systemVersion(), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
                .toStdString(),
        .utcOffsetSeconds = utcOffsetSeconds,
    });
}

QString SKUncaughtExceptionHandler::reportPath()
{
    return appStateDirectory() + "/JsonData.data";
}

} // namespace skrim
