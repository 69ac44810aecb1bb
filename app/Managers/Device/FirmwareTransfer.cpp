#include "app/Managers/Device/FirmwareTransfer.h"

#include "app/Managers/Device/ControlChannel.h"
#include "app/Managers/Device/Packet.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <zlib.h>

#include <thread>

namespace skrim {
namespace {

using namespace std::chrono_literals;

constexpr Control kFirmware{21};
constexpr int kPacketBytes = 4096;
constexpr int kPayloadBytes = 4089;
constexpr int kMaxRepetitions = 10;
constexpr auto kPauseAfterRequest = 5ms;
constexpr auto kPauseAfterRepetition = 500ms;

bool withRetries(const std::function<bool()>& request)
{
    bool accepted = request();
    std::this_thread::sleep_for(kPauseAfterRequest);
    for (int repetition = 1; !accepted; ++repetition) {
        accepted = request();
        std::this_thread::sleep_for(kPauseAfterRepetition);
        if (repetition == kMaxRepetitions)
            return false;
    }
    return true;
}

bool sendWithRetries(ControlChannel& channel, const QByteArray& bytes)
{
    return withRetries([&] { return channel.setData(bytes, kFirmware); });
}

/// The last packet has its length on either side of the 0x30, low byte first.
QByteArray dataPacket(const QByteArray& payload, bool isLast)
{
    const int length = isLast ? int(payload.size()) : 0;
    const QByteArray header = packet({length, 0x30, length >> 8, !isLast, kPayloadBytes >> 8, kPayloadBytes, 0x01});
    return (header + payload).leftJustified(kPacketBytes, '\0');
}

/// The outcome of these two does not count: a device that missed them fails the checksum.
void announceTransfer(ControlChannel& channel)
{
    QByteArray start = packet({0x30, 0x20, 0x00, 0x01, kPayloadBytes >> 8, kPayloadBytes, 0x01}, kPacketBytes);
    std::ignore = channel.setData(start, kFirmware);
    std::ignore = channel.getData(start, kFirmware);
}

bool sendFile(ControlChannel& channel, const QByteArray& file, const FirmwareProgress& progress)
{
    logInfo("写入升级文件");
    const qsizetype count = (file.size() + kPayloadBytes - 1) / kPayloadBytes;
    for (qsizetype number = 1; number <= count; ++number) {
        const QByteArray data = dataPacket(file.mid((number - 1) * kPayloadBytes, kPayloadBytes), number == count);
        if (number == count)
            logInfo("data[11] = 0x%x", byteAt(data, 11));
        if (!sendWithRetries(channel, data))
            return false;
        progress(int(number * 100 / (count + 1)), true);
    }
    return true;
}

bool agreeOnChecksum(ControlChannel& channel, quint32 crc)
{
    QByteArray buffer =
        packet({0x7A, 0x10, 0x1F, 0xFF, int(crc >> 24), int(crc >> 16), int(crc >> 8), int(crc)}, kPacketBytes);
    logInfo("发送CRC 校验码 到设备");
    if (!sendWithRetries(channel, buffer))
        return false;
    logInfo("接收校验");
    if (!withRetries([&] { return channel.getData(buffer, kFirmware).has_value(); }))
        return false;

    const bool agreed = buffer.startsWith(packet({0x7A, 0x10, 0x1F, 0x30, 0x40, 0xFF}));
    if (agreed) {
        logInfo("Send update image success");
    } else {
        logInfo("重新发送 发送失败");
        logInfo("send update image faile");
    }
    const QByteArray verdict = packet({0x7A, agreed ? 0x50 : 0x40, 0x1F, 0xFF});
    return sendWithRetries(channel, verdict + buffer.sliced(verdict.size())) && agreed;
}

bool transfer(ControlChannel& channel, const QString& path, const FirmwareProgress& progress)
{
    logInfo("固件升级开始");
    announceTransfer(channel);
    const std::optional<QByteArray> file = readFile(path);
    if (!file) {
        logError("cannot read the firmware file %@", path);
        return false;
    }
    const auto crc = quint32(crc32_z(0, reinterpret_cast<const Bytef*>(file->constData()), file->size()));
    logInfo("file lenth = %ld", file->size());
    logInfo("CRC totall update file checkcode = 0x%lx", crc);
    return sendFile(channel, *file, progress) && agreeOnChecksum(channel, crc);
}

} // namespace

bool transferFirmware(ControlChannel& channel, const QString& path, const FirmwareProgress& progress)
{
    const bool confirmed = transfer(channel, path, progress);
    progress(confirmed ? 100 : 0, confirmed);
    return confirmed;
}

} // namespace skrim
