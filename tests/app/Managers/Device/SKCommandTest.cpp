#include "app/Managers/Device/SKCommand.h"

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/DeviceTraits.h"
#include "platform/FormatText.h"
#include "protocol/UsbIds.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QQueue>

#include <future>

namespace skrim {
namespace {

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

/// Writes each request down as "SET unit/selector length: bytes", without the zeros at the end.
class ScriptedChannel : public ControlChannel {
public:
    QStringList requests;
    /// One for each read; with none left, reads fail.
    QQueue<QByteArray> replies;
    bool takesWrites = true;

    bool setData(const QByteArray& packet, Control control) override
    {
        setDataWithoutWait(packet, control);
        return takesWrites;
    }
    std::optional<int> getData(QByteArray& buffer, Control control) override
    {
        note("GET", buffer, control);
        if (replies.isEmpty())
            return std::nullopt;
        const QByteArray reply = replies.dequeue().left(buffer.size());
        buffer.replace(0, reply.size(), reply);
        return reply.size();
    }
    void setDataWithoutWait(const QByteArray& packet, Control control) override
    {
        note("SET", packet, control);
        if (beforeWriteAnswers)
            beforeWriteAnswers();
    }
    /// Runs as a write is made, as long as a camera takes to answer it.
    std::function<void()> beforeWriteAnswers;
    void getTeshData(const QByteArray& packet, Control control) override { note("ZNDR", packet, control); }
    void getTeshKexData(const QByteArray& packet, Control control) override { note("KEX", packet, control); }
    void autoFocus() override { requests << "focus"; }
    void switchDocumentMode() override { requests << "roll"; }

private:
    void note(const char* kind, QByteArray bytes, Control control)
    {
        const qsizetype length = bytes.size();
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        const QString digits = bytes.toHex(' ').toUpper();
        requests << formatText("%@ %d/%d %d: %@", kind, control.unit, control.selector, length, digits).trimmed();
    }
};

class Commands : public testing::Test {
protected:
    /// The requests since the last call.
    QString sent()
    {
        command.waitUntilIdle();
        return std::exchange(channel.requests, {}).join(" | ");
    }
    void TearDown() override { SKApplication::sharedApplication().setDeviceSerialNumber({}); }

    ScriptedChannel channel;
    SKCommand command{channel, [] { FAIL() << "this application's devices send stills"; }};
};

TEST_F(Commands, SendTheirPackets)
{
    SKCommand& c = command;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { c.skrim_takePhoto(); }, "SET 1/10 5: 7A 10 A9 00 A7"},
        {[&] { c.skrim_setHardTakePhotoStatus(false); }, "SET 1/20 256: 7A 10 9E 00 A7"},
        {[&] { c.skrim_getHardshotStatus(); }, "ZNDR 3/1 4: 05 10 00 FF"},
        {[&] { c.skrim_get_hard_status(); }, "KEX 9/17 4: 7A 20 00 A7"},
        {[&] { c.skrim_set_hard_status_clean(); }, "SET 9/17 4: 7A 20 00 A7"},
        {[&] { c.skrim_Exposure(false, 0x1234, 0x105); }, "SET 1/15 5: 7A 10 34 00 05"},
        {[&] { c.skrim_setManualExposureValue(0x1234); }, "SET 1/15 6: 7A 30 B9 34 12 A7"},
        {[&] { std::ignore = c.skrim_setExposureSwitch(true); }, "GET 1/26 255: | SET 1/15 5: 7A 10 99 02 A7"},
        {[&] { std::ignore = c.skrim_setExposureSwitch(false); }, "GET 1/26 255:"},
        {[&] { std::ignore = c.skrim_getExposureStatus(0); }, "SET 1/15 256: 7A 20 A9 00 A7 | GET 1/15 256:"},
        {[&] { std::ignore = c.skrim_setDeviceFrequency(true); }, "SET 1/30 4: 7A 10 AB A7"},
        {[&] { std::ignore = c.skrim_setDeviceFrequency(false); }, "SET 1/30 4: 7A 20 B8 A7"},
        {[&] { c.skrim_setRecoderLampStatus(true); }, "SET 1/19 5: 7A 40 BD B2 A7"},
        {[&] { std::ignore = c.skrim_set_focus_mode(); }, "SET 9/18 6: 7A 21 02 00 00 A7"},
        {[&] { c.skrim_switch_iq(true); }, "SET 1/18 5: 7A 90 01 00 A7"},
        {[&] { c.skrim_setStillResolutionWidth(4608, 3456, true); }, "SET 1/23 8: 7A 21 01 12 00 0D 80 A7"},
        {[&] { std::ignore = c.skrim_get_FW(); }, "GET 9/29 64: 7A 10"},
        {[&] { std::ignore = c.skrim_getDeviceType(); }, "SET 1/15 5: 7A FF 00 10 A7 | GET 1/31 256:"},
        {[&] { std::ignore = c.skrim_getDeviceUIDFromTF(); }, "SET 1/23 256: 7A 20 AE 01 A7 | GET 1/23 256:"},
        {[&] { std::ignore = c.skrim_sendFileValidateOrderSuccess(false); }, "SET 1/13 5: 7A 30 A9 00 A7"},
        {[&] { c.skrim_hard_stop_uvc(); }, "SET 1/29 30: 00 B0"},
        {[&] { std::ignore = c.skrim_openVideoStream(); }, "SET 1/22 5: 7A 20 B2 00 A7"},
        {[&] { std::ignore = c.skrim_setExposureGainStatus(); }, "SET 1/14 21: 7A 20 00 00 A7"},
        {[&] { std::ignore = c.skrim_getDeviceUIDFromSPI(); }, "SET 1/23 256: 7A 20 AE 00 A7 | GET 1/23 256:"},
        {[&] { std::ignore = c.skrim_getDeviceFWVersion(); }, "SET 1/29 64: 7A 10 | GET 1/29 64:"},
        {[&] { std::ignore = c.skrim_getDeviceId(); },
         "SET 1/14 21: 7A FF 00 10 A7 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F | GET 1/14 21: 7A 30 00 10 A7"},
        {[&] { std::ignore = c.skrim_getPendingSendFileSize(); }, "GET 1/11 256: 7A 10 A9 00 A7"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        EXPECT_EQ(sent(), expected);
    }
}

// A camera that leaves its writes unanswered holds each for the driver's time-out, 5 s: the slider writes the exposure
// at each step of a drag, and twenty steps held the commands for a hundred seconds, a shot asked after them waiting
// behind them all. Only the newest value waits for its turn; other commands keep theirs.
TEST_F(Commands, ADragOfTheExposureWaitsForOneWriteUnderWayAndWritesItsNewestValue)
{
    std::promise<void> writing, answered;
    const std::shared_future<void> answer = answered.get_future().share();
    bool first = true;
    channel.beforeWriteAnswers = [&] {
        if (!std::exchange(first, false))
            return;
        writing.set_value();
        answer.wait();
    };
    command.skrim_setManualExposureValue(100);
    writing.get_future().wait();
    command.skrim_setManualExposureValue(101);
    command.skrim_Exposure(true, 0x20, 0);
    for (int value = 102; value <= 120; ++value)
        command.skrim_setManualExposureValue(value);
    command.skrim_takePhoto();
    answered.set_value();
    EXPECT_EQ(sent(), "SET 1/15 6: 7A 30 B9 64 00 A7 | SET 1/15 5: 7A 10 20 02 | SET 1/15 6: 7A 30 B9 78 00 A7 | "
                      "SET 1/10 5: 7A 10 A9 00 A7");
    // Once sent, the next value is sent again.
    command.skrim_setManualExposureValue(120);
    EXPECT_EQ(sent(), "SET 1/15 6: 7A 30 B9 78 00 A7");
}

TEST_F(Commands, ReadTheirRepliesWhereTheyStand)
{
    channel.replies = {{hex("7A 21 01 12 00 0D 80 A7")}};
    EXPECT_EQ(command.skrim_getStillResolution(), QSize(4608, 3456)) << "high byte first";
    EXPECT_EQ(command.skrim_getStillResolution(), QSize(0, 0)) << "a failed read";

    channel.replies = {{hex("01 02 03 04 05 06 07 08")}};
    const std::optional<SKCommand::PendingSizes> sizes = command.skrim_getPendingSendFileSize();
    ASSERT_TRUE(sizes);
    EXPECT_EQ(sizes->big, 0x04030201) << "low byte first";
    EXPECT_EQ(sizes->small, 0x08070605);

    channel.replies = {{hex("10 27 00 00")}};
    EXPECT_EQ(command.skrim_getDeviceImagesCounts(), 10000);
    EXPECT_EQ(command.skrim_getDeviceImagesCounts(), 0);

    channel.replies = {{hex("7A 20 00 00 A7 C8 07")}};
    const std::optional<SKCommand::Exposure> exposure = command.skrim_getImageExposure();
    ASSERT_TRUE(exposure);
    EXPECT_EQ(exposure->exposure, 0xC8);
    EXPECT_EQ(exposure->gain, 7);

    channel.replies = {{hex("00"), hex("02")}};
    EXPECT_FALSE(command.skrim_deviceReady());
    EXPECT_TRUE(command.skrim_deviceReady());
    EXPECT_FALSE(command.skrim_deviceReady()) << "a failed read";
    EXPECT_EQ(sent(), "GET 1/23 8: | GET 1/23 8: | GET 1/11 256: 7A 10 A9 00 A7 | GET 1/10 4: | GET 1/10 4: | "
                      "GET 1/14 21: 7A 20 00 00 A7 | GET 1/27 1: | GET 1/27 1: | GET 1/27 1:");
}

TEST_F(Commands, ReadTheExposureModeTypeAndUidWhereTheyStand)
{
    channel.replies = {{hex("02"), hex("00 02")}};
    EXPECT_TRUE(command.skrim_getExposureStatus(SKCommand::kExposureModeQuery)) << "automatic in byte 0";
    EXPECT_FALSE(command.skrim_getExposureStatus(SKCommand::kExposureModeQuery));
    EXPECT_FALSE(command.skrim_getExposureStatus(SKCommand::kExposureModeQuery)) << "a failed read";
    channel.replies = {{hex("02")}};
    EXPECT_FALSE(command.skrim_getExposureStatus(0)) << "any other query answers no, whatever is read";
    sent();

    channel.replies = {{hex("02")}};
    EXPECT_TRUE(command.skrim_setExposureSwitch(true));
    EXPECT_EQ(sent(), "GET 1/26 255:") << "already automatic: nothing to send";

    channel.replies = {{"SK06512"}};
    EXPECT_EQ(command.skrim_getDeviceType(), "SK065") << "the first five bytes";
    channel.takesWrites = false;
    EXPECT_EQ(command.skrim_getDeviceType(), "");
    EXPECT_EQ(sent(), "SET 1/15 5: 7A FF 00 10 A7 | GET 1/31 256: | SET 1/15 5: 7A FF 00 10 A7")
        << "a refused question is not followed by a read";
    channel.takesWrites = true;

    channel.replies = {{"7A" + QByteArray("\xAE") + "UID-0001", "..." + QByteArray("\xFF")}};
    EXPECT_EQ(command.skrim_getDeviceUIDFromSPI(), "UID-0001") << "from byte 3";
    EXPECT_EQ(command.skrim_getDeviceUIDFromSPI(), "") << "not UTF-8";
}

TEST_F(Commands, TheClockIsSentAsTheLocalDateAndTime)
{
    const QDateTime before = QDateTime::currentDateTime();
    command.skrim_setDeviceTimer();
    const QString request = sent();
    const QDateTime after = QDateTime::currentDateTime();
    const auto expected = [](const QDateTime& at) {
        const char bytes[] = {char(0x7A),
                              char(0x30),
                              char(0xC3),
                              char(at.date().year() >> 8),
                              char(at.date().year()),
                              char(at.date().month()),
                              char(at.date().day()),
                              char(at.time().hour()),
                              char(at.time().minute()),
                              char(at.time().second()),
                              char(0xA7)};
        return "SET 1/25 256: " + QByteArray(bytes, sizeof bytes).toHex(' ').toUpper();
    };
    EXPECT_TRUE(request == expected(before) || request == expected(after)) << request.toStdString();
}

TEST_F(Commands, OtherFamiliesTakeTheNextFrameForAPhoto)
{
    int marked = 0;
    SKCommand(
        channel, [&] { ++marked; }, AppType::Tesh)
        .skrim_takePhoto();
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(sent(), "");
}

TEST_F(Commands, BuzzerPacketsFollowTheModel)
{
    channel.replies = {{hex("7A 80 01")}};
    EXPECT_TRUE(command.skrim_getBuzzerStatus());
    EXPECT_EQ(sent(), "SET 1/29 30: 7A 80 BD B2 A7 | GET 1/29 30: 7A 80 BD B2 A7");

    channel.takesWrites = false;
    EXPECT_FALSE(command.skrim_setBuzzerStatus(true));
    EXPECT_EQ(sent(), QStringList(11, "SET 1/29 30: 7A 40 00 32 FA").join(" | "));

    SKApplication::sharedApplication().setDeviceSerialNumber("SK00652401000001");
    channel.replies = {{hex("7A 01")}};
    EXPECT_TRUE(command.skrim_getBuzzerStatus());
    EXPECT_TRUE(command.skrim_setBuzzerStatus(true));
    EXPECT_EQ(sent(), "GET 1/21 6: 7A 00 B8 0B 32 A7 | SET 1/21 6: 7A 01 B8 0B 32 A7");
}

TEST_F(Commands, ReadAwkwardIdentityTexts)
{
    const std::pair<QByteArray, const char*> versions[] = {
        {"v \"1.2 2020.01.01\" \"x\"", "1.2 2020.01.01"}, {"\"1.2\"", "Unkonw"}, {"v \"1.2", "Unkonw"}, {"v\"\"", ""}};
    for (const auto& [reply, expected] : versions) {
        channel.replies = {{reply}};
        EXPECT_EQ(command.skrim_getDeviceFWVersion(), expected);
    }

    const std::pair<QByteArray, const char*> serials[] = {{"SK00652401000001", "SK00652401000001"},
                                                          {QByteArray(16, '\x0F'), ""},
                                                          {"SK0065", ""},
                                                          {"SK0065240100000\xFF", ""}};
    for (const auto& [reply, expected] : serials) {
        channel.replies = {{hex("7A 30 00 10 A7") + reply}};
        EXPECT_EQ(command.skrim_getDeviceId(), expected);
    }

    channel.replies = {{"..Kex 1.0", "..\xFF"}};
    EXPECT_EQ(command.skrim_get_FW(), "Kex 1.0");
    EXPECT_EQ(command.skrim_get_FW(), "Unknow");
    EXPECT_EQ(command.skrim_get_FW(), "");
}

TEST_F(Commands, FocusRunEndsAtTheFirstRestAfterMoving)
{
    for (const auto& [state, running] : {std::pair{1, true}, {0, true}, {0, true}, {1, false}}) {
        channel.replies = {{hex("7A 21 00 00") + char(state)}};
        EXPECT_EQ(command.skrim_get_focus_status(), running);
    }
    command.setStartFocus(false);
    EXPECT_FALSE(command.skrim_get_focus_status()) << "a failed read ends the run";
}

TEST_F(Commands, CalibrationIsWholeOrAbsent)
{
    const QByteArray block(4096, 'a');
    channel.replies = {{hex("01 10"), block, "b"}};
    EXPECT_EQ(command.skrim_getLaserData(), block + "b");
    EXPECT_EQ(sent(), "SET 1/24 4096: 00 10 | GET 1/24 4096: | SET 1/24 4096: 00 20 | GET 1/24 4096: | GET 1/24 1:");

    const QList<QByteArray> broken[] = {{}, {hex("01")}, {hex("01 10"), block}, {hex("01 10"), block.left(100), "b"}};
    for (const QList<QByteArray>& replies : broken) {
        channel.replies = {replies};
        EXPECT_FALSE(command.skrim_getLaserData());
    }
}

TEST_F(Commands, FirmwarePacketsKeepTheirOddLayout)
{
    const test::TempDir folder;
    const QString path = QString::fromStdString(folder.file("firmware.bin"));
    test::makeFile(path, "123456789");
    channel.replies = {{"", hex("7A 10 1F 30 40 FF")}};

    QList<int> percents;
    EXPECT_TRUE(command.skrim_sendUpgradePackage2Device(path, [&](int percent, bool) { percents << percent; }));
    EXPECT_EQ(percents, (QList<int>{50, 100}));
    EXPECT_EQ(sent(), "SET 1/21 4096: 30 20 00 01 0F F9 01 | GET 1/21 4096: 30 20 00 01 0F F9 01 | "
                      "SET 1/21 4096: 09 30 00 00 0F F9 01 31 32 33 34 35 36 37 38 39 | "
                      "SET 1/21 4096: 7A 10 1F FF CB F4 39 26 | GET 1/21 4096: 7A 10 1F FF CB F4 39 26 | "
                      "SET 1/21 4096: 7A 50 1F FF 40 FF 39 26");

    percents.clear();
    EXPECT_FALSE(command.skrim_sendUpgradePackage2Device(path + "x", [&](int percent, bool) { percents << percent; }));
    EXPECT_EQ(percents, QList<int>{0});
}

TEST(DeviceTraits, FollowTheAppTypeAndTheDeviceType)
{
    const struct {
        AppType app;
        int type, vendor, product;
        QSize stream;
        int mask;
    } cases[] = {
        {AppType::Scanner, 0, 1276, 25395, {1536, 1152}, 8},
        {AppType::Orvo, 114, 1276, 0x1101, {1536, 1152}, 8},
        {AppType::Tesh, 212, kMakerVendorId, 0x0518, {2592, 1944}, 1},
        {AppType::Tesh, 215, kMakerVendorId, 25395, {2592, 1944}, 8},
        {AppType::Tesh, 180, kMakerVendorId, 0x050E, {4, 3}, 1},
        {AppType::TeshPlus, 130, kMakerVendorId, 25395, {0, 0}, 8},
        {AppType::Pexa, 229, kMakerVendorId, 0x1016, {2592, 1944}, 8},
        {AppType::Pexa, 239, kMakerVendorId, 1313, {3264, 2448}, 8},
        {AppType::Mirel, 241, kMakerVendorId, 0x0241, {4000, 3000}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(device_traits::vendorId(c.app), c.vendor);
        EXPECT_EQ(device_traits::productId(c.app, c.type, formatText("SK0%03d2401000001", c.type)), c.product);
        EXPECT_EQ(device_traits::defaultVideoSize(c.app, c.type), c.stream);
        EXPECT_EQ(device_traits::hardshotFlag(c.type), c.mask);
    }
}

TEST(DeviceTraits, AShutterStateIsAPressUnlessItIsNoneOrMasked)
{
    // State, mask, a press.
    for (const auto& [state, mask, press] : {std::tuple{1, 1, false},
                                             {2, 1, true},
                                             {3, 1, false},
                                             {0, 1, false},
                                             {2, 8, true},
                                             {8, 8, false},
                                             {9, 8, false},
                                             {0xFF, 8, false}})
        EXPECT_EQ(device_traits::isShutterPress(state, mask), press) << state << " " << mask;
}

TEST(DeviceTraits, ProductIdsReadAsHexadecimalFromTheStart)
{
    for (const auto& [text, value] : {std::pair<const char*, quint32>{"0241", 0x0241},
                                      {" \t0X1a2B", 0x1A2B},
                                      {"12ab-7", 0x12AB},
                                      {"0x", 0},
                                      {"zz12", 0},
                                      {"", 0},
                                      {"fffffffff", 0xFFFFFFFF}})
        EXPECT_EQ(device_traits::integerFromHexString(QString::fromUtf8(text)), value) << text;
}

} // namespace
} // namespace skrim
