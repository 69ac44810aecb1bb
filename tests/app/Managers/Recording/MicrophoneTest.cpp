#include "app/Managers/Recording/AudioInput/ERInputVolumeControl.h"
#include "app/Managers/Recording/SKVideoRecord.h"
#include "tests/support/MovieProbe.h"
#include "tests/support/QtSupport.h"

#include <QProcess>
#include <QTemporaryDir>

namespace skrim::test {
namespace {

class MicrophoneTest : public testing::Test {
protected:
    void SetUp() override { qputenv("PULSE_SERVER", "unix:" + folder.filePath("socket").toUtf8()); }

    void TearDown() override
    {
        server.kill();
        server.waitForFinished();
    }

    /// A loudspeaker, another maker's microphone that hears 300 Hz, and ours that hears 600 Hz.
    void startSoundServer()
    {
        server.start("pulseaudio",
                     {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "--disable-shm",
                      "-Lmodule-null-sink sink_properties=device.description=SkrimSpeaker",
                      "-Lmodule-sine-source frequency=300 source_properties=device.description=Other",
                      "-Lmodule-sine-source frequency=600 source_properties=device.description=SkrimMic",
                      "-Lmodule-native-protocol-unix auth-anonymous=1 socket=" + folder.filePath("socket")});
        ASSERT_TRUE(waitUntil([] { return !ERInputVolumeControl().deviceList().isEmpty(); }));
    }

    ProbedMovie recordOneSecond()
    {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        SKVideoRecord recorder;
        QTimer frames;
        frames.callOnTimeout([&] { recorder.appendFrame(picture); });
        frames.start(20);
        QObject::connect(&recorder, &Recorder::recordingWithPath, [&](const QString&, double second) {
            if (second >= 1)
                recorder.stopVideoRecorder();
        });
        recorder.startVideoRecorder(path, picture.size());
        EXPECT_TRUE(waitUntil([&] { return !recorder.isRecording(); }));
        recorder.waitUntilWritten();
        return probeMovie(path);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("movie.mp4");
    QProcess server;
};

TEST_F(MicrophoneTest, WithoutOneFramesLastAFifteenthOfASecond)
{
    EXPECT_TRUE(ERInputVolumeControl().deviceList().isEmpty());
    const ProbedMovie movie = recordOneSecond();
    EXPECT_TRUE(movie.sound.isEmpty());
    EXPECT_NEAR(movie.videoSeconds, movie.frameCount / 15.0, 0.002);
}

TEST_F(MicrophoneTest, TheScannersOwnIsRecordedAndTurnedUp)
{
    startSoundServer();
    ERInputVolumeControl control;
    EXPECT_EQ(control.deviceList().size(), 2);
    EXPECT_FALSE(control.selectInputDevice("skrimmic"));
    EXPECT_EQ(control.getInputDeviceVolume(), -1);
    ASSERT_TRUE(control.selectInputDevice("SkrimMic"));
    control.setInputDeviceVolume(1.5);
    EXPECT_EQ(control.getInputDeviceVolume(), 1);
    control.setInputDeviceVolume(0.2f);
    control.setInputDeviceVolume(0.004f);
    EXPECT_NEAR(control.getInputDeviceVolume(), 0.2, 0.001);

    const ProbedMovie movie = recordOneSecond();
    EXPECT_NEAR(control.getInputDeviceVolume(), 0.6, 0.001);
    EXPECT_EQ(movie.brand, "isom");
    EXPECT_EQ(movie.sound["codec_name"], "aac");
    EXPECT_EQ(movie.sound["channels"], 1);
    EXPECT_EQ(movie.sound["sample_rate"], "48000");
    EXPECT_NEAR(toneHertz(path), 600, 40);
}

} // namespace
} // namespace skrim::test
