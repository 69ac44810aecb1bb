#include "app/Managers/Recording/Recorder.h"
#include "app/Common/Movie/MovieFile.h"
#include "app/Managers/FileManager/SKImageModel.h"
#include "app/Managers/Recording/RecordingTexts.h"
#include "tests/support/MovieProbe.h"
#include "tests/support/QtSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <numbers>

namespace skrim::test {
namespace {

using namespace std::chrono_literals;

constexpr QSize kSize{160, 120};

QImage plainPicture(QColor color)
{
    QImage picture(kSize * 2, QImage::Format_RGB888);
    picture.fill(color);
    return picture;
}

/// A tenth of a second at 500 Hz.
AudioFrame tone(int rate = 48000, int channels = 2, int bits = 16)
{
    AudioFrame sound{{}, rate, channels, bits};
    for (int index = 0; index < rate / 10; ++index) {
        const auto sample = qint32(5e8 * std::sin(2 * std::numbers::pi * 500 * index / rate));
        sound.pcm += QByteArray(reinterpret_cast<const char*>(&sample), 4).right(bits / 8).repeated(channels);
    }
    return sound;
}

class FedRecorder : public Recorder {
public:
    explicit FedRecorder(const MovieSettings& settings)
    {
        connect(this, &Recorder::recordingFinished, [this](const QString& path, const Status& status) {
            endings.append({path, status});
        });
        start(settings, RecordingClock::Silent::RealTime);
    }

    void feed(int tenths, const AudioFrame& sound = tone())
    {
        for (int tenth = 0; tenth < tenths; ++tenth) {
            takeSound(sound);
            takeFrame(plainPicture(QColor(200, 40, 90)));
            waitUntilWritten();
        }
    }

    std::pair<QString, Status> ending()
    {
        EXPECT_TRUE(waitUntil([&] { return !endings.isEmpty(); }));
        waitUntilWritten();
        QCoreApplication::processEvents();
        EXPECT_EQ(endings.size(), 1);
        EXPECT_TRUE(!isRecording() && soundStopped);
        return endings.value(0);
    }

    using Recorder::stop;

private:
    void stopSound() override { soundStopped = true; }

    QList<std::pair<QString, Status>> endings;
    bool soundStopped = false;
};

class RecorderTest : public testing::Test {
protected:
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    MovieSettings settings{folder.filePath("a:movie.mp4"), kSize, MovieContainer::QuickTime, MovieSound::StereoPcm};
};

TEST_F(RecorderTest, LengthAndPitchHoldInEveryFormatOfSound)
{
    for (const AudioFrame& sound : {tone(), tone(16000, 1), tone(44100, 2, 24), tone(8000, 1, 8)}) {
        SCOPED_TRACE(sound.sampleRate);
        FedRecorder recorder(settings);
        recorder.feed(20, sound);
        recorder.stop();
        ASSERT_EQ(recorder.ending().first, settings.path);
        const ProbedMovie movie = probeMovie(settings.path);
        EXPECT_NEAR(movie.videoSeconds, 2, 0.1);
        EXPECT_NEAR(movie.soundSeconds, 2, 0.01);
        EXPECT_NEAR(toneHertz(settings.path), 500, 3);
        ASSERT_TRUE(QFile::remove(settings.path));
    }
}

// The next recording may begin before the last one's file is on the disk, and so be given its name: as when both begin
// within a second, or the clock was put back onto the second at which the first began. Neither movie replaces the
// other, nor a file that is there already, and each recording tells where its own movie is.
TEST_F(RecorderTest, AMovieNeverReplacesAFileOfItsName)
{
    makeFile(folder.filePath("a:movie_2.mp4"), "the user's");
    FedRecorder first(settings);
    first.feed(3);
    FedRecorder second(settings);
    second.feed(6);
    first.stop();
    const auto [firstPath, firstStatus] = first.ending();
    second.stop();
    const auto [secondPath, secondStatus] = second.ending();
    EXPECT_TRUE(firstStatus && secondStatus);
    EXPECT_EQ(firstPath, settings.path);
    EXPECT_EQ(secondPath, folder.filePath("a:movie_3.mp4"));
    EXPECT_EQ(probeMovie(firstPath).frameCount, 3);
    EXPECT_EQ(probeMovie(secondPath).frameCount, 6);
    EXPECT_EQ(fileBytes(folder.filePath("a:movie_2.mp4")), "the user's");
}

// The folder moved while the movie was written, to where a file of the movie's name is: the movie was lost.
TEST_F(RecorderTest, AMovieWhoseFolderMovedNeverReplacesAFileThere)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("run"));
    settings.path = folder.filePath("run/a:movie.mp4");
    FedRecorder recorder(settings);
    recorder.feed(3);
    ASSERT_TRUE(QDir(folder.path()).rename("run", "moved"));
    makeFile(folder.filePath("moved/a:movie.mp4"), "the user's");
    recorder.stop();
    const auto [path, status] = recorder.ending();
    EXPECT_TRUE(status) << status.reason().toStdString();
    EXPECT_EQ(path, folder.filePath("moved/a:movie_2.mp4"));
    EXPECT_EQ(probeMovie(path).frameCount, 3);
    EXPECT_EQ(fileBytes(folder.filePath("moved/a:movie.mp4")), "the user's");
}

// The folder went to another disk while the movie was written, as a file manager moves it there: copied, the movie's
// temporary file half-written among the rest, and then removed. The movie, still open, was lost, whether the folder's
// name was then given to the copy or not. A copy to the movie's name that fills that disk leaves no part under it.
TEST_F(RecorderTest, AMovieWhoseFolderWentToAnotherDiskIsKeptWhereTheFolderIsNamed)
{
    struct Case {
        const char* name;
        bool isNamedAgain;
        int copyError;
    };
    for (const auto [name, isNamedAgain, copyError] :
         {Case{"named again", true, 0}, Case{"gone", false, 0}, Case{"onto a full disk", true, ENOSPC}}) {
        SCOPED_TRACE(name);
        const QTemporaryDir otherDisk("/dev/shm/skrim-XXXXXX");
        if (!otherDisk.isValid())
            GTEST_SKIP() << "no second file system";
        const QString run = folder.filePath(name);
        ASSERT_TRUE(QDir().mkpath(run));
        settings.path = run + "/a:movie.mp4";
        FedRecorder recorder(settings);
        recorder.feed(3);
        namespace fs = std::filesystem;
        const fs::path copy = fs::path(otherDisk.path().toStdString()) / "run";
        fs::copy(run.toStdString(), copy, fs::copy_options::recursive);
        fs::remove_all(run.toStdString());
        if (isNamedAgain)
            fs::create_directory_symlink(copy, run.toStdString());
        // Once the movie is flushed, what is written is the copy.
        bool flushed = false;
        setFileFaultHook([&](FileOperation operation, const QString&) {
            flushed = flushed || operation == FileOperation::Flush;
            return flushed && operation == FileOperation::Write ? copyError : 0;
        });
        recorder.stop();
        const auto [path, status] = recorder.ending();
        setFileFaultHook({});
        if (isNamedAgain && copyError == 0) {
            EXPECT_TRUE(status) << status.reason().toStdString();
            EXPECT_EQ(path, settings.path);
            EXPECT_EQ(probeMovie(path).frameCount, 3);
            EXPECT_EQ(QDir(QString::fromStdString(copy)).entryList(QDir::Files | QDir::Hidden),
                      QStringList("a:movie.mp4"));
        } else {
            EXPECT_FALSE(status);
            EXPECT_TRUE(path.isEmpty());
            EXPECT_FALSE(fs::exists(copy / "a:movie.mp4"));
        }
        if (copyError != 0) {
            EXPECT_EQ(status.errorNumber(), copyError);
        }
    }
}

TEST_F(RecorderTest, TheStoreReadsSizeAndFirstPictureBack)
{
    FedRecorder recorder(settings);
    recorder.feed(3);
    recorder.stop();
    const ImageModelPtr entry = SKImageModel::initWithPath(recorder.ending().first);
    EXPECT_EQ(QSize(entry->pixelWidth, entry->pixelHeight), kSize);
    const QImage thumbnail = loadFirstFrame(settings.path, {80, 80});
    ASSERT_EQ(thumbnail.size(), QSize(80, 60));
    for (const QColor color : {thumbnail.pixelColor(40, 30), movieFrameAt(settings.path, 0).pixelColor(40, 30)})
        EXPECT_LT(std::abs(color.red() - 200) + std::abs(color.green() - 40) + std::abs(color.blue() - 90), 12);

    makeFile(settings.path, fileBytes(settings.path).left(2000));
    EXPECT_FALSE(readMovieFacts(settings.path));
    EXPECT_TRUE(loadFirstFrame(settings.path).isNull());
}

TEST_F(RecorderTest, AnEarlyStopDisarmsAndLeavesNothing)
{
    FedRecorder recorder(settings);
    recorder.stop();
    recorder.feed(2);
    const auto [path, status] = recorder.ending();
    EXPECT_TRUE(path.isEmpty() && status);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(RecorderTest, AFailedFileEndsTheRecordingWithoutAPath)
{
    // The writer holds back a quarter of a megabyte, so the first fails while recording and the second at its end.
    for (const int tenths : {80, 3}) {
        const FileSizeLimit limit(10'000);
        FedRecorder recorder(settings);
        recorder.feed(tenths);
        if (tenths == 3)
            recorder.stop();
        const auto [path, status] = recorder.ending();
        EXPECT_TRUE(path.isEmpty());
        EXPECT_EQ(status.errorNumber(), EFBIG);
        EXPECT_TRUE(files().isEmpty());
    }
    settings.path = folder.filePath("missing/movie.mp4");
    FedRecorder recorder(settings);
    recorder.feed(2);
    EXPECT_EQ(recorder.ending().second.errorNumber(), ENOENT);
}

TEST_F(RecorderTest, ADiskThatFillsUpEndsTheRecordingWithAPlayableMovie)
{
    // Checked against the standard library: the toolkit finds no disk inside a chroot.
    const auto space = std::filesystem::space(QFile::encodeName(folder.path()).toStdString());
    EXPECT_NEAR(double(freeBytesOnDisk(folder.path())), double(space.available), 1e9);
    settings.freeBytes = [frames = 0](const QString&) mutable { return ++frames > 10 ? 1'000'000 : 1'000'000'000; };
    FedRecorder recorder(settings);
    recorder.feed(20);
    const auto [path, status] = recorder.ending();
    EXPECT_EQ(status.errorNumber(), ENOSPC);
    EXPECT_EQ(probeMovie(path).frameCount, 10);
}

TEST(RecordingClock, FramesFollowTheSoundAndOutliveIt)
{
    const RecordingClock::Instant start;
    RecordingClock clock(RecordingClock::Silent::RealTime, start);
    EXPECT_FALSE(clock.takeFrame(start + 10ms));
    EXPECT_FALSE(clock.takeSound(tone(), start + 20ms));
    EXPECT_EQ(clock.takeFrame(start + 30ms), 0ms);
    EXPECT_TRUE(clock.takeSound(tone(), start + 1s));
    EXPECT_EQ(clock.takeFrame(start + 1s), 200ms);
    EXPECT_FALSE(clock.takeSilence(start + 2s));
    EXPECT_FALSE(clock.takeFrame(start + 2s));

    EXPECT_EQ(clock.takeSilence(start + 5s).value().frameCount(), 4 * 48000);
    EXPECT_EQ(clock.takeFrame(start + 5s), 4200ms);
    EXPECT_TRUE(clock.takeSilence(start + 5500ms));
    EXPECT_EQ(clock.takeFrame(start + 5500ms), 4700ms);
}

TEST(RecordingClock, SoundThatNeverComesIsNotWaitedFor)
{
    const RecordingClock::Instant start;
    RecordingClock clock(RecordingClock::Silent::RealTime, start);
    EXPECT_EQ(clock.takeFrame(start + 4s), 0ms);
    EXPECT_FALSE(clock.takeSound(tone(), start + 4100ms));
    EXPECT_EQ(clock.takeFrame(start + 4250ms), 250ms);
}

TEST(RecordingTexts, TimesAndSizes)
{
    EXPECT_EQ(stringWithTimeInterval(75.9, TimeFormat::MinutesAndSeconds), "01:15");
    for (const auto& [elapsed, duration, text] : {std::tuple{0.0, 75.0, "00:00 / 01:15"},
                                                  {75.4, 3599.0, "01:15 / 59:59"},
                                                  {0.0, 3600.0, "00:00:00 / 01:00:00"},
                                                  {3725.0, 7200.0, "01:02:05 / 02:00:00"}})
        EXPECT_EQ(playbackTimeText(elapsed, duration), text) << duration;
    EXPECT_EQ(timeAndSizeText(0.49, 0), "( 00:00:00 / 0.00 MB )");
    EXPECT_EQ(timeAndSizeText(0.5, 1 << 20), "( 00:00:01 / 1.00 MB )");
    EXPECT_EQ(timeAndSizeText(3725, 1 << 30), "( 01:02:05 / 1.00 GB )");
    EXPECT_EQ(timeAndSizeText(3599.5, 3ULL << 40), "( 01:00:00 / 3.00 TB )");
}

} // namespace
} // namespace skrim::test
