// The real helper process and the real libuvc, above the simulated scanner.

#include "protocol/UsbIds.h"
#include "tests/SkrimDeviceHelper/HelperClient.h"
#include "tests/support/QtSupport.h"

#include <QElapsedTimer>
#include <libusb-1.0/libusb.h>
#include <turbojpeg.h>

#include <future>

namespace skrim::test {
namespace {

using namespace helper;
using namespace std::chrono_literals;

/// Invalid unless the whole picture decodes.
QSize decodedSize(const QByteArray& jpeg)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int width = 0, height = 0, sampling = 0, colours = 0;
    if (tjDecompressHeader3(decoder.get(), bytes, jpeg.size(), &width, &height, &sampling, &colours) != 0)
        return {};
    std::vector<unsigned char> grey(size_t(width) * height);
    const int result = tjDecompress2(decoder.get(), bytes, jpeg.size(), grey.data(), width, 0, height, TJPF_GRAY, 0);
    return result == 0 ? QSize(width, height) : QSize();
}

class Transport : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(BulkAndIsochronous, Transport, testing::Bool());

TEST_P(Transport, FramesAndStillsFlowAtTheSizesAskedFor)
{
    Simulator simulator({.isochronous = GetParam()});
    HelperClient client(simulator.helperSocket());
    for (const QSize size : {QSize(1536, 1152), QSize(1920, 1080)}) {
        ASSERT_TRUE(client.stream(size));
        EXPECT_TRUE(waitUntil([&] { return decodedSize(client.received().lastFrame) == size; }));
    }

    ASSERT_EQ(client.set(23, "7A 21 01 12 00 0D 80 A7"), kSuccess);
    ASSERT_EQ(client.takePhoto(), kSuccess);
    ASSERT_TRUE(client.waitForShots(1));
    EXPECT_EQ(client.received().shots, simulator.shots());
    EXPECT_EQ(decodedSize(client.received().lastPage), QSize(4608, 3456));
    EXPECT_EQ(decodedSize(client.received().lastLaser), QSize(1536, 1152));

    constexpr int kInvalidMode = -51;
    EXPECT_EQ(client.call(kStartStream, 123, 45), kInvalidMode);
}

class Pairing : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(ByOrderAndBySize, Pairing, testing::Bool());

TEST_P(Pairing, ABurstArrivesWholeAndInOrderThoughDeviceAndClientAreSlow)
{
    constexpr int kShots = 200;
    Simulator simulator(kQuick);
    HelperClient client(simulator.helperSocket(), 20ms);
    ASSERT_EQ(client.call(kSetStillImageCheckSize, GetParam()), kSuccess);
    ASSERT_TRUE(client.stream());
    simulator.run("fault slow ms=15 selector=11");
    simulator.run("fault slow ms=5 selector=13");
    for (int shot = 0; shot < kShots; ++shot)
        ASSERT_EQ(client.takePhoto(), kSuccess);
    ASSERT_TRUE(client.waitForShots(kShots));
    EXPECT_EQ(client.received().shots, simulator.shots());
}

TEST_P(Pairing, AFaultCostsOnlyItsOwnShot)
{
    constexpr int kFramesOutlastingTheWait = 40;
    Simulator simulator(kQuick);
    HelperClient client(simulator.helperSocket());
    ASSERT_EQ(client.call(kSetStillImageCheckSize, GetParam()), kSuccess);
    ASSERT_TRUE(client.stream());

    QStringList faults{"lost-still", "lost-still skip=1", "error-bit", "error-bit skip=1"};
    if (GetParam())
        faults += "wrong-size";
    QList<Shot> expected;
    for (const QString& fault : faults) {
        SCOPED_TRACE(fault.toStdString());
        simulator.run("fault " + fault);
        ASSERT_EQ(client.takePhoto(), kSuccess);
        ASSERT_TRUE(waitUntil([&] { return simulator.shots().size() == 2 * expected.size() + 1; }));
        // By order alone, nothing but the pause tells the next page from a lost laser frame.
        if (!GetParam() && fault == "lost-still skip=1") {
            ASSERT_TRUE(client.waitForFrames(kFramesOutlastingTheWait));
        }
        ASSERT_EQ(client.takePhoto(), kSuccess);
        ASSERT_TRUE(client.waitForShots(expected.size() + 1));
        expected += simulator.shots().back();
        ASSERT_EQ(client.received().shots, expected);
    }
}

TEST(Helper, OnlyAnArmedButtonSendsAPair)
{
    Simulator simulator(kQuick);
    HelperClient client(simulator.helperSocket());
    ASSERT_TRUE(client.stream());
    simulator.run("press");
    ASSERT_EQ(client.set(20, "7A 10 9E 01 A7", 256), kSuccess);
    simulator.run("press");
    ASSERT_TRUE(client.waitForShots(1));
    ASSERT_TRUE(client.waitForFrames(3));
    EXPECT_EQ(simulator.shots().size(), 1);
}

TEST(Helper, RequestsReplyWhatReallyHappened)
{
    Simulator simulator(kQuick);
    HelperClient client(simulator.helperSocket());
    EXPECT_EQ(client.get(23, 8).code, kNoAccess);
    EXPECT_EQ(client.takePhoto(), kRequestFailed);
    EXPECT_EQ(client.call(kAutoFocus), kNoAccess);
    EXPECT_EQ(client.call(kStopStream), kSuccess) << "nothing streams, as was asked";
    ASSERT_EQ(client.connect(), kSuccess);
    simulator.run("clear-log");

    EXPECT_EQ(client.set(10, "7A 10 A9 00 A8"), kRequestFailed);
    EXPECT_EQ(client.call(kAutoFocus), kSuccess);
    EXPECT_EQ(client.call(kSwitchDocumentMode), kSuccess);
    EXPECT_EQ(client.call(kGetDataFor, 0x81, 256, 31, 1), kSuccess);
    const QByteArray stillSize = QByteArray::fromHex("7A 21 00 0F A0 0B B8 A7");
    EXPECT_EQ(client.call(kGetTeshData, stillSize, 8, 23, 1).code, kSuccess);
    for (const int length : {-1, 9, 65536}) {
        const QByteArray buffer(length > 9 ? length : 8, '\0');
        EXPECT_EQ(client.call(kSetData, buffer, length, 23, 1).code, kRequestFailed);
        EXPECT_LT(client.call(kGetData, buffer, 0x81, length, 23, 1).code, 0);
    }
    // Cut to a byte, each of these would reach another control: selector 10 of unit 1 takes a photo.
    const QByteArray takePhoto = QByteArray::fromHex("7A 10 A9 00 A7");
    for (const auto& [selector, entity] : {std::pair{256 + 10, 1}, {10, 256 + 1}, {-246, 1}, {10, -255}}) {
        EXPECT_EQ(client.call(kSetData, takePhoto, 5, selector, entity).code, kRequestFailed);
        EXPECT_EQ(client.call(kGetDataFor, 0x81, 5, selector, entity), kRequestFailed);
        EXPECT_LT(client.call(kGetData, takePhoto, 0x81, 5, selector, entity).code, 0);
        EXPECT_LT(client.call(kGetTeshData, takePhoto, 5, selector, entity).code, 0);
    }
    for (const int request : {0x100 + 0x81, -1}) {
        EXPECT_EQ(client.call(kGetDataFor, request, 5, 10, 1), kRequestFailed);
        EXPECT_LT(client.call(kGetData, takePhoto, request, 5, 10, 1).code, 0);
    }
    EXPECT_EQ(simulator.log(),
              (QStringList{"SET 1/10 5: 7A 10 A9 00 A8 (stalled)", "SET 1/8 1: 00", "SET 1/8 1: 01", "SET 1/15 2: 00",
                           "GET 1/31 256", "SET 1/23 8: 7A 21 00 0F A0 0B B8 A7", "GET 1/23 8"}));

    simulator.run("fault short-read");
    const DataReply shortRead = client.get(23, 8);
    EXPECT_EQ(shortRead.code, kSuccess);
    EXPECT_EQ(shortRead.transferred, 2);
    EXPECT_EQ(shortRead.data, stillSize.left(2) + "######");
    simulator.run("fault stall");
    EXPECT_EQ(client.get(23, 8).code, LIBUSB_ERROR_PIPE);
}

TEST(Helper, ASilentDeviceEndsEvenLibuvcsOwnRequests)
{
    Simulator simulator(kQuick);
    HelperClient client(simulator.helperSocket());
    ASSERT_EQ(client.connect(), kSuccess);
    simulator.run("fault no-answer");
    EXPECT_EQ(client.call(kSwitchDocumentMode), LIBUSB_ERROR_TIMEOUT);
    EXPECT_TRUE(client.stream());
}

TEST(Helper, AStartThatTimesOutOnceIsTriedAgain)
{
    Simulator simulator(kQuick);
    HelperClient client(simulator.helperSocket());
    ASSERT_EQ(client.connect(), kSuccess);
    simulator.run("fault no-answer selector=2"); // The commit, after the negotiation.
    EXPECT_EQ(client.call(kStartStream, 1536, 1152), kSuccess);
    EXPECT_TRUE(client.waitForFrames(1));
    EXPECT_TRUE(simulator.log().filter("(no answer)").size() == 1) << simulator.log().join('\n').toStdString();
}

TEST(Helper, UnpluggingCutsAStartShortInItsPauses)
{
    Simulator simulator({.scene = "empty", .stillSize = {320, 240}, .vendorId = kMakerVendorId});
    HelperClient client(simulator.helperSocket());
    ASSERT_EQ(client.call(kConnectDevice, kMakerVendorId, kProductId).code, kSuccess);
    simulator.run("fault stall selector=1 count=always"); // Every negotiation fails, and each round pauses first.
    auto start = std::async(std::launch::async, [&] { return client.call(kStartStream, 1536, 1152); });
    ASSERT_TRUE(waitUntil([&] { return !simulator.log().filter("(stalled)").isEmpty(); }));
    const auto pauses = [&] { return fileBytes(simulator.folder() + "/helper.log").count("wait video attached"); };

    const qsizetype pausesAtUnplug = pauses();
    simulator.run("unplug");
    ASSERT_TRUE(waitUntil([&] { return client.received().presence == QList{false}; }));
    EXPECT_EQ(start.get(), kNoAccess);
    // Not cut short, the start would have gone on through the pauses of all its four rounds.
    EXPECT_LE(pauses(), pausesAtUnplug + 1) << "of " << pausesAtUnplug << " when the device went";
}

TEST(Helper, CommandsAreAnsweredWhileTheMakersModuleSettlesAfterItIsPluggedIn)
{
    Simulator simulator({.scene = "empty", .stillSize = {320, 240}, .vendorId = kMakerVendorId});
    HelperClient client(simulator.helperSocket());
    ASSERT_EQ(client.call(kConnectDevice, kMakerVendorId, kProductId).code, kSuccess);
    simulator.run("unplug");
    ASSERT_TRUE(waitUntil([&] { return client.received().presence == QList{false}; }));

    // The helper waits 2 s before it opens the plugged-in module and reports it; commands meanwhile need not wait.
    simulator.run("plug");
    ASSERT_TRUE(
        waitUntil([&] { return fileBytes(simulator.folder() + "/helper.log").contains("wait uvc device attached"); }));
    int answeredMeanwhile = 0;
    ASSERT_TRUE(waitUntil([&] {
        client.call(kStopStream); // No device is open until the helper reports it.
        const bool reported = client.received().presence == QList{false, true};
        answeredMeanwhile += reported ? 0 : 1;
        return reported;
    }));
    // Behind a lock held through the pause, each would have been answered only after the report.
    EXPECT_GT(answeredMeanwhile, 0);
    EXPECT_EQ(client.call(kStartStream, 1536, 1152), kSuccess);
    EXPECT_TRUE(client.waitForFrames(1));
}

TEST(Helper, UnpluggingInAnyStateIsReportedAndSurvived)
{
    Simulator simulator({.scene = "empty", .stillSize = {320, 240}, .pluggedIn = false});
    HelperClient client(simulator.helperSocket());
    EXPECT_LT(client.connect(), 0);
    EXPECT_EQ(client.call(kStartStream, 1536, 1152), kNoAccess);

    const std::function<void()> waysToUnplug[] = {
        [&] { simulator.run("unplug"); },
        [&] { simulator.run("fault unplug-mid-frame"); },
        [&] {
            simulator.run("fault unplug-mid-frame on=still");
            client.takePhoto();
        },
        [&] {
            EXPECT_EQ(client.call(kStartAudioCapture), kSuccess);
            simulator.run("fault no-answer");
            auto request = std::async([&] { return client.get(23, 8).code; });
            EXPECT_TRUE(waitUntil([&] { return simulator.log().back().endsWith("(no answer)"); }));
            simulator.run("unplug");
            EXPECT_EQ(request.get(), LIBUSB_ERROR_NO_DEVICE);
        },
    };
    QList<bool> expected;
    const auto isReported = [&](bool present) {
        expected += present;
        return waitUntil([&] { return client.received().presence == expected; });
    };
    for (const auto& unplug : waysToUnplug) {
        simulator.run("plug");
        ASSERT_TRUE(isReported(true));
        ASSERT_TRUE(client.stream());
        unplug();
        ASSERT_TRUE(isReported(false));
    }
    EXPECT_TRUE(client.received().shots.isEmpty());
}

TEST(Helper, StartsAgainAfterItEndedAndFindsTheDeviceAsItWas)
{
    Simulator simulator(kQuick);
    simulator.run("type 15");
    for (const bool killed : {true, false, true}) {
        HelperClient client(simulator.helperSocket());
        ASSERT_TRUE(client.stream());
        // The hardware family of type 15; the simulator's default type 65 belongs to another.
        EXPECT_STREQ(client.get(31, 256).data.constData(), "K0015");
        if (killed)
            simulator.run("kill-helper");
        else
            client.channel().send(kStopHelperLaunchService, client.authorization);
        ASSERT_TRUE(waitUntil([&] { return !client.channel().isOpen() && simulator.helperPid() == 0; }));
    }
}

TEST(Helper, GivesTheInterfacesBackWhenItsLastClientGoes)
{
    Simulator simulator(kQuick);
    {
        HelperClient client(simulator.helperSocket());
        ASSERT_TRUE(client.stream());
        ASSERT_EQ(client.call(kStartAudioCapture), kSuccess);
    }
    const QStringList expected{"detach driver 0", "detach driver 1", "detach driver 3",
                               "attach driver 3", "attach driver 1", "attach driver 0"};
    EXPECT_TRUE(waitUntil([&] { return simulator.log().filter("driver") == expected; }));

    simulator.run("clear-log");
    simulator.run("fault stall count=always selector=2");
    HelperClient client(simulator.helperSocket());
    ASSERT_EQ(client.connect(), kSuccess);
    EXPECT_EQ(client.call(kStartStream, 1536, 1152), LIBUSB_ERROR_PIPE);
    ASSERT_EQ(client.call(kDisconnectDevice).code, kSuccess);
    EXPECT_EQ(simulator.log().filter("attach"), (QStringList{"attach driver 1", "attach driver 0"}));
}

TEST(Helper, CapturesAnUnbrokenToneOnceHoweverOftenItIsStarted)
{
    constexpr int kBytesPerMs = 192;
    Simulator simulator(kQuick);
    HelperClient client(simulator.helperSocket());
    EXPECT_EQ(client.call(kStartAudioCapture), kNoAccess);
    ASSERT_EQ(client.connect(), kSuccess);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(client.call(kStartAudioCapture), kSuccess);
    ASSERT_EQ(client.call(kStartAudioCapture), kSuccess);
    ASSERT_TRUE(waitUntil([&] { return client.received().sound.size() >= 1500 * kBytesPerMs; }));
    ASSERT_EQ(client.call(kStopAudioCapture), kSuccess);

    const HelperClient::Received received = client.received();
    EXPECT_EQ(received.soundFormat, std::tuple(48000, 2, 16));
    EXPECT_LE(received.sound.size(), clock.elapsed() * kBytesPerMs);
    const QByteArray halfSecond = received.sound.right(500 * kBytesPerMs);
    const std::span samples(reinterpret_cast<const qint16*>(halfSecond.constData()), halfSecond.size() / 2);
    int risingEdges = 0;
    for (size_t left = 2; left < samples.size(); left += 2)
        risingEdges += samples[left - 2] < 0 && samples[left] >= 0;
    EXPECT_NEAR(risingEdges, 220, 1);

    simulator.run("fault no-audio");
    ASSERT_EQ(client.call(kDisconnectDevice).code, kSuccess);
    ASSERT_EQ(client.connect(), kSuccess);
    EXPECT_EQ(client.call(kStartAudioCapture), LIBUSB_ERROR_NOT_FOUND);
}

// Meant for the sanitizers as much as for its own checks.
TEST(Helper, OutlastsCyclesOfOpeningCapturingAndStoppingAmidFaults)
{
    const QStringList faults{"stall",      "short-read", "error-bit",
                             "lost-still", "wrong-size", "unplug-mid-frame on=still"};
    Simulator simulator(kQuick);
    HelperClient client(simulator.helperSocket());
    ASSERT_TRUE(client.stream());
    const pid_t helper = simulator.helperPid();
    for (int cycle = 0; cycle < 100; ++cycle) {
        simulator.run("fault " + faults[cycle % faults.size()]);
        const qsizetype sent = simulator.shots().size();
        client.connect();
        const bool capturing = client.call(kStartStream, 1536, 1152) == kSuccess && client.takePhoto() == kSuccess;
        client.call(kStartAudioCapture);
        if (capturing && cycle % 5 != 0) {
            // A late notice of the last unplugging may have closed the stream again.
            (void)waitUntil([&] { return simulator.shots().size() > sent; }, 300ms);
        }
        client.call(kStopStream);
        if (cycle % 4 == 0)
            client.call(kDisconnectDevice);
        simulator.run("fault none");
        simulator.run("plug");
    }

    const qsizetype notices = client.received().presence.size();
    simulator.run("type 62");
    ASSERT_TRUE(waitUntil([&] { return client.received().presence.mid(notices).endsWith(true); }));
    EXPECT_TRUE(client.stream());
    EXPECT_EQ(simulator.helperPid(), helper);
    const QList<Shot> sent = simulator.shots();
    for (const Shot& shot : client.received().shots)
        EXPECT_TRUE(sent.contains(shot));
}

} // namespace
} // namespace skrim::test
