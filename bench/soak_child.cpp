#include "bench/soak_child.h"

#include "bench/soak_application.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <stdexcept>

namespace skrim::soak {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

unsigned seedOf(const char* variable, const char* area)
{
    const unsigned seed =
        qEnvironmentVariableIsSet(variable) ? unsigned(qEnvironmentVariableIntValue(variable)) : std::random_device()();
    std::fprintf(stderr, "%s: seed %u (%s repeats the run)\n", area, seed, variable);
    return seed;
}

int runDriver(int argc, char** argv, const char* seedVariable, const char* area,
              const std::function<void(std::mt19937&)>& drive)
{
    if (isApplicationMode(argc, argv))
        return runApplication(argc, argv);
    const test::PrivateHome home;
    const test::VirtualDisplay display;
    const QCoreApplication application(argc, argv);
    std::mt19937 random(seedOf(seedVariable, area));
    drive(random);
    return 0;
}

FakeClock::FakeClock() : file_(QDir::home().filePath(".clock-offset")) {}

bool FakeClock::fakeIn(QProcessEnvironment& environment) const
{
    if (!test::hasFaketime())
        return false;
    setOffset(0);
    test::preloadFaketime(environment, "libfaketimeMT.so.1");
    environment.insert("FAKETIME_TIMESTAMP_FILE", file_);
    environment.insert("FAKETIME_CACHE_DURATION", "1");
    environment.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    environment.insert("DONT_FAKE_MONOTONIC", "1");
    return true;
}

void FakeClock::setOffset(long seconds) const
{
    QFile file(file_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QByteArray::number(qint64(seconds)).prepend(seconds < 0 ? "" : "+") + '\n') < 0)
        throw std::runtime_error("the clock cannot be set");
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = found.next();
        if (!QFileInfo(file).isSymLink() && !QFileInfo(file).fileName().startsWith(kDroppedPrefix))
            files << file;
    }
    return files;
}

int doubledByContent(const QStringList& files)
{
    std::set<QByteArray> hashes;
    int doubled = 0;
    for (const QString& file : files)
        doubled += !hashes.insert(QCryptographicHash::hash(test::fileBytes(file), QCryptographicHash::Sha1)).second;
    return doubled;
}

std::vector<std::pair<test::HeldProcess, QString>> childrenOf(pid_t parent)
{
    std::vector<std::pair<test::HeldProcess, QString>> children;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs)) {
        const pid_t process = pid_t(name.toInt());
        if (process <= 0)
            continue;
        const QString stat = QString::fromUtf8(test::fileBytes("/proc/" + name + "/stat"));
        const qsizetype close = stat.lastIndexOf(u')');
        if (close < 0 || stat.mid(close + 2).section(u' ', 1, 1).toInt() != parent)
            continue;
        const QString command = stat.mid(stat.indexOf(u'(') + 1, close - stat.indexOf(u'(') - 1);
        // Held as it was when its stat was read, which a process that took the id since is not.
        const std::optional<unsigned long long> start = stat.mid(close + 2).section(u' ', 19, 19).toULongLong();
        if (command == "Rastra2" || command == "Lexio")
            if (test::HeldProcess held(process, start); held.pid() > 0)
                children.emplace_back(std::move(held), command);
    }
    return children;
}

Child::Child(const QString& mode, const QProcessEnvironment& environment)
{
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationFilePath(), {mode});
    if (!process_.waitForStarted())
        throw std::runtime_error("the application did not start");
}

Child::~Child()
{
    kill();
}

std::optional<QString> Child::nextLine(std::chrono::milliseconds wait)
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

void Child::quit()
{
    process_.write("quit\n");
    if (!process_.waitForFinished(60000))
        kill();
}

void Child::kill()
{
    if (process_.state() != QProcess::NotRunning) {
        ::kill(pid(), SIGKILL);
        process_.waitForFinished();
    }
}

std::optional<QString> Child::readRest()
{
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    return line.startsWith(kMark) ? std::optional(line.mid(int(std::strlen(kMark)))) : std::nullopt;
}

} // namespace skrim::soak
