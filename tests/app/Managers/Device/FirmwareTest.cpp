#include "tests/app/Managers/Device/SessionFixture.h"

#include <QRandomGenerator>

namespace skrim::test {
namespace {

class Firmware : public SessionFixture {
protected:
    using Progress = std::pair<int, bool>;

    bool send(qsizetype size)
    {
        QRandomGenerator random(size);
        file.resize(size);
        std::ranges::generate(file, [&] { return char(random.generate()); });
        const QString path = sim->folder() + "/firmware.bin";
        makeFile(path, file);
        progress.clear();
        return session->command().skrim_sendUpgradePackage2Device(path, [this](int percent, bool success) {
            progress.push_back({percent, success});
        });
    }

    QByteArray file;
    std::vector<Progress> progress;
};

TEST_F(Firmware, FilesArriveWholeAndTheNewVersionIsRead)
{
    ASSERT_TRUE(connectTo({}));
    int updates = 0;
    for (const int size : {1, 4089, 4090, 1'000'000}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(send(size));
        EXPECT_TRUE(sim->firmware() == file);
        EXPECT_EQ(std::ssize(progress), (size + 4088) / 4089 + 1);
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_EQ(progress.back(), Progress(100, true));
        const QString version = QString("V1.0.%1 ").arg(++updates);
        ASSERT_TRUE(waitUntil([&] { return session->device().deviceFWVersion().startsWith(version); }));
    }
}

TEST_F(Firmware, APacketRefusedOnceIsSentAgain)
{
    ASSERT_TRUE(connectTo({}));
    sim->run("fault stall selector=21 skip=3");
    EXPECT_TRUE(send(10'000));
    EXPECT_EQ(sim->log().filter("SET 1/21 4096: 00 30").size(), 3);
    EXPECT_TRUE(sim->firmware() == file);
}

TEST_F(Firmware, FailuresEndInZeroAndNo)
{
    ASSERT_TRUE(connectTo({}));
    sim->run("fault bad-crc");
    EXPECT_FALSE(send(5000));
    EXPECT_EQ(progress.back(), Progress(0, false));
    EXPECT_TRUE(takeRequests().back().startsWith("SET 1/21 4096: 7A 40 1F FF"));

    sim->run("fault stall selector=21 skip=3 count=always");
    EXPECT_FALSE(send(10'000));
    EXPECT_EQ(progress, (std::vector<Progress>{{25, true}, {0, false}}));
    EXPECT_EQ(takeRequests().filter("(stalled)").size(), 11);
    EXPECT_TRUE(sim->firmware().isEmpty());
}

TEST_F(Firmware, ItsDateDecidesThePictureModeAndTheFullHighDefinitionStream)
{
    for (const int type : {65, 15}) {
        const bool hasPictureMode = SKDeviceFeatures(type).getFeature(DeviceFeature::PictureMode);
        // Firmware date, then picture mode and 1080 lines as the settings keep them.
        const std::vector<std::tuple<QString, bool, bool>> cases{
            {"2018.05.07", false, false},
            {"2018.05.08", false, true},
            {"2019.09.23", false, true},
            {"2019.09.24", hasPictureMode, true},
        };
        for (const auto& [date, pictureMode, fullHighDefinition] : cases) {
            SCOPED_TRACE(QString("type %1, %2").arg(type).arg(date).toStdString());
            session.reset();
            clearAllUserDefaultsData();
            ASSERT_TRUE(connectTo({.type = type, .firmwareDate = date}));
            EXPECT_TRUE(session->device().deviceFWVersion().contains(date));
            EXPECT_EQ(app.supportPictureMode(), pictureMode);
            EXPECT_EQ(app.support1080Frame(), fullHighDefinition);
        }
    }
}

TEST_F(Firmware, WithoutFullHighDefinitionTheRecordSizeOpensAsTheBackupSize)
{
    ASSERT_TRUE(connectTo({.firmwareDate = "2018.05.07"}));
    session->setStreamSize(SKDevice::videoRecordSize());
    ASSERT_TRUE(open());
    EXPECT_EQ(session->device().currentFrameSize(), SKDevice::backupVideoRecordSize());
    EXPECT_EQ(session->streamSize(), SKDevice::backupVideoRecordSize());
    EXPECT_EQ(view.expectedSize, SKDevice::backupVideoRecordSize());
    EXPECT_TRUE(waitUntil([this] { return view.last.size == SKDevice::backupVideoRecordSize(); }));
}

} // namespace
} // namespace skrim::test
