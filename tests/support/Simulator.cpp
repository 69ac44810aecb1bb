#include "tests/support/Simulator.h"

#include "platform/FormatText.h"
#include "platform/Installation.h"
#include "platform/ServiceProcess.h"
#include "protocol/SKDeviceHelperProtocol.h"
#include "simulator/SimulatorProtocol.h"

#include <zlib.h>

namespace skrim::test {
namespace {

QStringList argumentsFor(const SimulatorOptions& options)
{
    QString line = formatText("serve --child --type %d --scene %@ --calibration %d", options.type, options.scene,
                              options.calibrationVersion);
    if (options.stillSize.isValid())
        line += formatText(" --still-size %dx%d", options.stillSize.width(), options.stillSize.height());
    if (options.isochronous)
        line += " --isochronous";
    if (options.turnsItself)
        line += " --turn-itself";
    if (!options.pluggedIn)
        line += " --unplugged";
    if (!options.unplugWakesDequeue)
        line += " --dequeue-sleeps-through-unplug";
    if (options.metadataNode)
        line += " --metadata-node";
    if (options.formatsBySize)
        line += " --formats-by-size";
    if (options.mjpeg422)
        line += " --mjpeg-422";
    line += formatText(" --node-open-delay %d --webcam-port %d --frame-sizes %@ --video-node %d",
                       options.nodeOpenDelayMs, options.webcamPort, options.frameSizes, options.videoNode);
    line += formatText(" --vendor %x --port %d --bus-room %d", options.vendorId, options.port, options.busRoomMBps);
    line += formatText(" --buffers %d --largest-size-interval %d --warm-up-frames %d", options.mostBuffers,
                       options.largestSizeIntervalMs, options.warmUpFrames);
    line += formatText(" --firmware-date %@ --video-node-delay %d --line-padding %d", options.firmwareDate,
                       options.videoNodeDelayMs, options.linePadding);
    QStringList arguments = line.split(u' ');
    arguments << "--isp" << options.ispVersion;
    for (const QString& picture : options.pictures)
        arguments << "--pages" << picture;
    return arguments;
}

quint32 checksum(const QByteArray& bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), bytes.size()));
}

QStringList environmentFor(const SimulatorOptions& options, const QString& folder)
{
    QStringList environment{sim::kFolderVariable + ('=' + folder)};
    if (!options.systemBus.isEmpty())
        environment << "DBUS_SYSTEM_BUS_ADDRESS=" + options.systemBus;
    return environment;
}

QStringList linesOf(const QByteArray& output)
{
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

Shot Shot::of(const QByteArray& page, const QByteArray& laser)
{
    return {page.size(), checksum(page), laser.size(), checksum(laser)};
}

Simulator::Simulator(const SimulatorOptions& options)
    : process_(std::make_unique<ServiceProcess>(programPath("skrim-sim"), argumentsFor(options),
                                                environmentFor(options, folder())))
{
    process_->channel().start();
    run("log"); // Answered once the sockets are there.
    qputenv(helper::kSocketVariable, helperSocket().toUtf8());
    // For the stand-ins of the system's own libraries in this process.
    qputenv(sim::kFolderVariable, folder().toUtf8());
}

Simulator::~Simulator() = default;

QByteArray Simulator::run(const QString& command)
{
    const auto [understood, output] = process_->channel()
                                          .call(sim::kCommand, command.split(u' '))
                                          .value_or(sim::CommandResult{false, "the simulator is not running"});
    if (!understood)
        throw std::runtime_error(output.toStdString());
    return output;
}

QStringList Simulator::log()
{
    return linesOf(run("log"));
}

QList<Shot> Simulator::shots()
{
    QList<Shot> shots;
    for (const QString& line : linesOf(run("shots"))) {
        const QStringList numbers = line.split(u' ');
        shots.push_back({numbers[1].toInt(), numbers[2].toUInt(), numbers[3].toInt(), numbers[4].toUInt()});
    }
    return shots;
}

QString Simulator::folder() const
{
    return QString::fromStdString(folder_.path());
}

QString Simulator::helperSocket() const
{
    return folder() + sim::kHelperSocketName;
}

} // namespace skrim::test
