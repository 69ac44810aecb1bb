#include "SkrimDeviceHelper/HelperProgram.h"

#include "SkrimDeviceHelper/SKDeviceHelper.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/Socket.h"

#include <QCommandLineParser>
#include <sys/signalfd.h>
#include <systemd/sd-daemon.h>

#include <csignal>
#include <iostream>

namespace skrim::helper {
namespace {

constexpr char kSystemLogFolder[] = "/var/log/com.skrim.device.helper";

struct Options {
    QString socketPath;
    bool ownUserOnly = false;
    QString logFolder;
};

std::optional<Options> readOptions(const QStringList& arguments)
{
    const QCommandLineOption socket("socket", "", "path");
    const QCommandLineOption ownUser("own-user");
    const QCommandLineOption logFolder("log-folder", "", "path");
    QCommandLineParser parser;
    parser.addOptions({socket, ownUser, logFolder});
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return std::nullopt;

    Options options{parser.value(socket), parser.isSet(socket) || parser.isSet(ownUser), parser.value(logFolder)};
    if (options.logFolder.isEmpty() && !options.ownUserOnly)
        options.logFolder = kSystemLogFolder;
    return options;
}

void startLogging(const QString& folder)
{
    if (folder.isEmpty())
        return;
    if (const Status made = makeFolder(folder); !made)
        return logWarning("no log file: %@", made.reason());
    startLogFile(folder + "/helper.log");
    // Standard error is the service's entry in the system log, where an administrator looks first.
    std::cerr << "com.skrim.device.helper log path: " << folder.toStdString() << std::endl;
}

/// Becomes readable when the helper is to end. Ending in order gives the interfaces back to the kernel's drivers.
UniqueFd stopSignals()
{
    sigset_t signalSet;
    sigemptyset(&signalSet);
    sigaddset(&signalSet, SIGTERM);
    sigaddset(&signalSet, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signalSet, nullptr);
    return UniqueFd(signalfd(-1, &signalSet, SFD_CLOEXEC));
}

UniqueFd openListener(const Options& options)
{
    if (!options.socketPath.isEmpty())
        return listenOnSocket(options.socketPath);
    return sd_listen_fds(/*unset_environment=*/true) == 1 ? UniqueFd(SD_LISTEN_FDS_START) : UniqueFd();
}

} // namespace

int runHelperProgram(int argc, char** argv)
{
    const UniqueFd stop = stopSignals();
    const std::optional<Options> options = readOptions(QStringList(argv, argv + argc));
    if (!options) {
        std::cerr << "usage: SkrimDeviceHelper [--socket PATH | --own-user] [--log-folder PATH]\n"
                     "Without --socket it takes its socket from systemd. With either of the first two options it\n"
                     "serves only the user who runs it; otherwise it asks polkit.\n";
        return 2;
    }
    startLogging(options->logFolder);

    const UniqueFd listener = openListener(*options);
    if (!listener || !stop) {
        logError("no socket to listen on: start through systemd, or give --socket a free path");
        return 1;
    }
    SKDeviceHelper helper(options->ownUserOnly ? ownUserAuthority() : polkitAuthority());
    helper.run(listener.get(), stop.get());
    return 0;
}

} // namespace skrim::helper
