#include "app/Managers/Recording/AudioInput/SKCaptureManager.h"

#include "app/Managers/Recording/AudioInput/ERInputVolumeControl.h"
#include "app/Managers/Recording/AudioInput/SoundServer.h"
#include "platform/Log.h"

namespace skrim {
namespace {

using CaptureBlock = std::function<void(const AudioFrame&)>;
using Stream = std::unique_ptr<pa_stream, decltype(&pa_stream_unref)>;

constexpr float kLowestVolume = 0.6f;
constexpr pa_sample_spec kFormat{PA_SAMPLE_S16LE, 48000, 1};
constexpr int kBitsPerChannel = 16;
/// A movie gets at most one frame for each packet.
constexpr std::chrono::microseconds kPacketLength{10'000};

std::optional<ERAudioDevice> setupAudio()
{
    ERInputVolumeControl volumeController;
    const QList<ERAudioDevice>& devices = volumeController.deviceList();
    if (devices.isEmpty())
        return std::nullopt;
    const auto own =
        std::ranges::find_if(devices, [](const ERAudioDevice& device) { return device.deviceName.contains("Skrim"); });
    const ERAudioDevice& device = own == devices.end() ? devices.first() : *own;
    if (!volumeController.selectInputDevice(device.deviceName))
        logWarning("Error - unable to select this audio device. Check what is being sent in debug.");
    else if (volumeController.getInputDeviceVolume() < kLowestVolume)
        volumeController.setInputDeviceVolume(kLowestVolume);
    return device;
}

Stream openStream(SoundServer& server, const ERAudioDevice& device)
{
    Stream stream(server.context() ? pa_stream_new(server.context(), "Recording", &kFormat, nullptr) : nullptr,
                  pa_stream_unref);
    constexpr auto kDefault = uint32_t(-1);
    const pa_buffer_attr buffer{kDefault, kDefault, kDefault, kDefault,
                                uint32_t(pa_usec_to_bytes(kPacketLength.count(), &kFormat))};
    if (stream && (pa_stream_connect_record(stream.get(), qUtf8Printable(device.deviceUID), &buffer,
                                            PA_STREAM_ADJUST_LATENCY) < 0 ||
                   !server.waitUntil([&] { return pa_stream_get_state(stream.get()) == PA_STREAM_READY; })))
        stream.reset();
    return stream;
}

/// False once the stream has ended.
bool deliverWaitingSound(pa_stream* stream, const CaptureBlock& captureBlock)
{
    const void* data = nullptr;
    size_t size = 0;
    while (pa_stream_peek(stream, &data, &size) == 0) {
        if (size == 0)
            return true;
        // A hole has a length but no data.
        const QByteArray pcm =
            data ? QByteArray(static_cast<const char*>(data), qsizetype(size)) : QByteArray(qsizetype(size), '\0');
        pa_stream_drop(stream);
        captureBlock({pcm, kFormat.rate, kFormat.channels, kBitsPerChannel});
    }
    return false;
}

void listen(const ERAudioDevice& device, const CaptureBlock& captureBlock, const std::stop_token& stop)
{
    SoundServer server;
    const Stream stream = openStream(server, device);
    if (!stream)
        return logWarning("取得设备输入audioInput对象时出错，错误原因：%@",
                          QString(pa_strerror(pa_context_errno(server.context()))));
    logInfo("Audio input device: %@", device.deviceName);
    bool isLive = true;
    while (isLive && !stop.stop_requested())
        isLive = server.poll(kPacketLength) && deliverWaitingSound(stream.get(), captureBlock);
}

} // namespace

SKCaptureManager::SKCaptureManager(CaptureBlock captureBlock, std::function<void()> noMicrophone)
    : thread_([captureBlock = std::move(captureBlock),
               noMicrophone = std::move(noMicrophone)](const std::stop_token& stop) {
          if (const std::optional<ERAudioDevice> device = setupAudio())
              listen(*device, captureBlock, stop);
          else
              logInfo("No audio input device......");
          if (!stop.stop_requested())
              noMicrophone();
      })
{
}

} // namespace skrim
