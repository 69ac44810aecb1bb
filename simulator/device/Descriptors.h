#pragma once

#include <QByteArray>
#include <QSize>

#include <array>

/// How the simulated scanner presents itself on the bus: a UVC 1.0 camera with a USB Audio 1.0 microphone.
namespace skrim::sim {

enum class VideoTransport { Bulk, Isochronous };

inline constexpr int kVideoControlInterface = 0;
inline constexpr int kVideoStreamingInterface = 1;
inline constexpr int kAudioControlInterface = 2;
inline constexpr int kAudioStreamingInterface = 3;
inline constexpr int kVideoEndpoint = 0x81;
inline constexpr int kAudioEndpoint = 0x82;
/// The camera terminal, which also takes the vendor's commands.
inline constexpr int kCameraUnit = 1;
/// Between the camera terminal and the output terminal, as on real cameras. Its requests stall.
inline constexpr int kProcessingUnit = 5;

/// A control of the camera module's extension units, which follow the processing unit in the chain: unit 9 has the
/// focus, version and button latch of one module type, unit 3 the button state of the other.
struct ExtensionControl {
    int unit;
    int selector;
    /// Its length, as GET_LEN gives it.
    int size;
};
inline constexpr std::array<int, 2> kExtensionUnits{9, 3};
inline constexpr std::array kExtensionControls{ExtensionControl{9, 17, 4}, ExtensionControl{9, 18, 6},
                                               ExtensionControl{9, 22, 6}, ExtensionControl{9, 29, 64},
                                               ExtensionControl{3, 1, 4}};

/// In the order of their frame indices, from 1.
inline constexpr std::array kFrameSizes{QSize(1536, 1152), QSize(1920, 1080), QSize(1600, 1200), QSize(3072, 1728)};
/// In units of 100 ns: 15 and 10 frames a second.
inline constexpr std::array<quint32, 2> kFrameIntervals{666'666, 1'000'000};

inline constexpr int kSampleRate = 48000;
inline constexpr int kAudioPacketBytes = 192;

constexpr int payloadBytes(VideoTransport transport)
{
    return transport == VideoTransport::Bulk ? 32768 : 3072;
}

inline constexpr int kScannerVendorId = 0x04FC;

QByteArray deviceDescriptor(int vendorId);
QByteArray configurationDescriptor(VideoTransport transport, bool withAudio);

/// The low `byteCount` bytes of a number, least significant first.
QByteArray littleEndian(quint32 value, int byteCount);

} // namespace skrim::sim
