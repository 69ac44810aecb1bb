#include "simulator/device/Descriptors.h"

namespace skrim::sim {
namespace {

constexpr int kProductId = 0x6333;

enum Type {
    Device = 1,
    Configuration,
    Interface = 4,
    Endpoint,
    Association = 11,
    ClassInterface = 0x24,
    ClassEndpoint
};
enum Class { Audio = 1, Video = 14 };
enum Subclass { Control = 1, Streaming, VideoCollection };
enum Transfer { Bulk = 2, Isochronous = 5 };

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result += char(value);
    return result;
}

QByteArray word(qsizetype value)
{
    return littleEndian(quint32(value), 2);
}

QByteArray doubleWord(quint32 value)
{
    return littleEndian(value, 4);
}

QByteArray descriptor(Type type, const QByteArray& body)
{
    return bytes({int(body.size()) + 2, type}) + body;
}

/// A descriptor that holds, between `before` and `after`, its own length plus that of those that follow it.
QByteArray headed(Type type, const QByteArray& before, const QByteArray& after, const QByteArray& following)
{
    const qsizetype total = descriptor(type, before + word(0) + after).size() + following.size();
    return descriptor(type, before + word(total) + after) + following;
}

QByteArray interface(int number, int setting, int endpointCount, Class kind, Subclass subclass)
{
    return descriptor(Interface, bytes({number, setting, endpointCount, kind, subclass, 0, 0}));
}

QByteArray endpoint(int address, Transfer transfer, int maxPacketSize, int interval)
{
    return descriptor(Endpoint, bytes({address, transfer}) + word(maxPacketSize) + bytes({interval}));
}

/// An extension unit with a vendor GUID of its own, whose controls are those of `kExtensionControls`.
QByteArray extensionUnit(int unit, int source)
{
    constexpr int kExtensionUnitSubtype = 6;
    QByteArray controls(4, '\0');
    int count = 0;
    for (const ExtensionControl& control : kExtensionControls) {
        if (control.unit != unit)
            continue;
        controls[(control.selector - 1) / 8] =
            char(controls[(control.selector - 1) / 8] | 1 << (control.selector - 1) % 8);
        ++count;
    }
    while (controls.size() > 1 && controls.endsWith('\0'))
        controls.chop(1);
    const QByteArray guid =
        QByteArray::fromHex("536b72696d0000000000000000000000").replace(5, 1, QByteArray(1, char(unit)));
    return descriptor(ClassInterface, bytes({kExtensionUnitSubtype, unit}) + guid +
                                          bytes({count, 1, source, int(controls.size())}) + controls + bytes({0}));
}

QByteArray videoControl()
{
    constexpr int kOutputUnit = 2;
    const QByteArray focusAndRoll = bytes({3, 0x00, 0x20, 0x02});
    const QByteArray cameraTerminal =
        descriptor(ClassInterface, bytes({2, kCameraUnit}) + word(0x0201) + QByteArray(8, '\0') + focusAndRoll);
    const QByteArray brightnessContrastSharpness = bytes({0x13}), powerLineFrequency = bytes({0x04});
    const QByteArray processingUnit =
        descriptor(ClassInterface, bytes({5, kProcessingUnit, kCameraUnit}) + word(0) + bytes({2}) +
                                       brightnessContrastSharpness + powerLineFrequency + bytes({0}));
    // The chain runs from the camera terminal through the processing unit and the extension units to the output.
    const QByteArray extensionUnits =
        extensionUnit(kExtensionUnits[0], kProcessingUnit) + extensionUnit(kExtensionUnits[1], kExtensionUnits[0]);
    const QByteArray outputTerminal =
        descriptor(ClassInterface, bytes({3, kOutputUnit}) + word(0x0101) + bytes({0, kExtensionUnits[1], 0}));
    return descriptor(Association, bytes({kVideoControlInterface, 2, Video, VideoCollection, 0, 0})) +
           interface(kVideoControlInterface, 0, 0, Video, Control) +
           headed(ClassInterface, bytes({1}) + word(0x0100),
                  doubleWord(48'000'000) + bytes({1, kVideoStreamingInterface}),
                  cameraTerminal + processingUnit + extensionUnits + outputTerminal);
}

QByteArray mjpegFormat()
{
    QByteArray format = descriptor(ClassInterface, bytes({6, 1, int(kFrameSizes.size()), 0, 1, 0, 0, 0, 0}));
    for (int index = 1; const QSize size : kFrameSizes) {
        const quint32 frameBytes = size.width() * size.height() * 2;
        QByteArray frame = bytes({7, index++, 0}) + word(size.width()) + word(size.height()) + doubleWord(frameBytes) +
                           doubleWord(frameBytes * 8) + doubleWord(frameBytes) + doubleWord(kFrameIntervals[0]) +
                           bytes({int(kFrameIntervals.size())});
        for (const quint32 interval : kFrameIntervals)
            frame += doubleWord(interval);
        format += descriptor(ClassInterface, frame);
    }
    return format;
}

QByteArray videoStreaming(VideoTransport transport)
{
    constexpr int kStillsInsideStream = 2;
    const QByteArray formats = headed(ClassInterface, bytes({1, 1}),
                                      bytes({kVideoEndpoint, 0, 2, kStillsInsideStream, 0, 0, 1, 0}), mjpegFormat());
    const auto setting = [](int number, int endpointCount) {
        return interface(kVideoStreamingInterface, number, endpointCount, Video, Streaming);
    };
    if (transport == VideoTransport::Bulk)
        return setting(0, 1) + formats + endpoint(kVideoEndpoint, Bulk, 512, 0);

    // The first setting with an endpoint is too narrow, so that the host has to choose.
    constexpr int kThreeTimes1024 = 2 << 11 | 1024;
    return setting(0, 0) + formats + setting(1, 1) + endpoint(kVideoEndpoint, Isochronous, 1024, 1) + setting(2, 1) +
           endpoint(kVideoEndpoint, Isochronous, kThreeTimes1024, 1);
}

QByteArray microphone()
{
    const QByteArray terminals =
        descriptor(ClassInterface, bytes({2, 1}) + word(0x0201) + bytes({0, 2}) + word(3) + bytes({0, 0})) +
        descriptor(ClassInterface, bytes({3, 2}) + word(0x0101) + bytes({0, 1, 0}));
    const QByteArray pcm = descriptor(ClassInterface, bytes({1, 2, 1}) + word(1));
    const QByteArray stereo16Bits =
        descriptor(ClassInterface, bytes({2, 1, 2, 2, 16, 1}) + littleEndian(kSampleRate, 3));
    return interface(kAudioControlInterface, 0, 0, Audio, Control) +
           headed(ClassInterface, bytes({1}) + word(0x0100), bytes({1, kAudioStreamingInterface}), terminals) +
           interface(kAudioStreamingInterface, 0, 0, Audio, Streaming) +
           interface(kAudioStreamingInterface, 1, 1, Audio, Streaming) + pcm + stereo16Bits +
           endpoint(kAudioEndpoint, Isochronous, kAudioPacketBytes, 4) +
           descriptor(ClassEndpoint, bytes({1, 1, 0}) + word(0));
}

} // namespace

QByteArray littleEndian(quint32 value, int byteCount)
{
    QByteArray result;
    for (int index = 0; index < byteCount; ++index)
        result += char(value >> 8 * index);
    return result;
}

QByteArray deviceDescriptor(int vendorId)
{
    const QByteArray compositeClass = bytes({0xEF, 2, 1});
    const QByteArray stringIndices = bytes({1, 2, 0});
    return descriptor(Device, word(0x0200) + compositeClass + bytes({64}) + word(vendorId) + word(kProductId) +
                                  word(0x0100) + stringIndices + bytes({1}));
}

QByteArray configurationDescriptor(VideoTransport transport, bool withAudio)
{
    return headed(Configuration, {}, bytes({withAudio ? 4 : 2, 1, 0, 0x80, 250}),
                  videoControl() + videoStreaming(transport) + (withAudio ? microphone() : QByteArray()));
}

} // namespace skrim::sim
