#include "simulator/cli/ServeCommand.h"

#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/ServiceProcess.h"
#include "platform/Socket.h"
#include "protocol/SKDeviceHelperProtocol.h"
#include "simulator/cli/ControlCommand.h"
#include "simulator/cli/HelperLauncher.h"
#include "simulator/device/Scanner.h"
#include "simulator/scene/Scene.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <linux/videodev2.h>
#include <sys/prctl.h>

#include <csignal>
#include <iostream>
#include <map>
#include <mutex>

namespace skrim::sim {
namespace {

struct ServeOptions {
    ScannerOptions scanner;
    bool isChild = false;
    QStringList program;
};

std::optional<ServeOptions> readOptions(const QStringList& arguments)
{
    const ScannerOptions defaults;
    QCommandLineParser parser;
    parser.addOptions({{"type", "", "N", QString::number(defaults.deviceType)},
                       {"scene", "", "NAME", defaults.scene},
                       {"calibration", "", "N", QString::number(defaults.calibrationVersion)},
                       {"still-size", "", "WxH"},
                       {"isochronous", ""},
                       {"turn-itself", ""},
                       {"unplugged", ""},
                       {"vendor", "", "HEX", QString::number(defaults.vendorId, 16)},
                       {"port", "", "N", QString::number(defaults.port)},
                       {"pages", "", "FILE"},
                       {"firmware-date", "", "YYYY.MM.DD", defaults.firmwareDate.toString("yyyy.MM.dd")},
                       {"isp", "", "TEXT", defaults.ispVersion},
                       {"video-node-delay", "", "MS", "0"},
                       {"dequeue-sleeps-through-unplug", ""},
                       {"node-open-delay", "", "MS", "0"},
                       {"webcam-port", "", "N", "0"},
                       {"metadata-node", ""},
                       {"frame-sizes", "", "KIND", "discrete"},
                       {"video-node", "", "N", "0"},
                       {"bus-room", "", "MBPS", "0"},
                       {"buffers", "", "N", "0"},
                       {"largest-size-interval", "", "MS", "0"},
                       {"warm-up-frames", "", "N", "0"},
                       {"formats-by-size", ""},
                       {"line-padding", "", "BYTES", "0"},
                       {"mjpeg-422", ""},
                       {"child", ""}});
    if (!parser.parse(arguments))
        return std::nullopt;

    const QStringList sides = parser.value("still-size").split(u'x');
    const ScannerOptions scanner{
        .deviceType = parser.value("type").toInt(),
        .scene = parser.value("scene"),
        .transport = parser.isSet("isochronous") ? VideoTransport::Isochronous : VideoTransport::Bulk,
        .calibrationVersion = parser.value("calibration").toInt(),
        .stillSize = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize(),
        .turnsItself = parser.isSet("turn-itself"),
        .pluggedIn = !parser.isSet("unplugged"),
        .vendorId = parser.value("vendor").toInt(nullptr, 16),
        .port = parser.value("port").toInt(),
        .pictures = parser.values("pages"),
        .firmwareDate = QDate::fromString(parser.value("firmware-date"), "yyyy.MM.dd"),
        .ispVersion = parser.value("isp"),
        .videoNodeDelay = std::chrono::milliseconds(parser.value("video-node-delay").toInt()),
        .unplugWakesDequeue = !parser.isSet("dequeue-sleeps-through-unplug"),
        .nodeOpenDelay = std::chrono::milliseconds(parser.value("node-open-delay").toInt()),
        .webcamPort = parser.value("webcam-port").toInt(),
        .hasMetadataNode = parser.isSet("metadata-node"),
        .frameSizeType =
            int(QStringList{"discrete", "continuous", "stepwise"}.indexOf(parser.value("frame-sizes"))) + 1,
        .videoNodeNumber = parser.value("video-node").toInt(),
        .busRoomMBps = parser.value("bus-room").toInt(),
        .mostBuffers = parser.value("buffers").toInt(),
        .largestSizeIntervalMs = parser.value("largest-size-interval").toInt(),
        .warmUpFrames = parser.value("warm-up-frames").toInt(),
        .formatsBySize = parser.isSet("formats-by-size"),
        .linePadding = parser.value("line-padding").toInt(),
        .mjpeg422 = parser.isSet("mjpeg-422"),
    };
    const bool valid =
        scanner.deviceType >= 1 && scanner.deviceType <= Scanner::kHighestDeviceType &&
        sceneNamed(scanner.scene.toStdString()) &&
        (scanner.calibrationVersion == 1 || scanner.calibrationVersion == 2) &&
        parser.isSet("still-size") != scanner.stillSize.isEmpty() && scanner.vendorId > 0 &&
        scanner.vendorId <= 0xFFFF && scanner.port >= 1 && scanner.port <= 255 && scanner.firmwareDate.isValid() &&
        scanner.ispVersion.toUtf8().size() <= 62 && scanner.videoNodeDelay.count() >= 0 &&
        scanner.nodeOpenDelay.count() >= 0 && scanner.webcamPort >= 0 && scanner.webcamPort <= 255 &&
        scanner.webcamPort != scanner.port && scanner.frameSizeType > 0 && scanner.videoNodeNumber >= 0 &&
        scanner.videoNodeNumber <= 255 && (!scanner.hasMetadataNode || scanner.videoNodeNumber != 1) &&
        (!scanner.webcamPort || scanner.videoNodeNumber != 2) && scanner.busRoomMBps >= 0 && scanner.mostBuffers >= 0 &&
        scanner.largestSizeIntervalMs >= 0 && scanner.warmUpFrames >= 0 &&
        (!scanner.formatsBySize || scanner.frameSizeType == V4L2_FRMSIZE_TYPE_DISCRETE) &&
        scanner.largestSizeIntervalMs <= 60'000 && scanner.linePadding >= 0 && scanner.linePadding <= 4096;
    if (!valid)
        return std::nullopt;
    return ServeOptions{scanner, parser.isSet("child"), parser.positionalArguments().mid(1)};
}

/// The scanner and the launcher behind the control socket. Lives on the main thread.
class Server {
public:
    Server(const ScannerOptions& options, UniqueFd controlListener, UniqueFd helperListener, const QString& folder)
        : scanner_(options), launcher_(std::move(helperListener), folder), listener_(std::move(controlListener)),
          peerWaits_(listener_.get(), QSocketNotifier::Read)
    {
        QObject::connect(&peerWaits_, &QSocketNotifier::activated, [this] { serve(acceptPeer(listener_.get())); });
    }

    void serve(
        UniqueFd socket, std::function<void()> closed = [] {})
    {
        // Dropped, a connection that has closed runs no handler more, its closing's among them, which may not have
        // run yet: what it held is let go of first.
        std::erase_if(peers_, [this](const auto& peer) {
            if (peer->isOpen())
                return false;
            letGo(peer.get());
            return true;
        });
        Channel& peer = *peers_.emplace_back(std::make_unique<Channel>(std::move(socket)));
        peer.handle(kEnumerate, std::bind_front(&Scanner::enumerate, &scanner_));
        peer.handle(kControl, std::bind_front(&Scanner::control, &scanner_));
        peer.handle(kReadEndpoint, std::bind_front(&Scanner::readEndpoint, &scanner_));
        peer.handle(kInterface, std::bind_front(&Scanner::changeInterface, &scanner_));
        peer.handle(kCameraFrame, std::bind_front(&Scanner::cameraFrame, &scanner_));
        peer.handle(kCameraProbe, std::bind_front(&Scanner::cameraProbe, &scanner_));
        peer.handle(kCameraSource, std::bind_front(&Scanner::cameraSource, &scanner_));
        peer.handle(kDriverCall, std::bind_front(&Scanner::driverCall, &scanner_));
        peer.handle(kHandedBuffer, std::bind_front(&Scanner::handedBuffer, &scanner_));
        peer.handle(kCameraControl, std::bind_front(&Scanner::cameraControl, &scanner_));
        peer.handle(kDriverRequest, std::bind_front(&Scanner::driverRequest, &scanner_));
        peer.handle(kNodeOpened, [this, holder = &peer](const QString& path, bool onMainThread) {
            {
                const std::lock_guard lock(rightsMutex_);
                openedNodes_[holder] = path;
            }
            return scanner_.nodeOpened(path, onMainThread);
        });
        peer.handle(kStreamStarted, std::bind_front(&Scanner::streamStarted, &scanner_));
        peer.handle(kStreamRefused, std::bind_front(&Scanner::streamRefused, &scanner_));
        peer.handle(kStreamTooFast, std::bind_front(&Scanner::streamTooFast, &scanner_));
        peer.handle(kCommand, std::bind_front(&Server::command, this));
        peer.handle(kStreamingRight, [this, holder = &peer](int address, int binding, StreamingRight right) {
            return streamingRight(holder, {address, binding}, right);
        });
        peer.onClosed([this, holder = &peer, closed = std::move(closed)] {
            letGo(holder);
            closed();
        });
        peer.start();
    }

private:
    /// What the opens of a connection that has closed held: the right to stream the camera, and the number of the
    /// node, as a program that closes the node, or ends, lets go of them. Once for each.
    void letGo(const Channel* holder)
    {
        std::optional<QString> node;
        {
            const std::lock_guard lock(rightsMutex_);
            std::erase_if(rights_, [holder](const auto& right) { return right.second == holder; });
            if (const auto opened = openedNodes_.find(holder); opened != openedNodes_.end()) {
                node = opened->second;
                openedNodes_.erase(opened);
            }
        }
        if (node)
            scanner_.nodeClosed(*node);
    }

    bool streamingRight(const Channel* asking, std::pair<int, int> camera, StreamingRight right)
    {
        const std::lock_guard lock(rightsMutex_);
        auto holder = rights_.find(camera);
        // The kernel lets go of what a program held open as it ends, before its parent learns that it has: the open of
        // a connection that its peer has closed holds nothing, though the closing is still to be handled.
        if (holder != rights_.end() && holder->second != asking && holder->second->peerHasClosed()) {
            rights_.erase(holder);
            holder = rights_.end();
        }
        const bool held = holder != rights_.end() && holder->second == asking;
        if (right == StreamingRight::LetGo) {
            if (held)
                rights_.erase(holder);
            return false;
        }
        if (right == StreamingRight::Take && holder == rights_.end()) {
            rights_[camera] = asking;
            return true;
        }
        return held;
    }

    CommandResult command(const QStringList& words)
    {
        if (words == QStringList{"helper-pid"})
            return {true, QByteArray::number(launcher_.helperPid()) + '\n'};
        if (words.size() == 2 && words[0] == "helper-access" && (words[1] == "polkit" || words[1] == "own-user")) {
            launcher_.setAsksPolkit(words[1] == "polkit");
            return {true, {}};
        }
        if (words != QStringList{"kill-helper"})
            return scanner_.command(words);
        launcher_.killHelper();
        return {true, {}};
    }

    Scanner scanner_;
    HelperLauncher launcher_;
    UniqueFd listener_;
    QSocketNotifier peerWaits_;
    /// Of each camera, by its address and the driver's binding to it, the connection of the open that may configure
    /// and stream it.
    std::mutex rightsMutex_;
    std::map<std::pair<int, int>, const Channel*> rights_;
    /// The node that each connection of an open has open.
    std::map<const Channel*, QString> openedNodes_;
    /// Last, so that they go first: each one's threads, which the rights and the nodes above serve to the end, are
    /// joined as it goes.
    std::vector<std::unique_ptr<Channel>> peers_;
};

void startProgram(QProcess& process, const QStringList& command)
{
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QObject::connect(&process, &QProcess::finished, [](int code, QProcess::ExitStatus status) {
        QCoreApplication::exit(status == QProcess::NormalExit ? code : 1);
    });
    QObject::connect(
        &process, &QProcess::errorOccurred, qApp,
        [&process] {
            logError("%@: %@", process.program(), process.errorString());
            QCoreApplication::exit(1);
        },
        Qt::QueuedConnection);
    process.start(command.front(), command.mid(1));
}

} // namespace

int runServeCommand(int argc, char** argv)
{
    const std::optional<ServeOptions> options = readOptions(QStringList(argv, argv + argc));
    if (!options) {
        std::cerr << "usage: " << kServeUsage;
        return 2;
    }
    UniqueFd parent = options->isChild ? ServiceProcess::inheritedSocket() : UniqueFd();
    const QCoreApplication application(argc, argv);

    const QString folder = simulatorFolder();
    if (connectToSocket(folder + kControlSocketName)) {
        logError("a simulator is already running in %@", folder);
        return 1;
    }
    const Status made = makeFolder(folder, FileAccess::OwnerOnly);
    UniqueFd controlListener = made ? listenOnSocket(folder + kControlSocketName) : UniqueFd();
    UniqueFd helperListener = made ? listenOnSocket(folder + kHelperSocketName) : UniqueFd();
    if (!controlListener || !helperListener) {
        logError("cannot listen in %@: %@", folder, made ? qt_error_string() : made.reason());
        return 1;
    }
    qputenv(kFolderVariable, folder.toUtf8());
    qputenv(helper::kSocketVariable, (folder + kHelperSocketName).toUtf8());

    Server server(options->scanner, std::move(controlListener), std::move(helperListener), folder);
    QProcess program;
    if (parent)
        server.serve(std::move(parent), [] { QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection); });
    else if (!options->program.isEmpty())
        startProgram(program, options->program);
    else
        std::cout << helper::kSocketVariable << '=' << qgetenv(helper::kSocketVariable).constData() << std::endl;
    return QCoreApplication::exec();
}

} // namespace skrim::sim
