#include "tests/SkrimDeviceHelper/HelperClient.h"

#include "platform/Socket.h"
#include "tests/support/QtSupport.h"

#include <thread>

namespace skrim::test {

using namespace helper;
using namespace helper::SKDeviceHelperDriverProtocal;

HelperClient::HelperClient(const QString& socketPath, std::chrono::milliseconds timePerPair)
    : channel_(connectToSocket(socketPath))
{
    channel_.handle(kDeviceConnected, [this](bool present) {
        const std::lock_guard lock(mutex_);
        received_.presence += present;
    });
    channel_.handle(kVideoStreamCallback, [this](const SharedBytes& frame) {
        const std::lock_guard lock(mutex_);
        ++received_.frameCount;
        received_.lastFrame = frame.toByteArray();
    });
    channel_.handle(kStillImageCallback, [this, timePerPair](const SharedBytes& page, const SharedBytes& laser) {
        std::this_thread::sleep_for(timePerPair);
        const std::lock_guard lock(mutex_);
        received_.lastPage = page.toByteArray();
        received_.lastLaser = laser.toByteArray();
        received_.shots += Shot::of(received_.lastPage, received_.lastLaser);
    });
    channel_.handle(kAudioFrameCallback, [this](const QByteArray& pcm, int rate, int channels, int bits) {
        const std::lock_guard lock(mutex_);
        received_.sound += pcm;
        received_.soundFormat = {rate, channels, bits};
    });
    channel_.start();
}

bool HelperClient::stream(QSize size)
{
    return connect() == kSuccess && call(kStartStream, size.width(), size.height()) == kSuccess && waitForFrames(2);
}

int HelperClient::set(int selector, const char* hex, int length)
{
    const QByteArray packet = QByteArray::fromHex(hex).leftJustified(length, '\0');
    return call(kSetData, packet, int(packet.size()), selector, 1).code;
}

DataReply HelperClient::get(int selector, int length)
{
    return call(kGetData, QByteArray(length, '#'), 0x81, length, selector, 1);
}

HelperClient::Received HelperClient::received() const
{
    const std::lock_guard lock(mutex_);
    return received_;
}

bool HelperClient::waitForShots(qsizetype count) const
{
    return waitUntil([&] { return received().shots.size() >= count; });
}

bool HelperClient::waitForFrames(int more) const
{
    const int wanted = received().frameCount + more;
    return waitUntil([&] { return received().frameCount >= wanted; });
}

void expectEveryCommandRefused(HelperClient& client, AuthorizationError error)
{
    const QByteArray packet = QByteArray::fromHex("7A 10 A9 00 A7");
    EXPECT_EQ(client.call(kGetVersion), std::nullopt);
    EXPECT_EQ(client.call(kConnectDevice, kVendorId, kProductId).error, error);
    EXPECT_EQ(client.call(kDisconnectDevice).error, error);
    EXPECT_EQ(client.call(kGetData, packet, 0x81, 5, 10, 1).data, packet);
    client.channel().send(kStopHelperLaunchService, client.authorization);
    for (const int code :
         {client.connect(), client.call(kDisconnectDevice).code, client.call(kStartStream, 1536, 1152),
          client.call(kStopStream), client.call(kStartAudioCapture), client.call(kStopAudioCapture),
          client.call(kSetStillImageCheckSize, false), client.call(kSetStillImageSaved, false), client.takePhoto(),
          client.get(23, 8).code, client.call(kGetDataFor, 0x81, 8, 23, 1),
          client.call(kGetTeshData, packet, 5, 10, 1).code, client.call(kAutoFocus), client.call(kSwitchDocumentMode)})
        EXPECT_NE(code, kSuccess);
}

void expectShutOut(HelperClient& intruder, AuthorizationError error, HelperClient& owner, Simulator& simulator)
{
    simulator.run("clear-log");
    expectEveryCommandRefused(intruder, error);
    EXPECT_TRUE(owner.waitForFrames(3));
    EXPECT_EQ(simulator.log(), QStringList());
    EXPECT_EQ(intruder.received().frameCount, 0);
}

} // namespace skrim::test
