// skrim-usb-tree: prints the descriptor tree of every USB device on the bus, or of one device given by the bytes of
// its device descriptor and of one configuration descriptor.

#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/BusProbe/LibusbBus.h"
#include "app/Managers/Device/BusProbe/RecordedDevice.h"
#include "platform/SafeFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <syslog.h>

#include <cstdio>

namespace {

constexpr int kDeviceDescriptorBytes = 18;
/// A configuration's total length is a 16-bit field, and the device descriptor may come before it.
constexpr qint64 kMostDescriptorFileBytes = kDeviceDescriptorBytes + 0xFFFF;

/// Only a regular file, and no larger than descriptors are: a FIFO or a device in its place is refused.
std::optional<QByteArray> readDescriptorFile(const QString& path)
{
    QByteArray bytes;
    if (const skrim::Status read = skrim::readFile(path, bytes, kMostDescriptorFileBytes); !read) {
        std::fprintf(stderr, "skrim-usb-tree: cannot read %s\n", qPrintable(read.reason()));
        return std::nullopt;
    }
    return bytes;
}

bool startsWithDeviceDescriptor(const QByteArray& bytes)
{
    return bytes.size() > kDeviceDescriptorBytes && bytes[0] == char(kDeviceDescriptorBytes) && bytes[1] == 1 &&
           bytes[kDeviceDescriptorBytes + 1] == 2;
}

void print(const std::vector<std::unique_ptr<skrim::BusProbeDevice>>& devices)
{
    for (const auto& device : devices)
        std::fputs(qPrintable(device->description() + "\n"), stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prints the descriptor tree of every USB device on the bus. With --config, prints that of one device given by "
        "its descriptors' bytes, as if read from the wire from a high-speed device on port 1; a configuration file "
        "that begins with the device descriptor gives both.");
    parser.addHelpOption();
    const QCommandLineOption deviceOption("device", "The device descriptor's 18 bytes (else a plain camera's).",
                                          "FILE");
    const QCommandLineOption configOption("config", "One configuration descriptor, whole.", "FILE");
    parser.addOptions({deviceOption, configOption});
    parser.process(application);
    openlog("skrim-usb-tree", LOG_PERROR, LOG_USER);

    if (!parser.isSet(configOption) && !parser.isSet(deviceOption)) {
        skrim::LibusbBus bus;
        const skrim::BusProber prober(bus);
        print(prober.devicesArray());
        return 0;
    }
    if (!parser.isSet(configOption)) {
        std::fputs("skrim-usb-tree: --device needs --config\n", stderr);
        return 2;
    }
    std::optional<QByteArray> configuration = readDescriptorFile(parser.value(configOption));
    if (!configuration)
        return 1;
    QByteArray device = skrim::RecordedDevice::plainCameraDeviceDescriptor();
    if (startsWithDeviceDescriptor(*configuration)) {
        device = configuration->left(kDeviceDescriptorBytes);
        configuration->remove(0, kDeviceDescriptorBytes);
    }
    if (parser.isSet(deviceOption)) {
        const std::optional<QByteArray> given = readDescriptorFile(parser.value(deviceOption));
        if (!given)
            return 1;
        device = *given;
    }
    skrim::RecordedBus bus(device, *configuration);
    const skrim::BusProber prober(bus);
    print(prober.devicesArray());
    return 0;
}
