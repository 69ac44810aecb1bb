#include "app/Common/Movie/MovieWriter.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "platform/UniqueFd.h"
#include "tests/support/GuiSupport.h"
#include "tests/support/RunningApplication.h"

#include <QApplication>
#include <QSlider>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

namespace skrim::test {
namespace {

/// Red, green and blue in turn, for a third of its length each.
QString makeMovie(const QString& name, int seconds, QSize size = {320, 240})
{
    constexpr int kFrameCount = 60;
    QString path = QDir::home().filePath(name);
    const bool hasSound = seconds < 60;
    MovieWriter writer({path, size, MovieContainer::QuickTime, hasSound ? MovieSound::StereoPcm : MovieSound::None});
    QImage picture(size, QImage::Format_RGB32);
    for (int frame = 0; frame <= kFrameCount; ++frame) {
        picture.fill(frame < 20 ? Qt::red : frame < 40 ? Qt::green : Qt::blue);
        EXPECT_TRUE(
            writer.appendFrame(picture, std::chrono::microseconds(1'000'000LL * seconds * frame / kFrameCount)));
        EXPECT_TRUE(writer.appendSound({QByteArray(8000 * 2 * seconds / kFrameCount, '\0'), 8000, 1, 16}));
    }
    EXPECT_TRUE(writer.finish());
    return path;
}

bool shows(Qt::GlobalColor wanted)
{
    const QImage picture = findShown("videoSurface")->grab().toImage();
    const QColor color = picture.pixelColor(picture.rect().center());
    return color.saturation() > 200 && std::abs((color.hue() - QColor(wanted).hue() + 540) % 360 - 180) < 20;
}

QString timeText()
{
    return findShown<QLabel>("videoTime")->text();
}

bool isPlaying()
{
    return findShown<QAbstractButton>("playButton")->text() == "Pause";
}

class PlayerTest : public testing::Test {
protected:
    void open(const QStringList& paths, Screen screen = Screen::VideoList)
    {
        SKFileManager& store = SKFileManager::sharedFileManager();
        DocumentList& list = screen == Screen::VideoList ? store.videoAndImageList() : store.imageList();
        for (const QString& path : paths)
            list.insert(list.size(), {SKImageModel::initWithPath(path)});
        app.enter(screen);
        waitForShown("videoPlayer");
    }

    static void waitForTime(const QString& text)
    {
        ASSERT_TRUE(waitUntil([&] { return timeText() == text; })) << timeText().toStdString();
    }

    RunningApplication app{productFeatures()};
};

TEST_F(PlayerTest, PlaysPausesSeeksAndReturnsToTheStart)
{
    open({makeMovie("录像 100%.mp4", 9)});
    waitForTime("00:00 / 00:09");
    EXPECT_TRUE(shows(Qt::red));
    auto* slider = findShown<QSlider>("videoSlider");

    click("playButton");
    ASSERT_TRUE(waitUntil([&] { return slider->value() > 300; }));
    click("playButton");
    const int pausedAt = slider->value();
    EXPECT_FALSE(waitUntil([] { return !shows(Qt::red); }, std::chrono::milliseconds(3200)));
    EXPECT_EQ(slider->value(), pausedAt);

    const auto at = [&](double share) { return QPoint(int(slider->width() * share), slider->height() / 2); };
    QTest::mousePress(slider, Qt::LeftButton, {}, at(0.5));
    EXPECT_TRUE(waitUntil([] { return shows(Qt::green); }));
    EXPECT_EQ(timeText(), "00:04 / 00:09");
    EXPECT_FALSE(isPlaying());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at(0.5));
    EXPECT_TRUE(isPlaying());
    EXPECT_TRUE(waitUntil([] { return shows(Qt::blue); }));

    ASSERT_TRUE(waitUntil([] { return !isPlaying(); }));
    EXPECT_TRUE(slider->value() == 0 && shows(Qt::red));

    QTest::mouseClick(slider, Qt::LeftButton, {}, at(0.7));
    EXPECT_TRUE(waitUntil([] { return shows(Qt::blue); }));
    click("stopButton");
    EXPECT_TRUE(!isPlaying() && slider->value() == 0 && shows(Qt::red));
}

// Without a mouse the arrows seek by a second and Page Up and Page Down by ten, and playing goes on from there: the
// pages moved by a hundredth of a second, which showed no change.
TEST_F(PlayerTest, TheKeysSeekBySecondsAndByTensOfSeconds)
{
    open({makeMovie("keys.mp4", 30)});
    waitForTime("00:00 / 00:30");
    auto* slider = findShown<QSlider>("videoSlider");
    slider->setFocus();
    pressKey(slider, Qt::Key_Right);
    EXPECT_GE(slider->value(), 1000);
    EXPECT_TRUE(isPlaying());
    click("playButton");
    slider->setFocus();
    const int before = slider->value();
    pressKey(slider, Qt::Key_PageUp);
    EXPECT_GE(slider->value(), before + 10'000);
    EXPECT_LT(slider->value(), before + 15'000);
    EXPECT_TRUE(isPlaying());
    click("playButton");
    slider->setFocus();
    const int after = slider->value();
    pressKey(slider, Qt::Key_PageDown);
    // Playing goes on from the new place, so on a busy machine the slider may already have moved on a little.
    EXPECT_GE(slider->value(), after - 10'000);
    EXPECT_LT(slider->value(), after - 5'000);
}

// Tab goes round the list of recordings as the eye reads it: the bar above, the tools over the player, the player,
// then the list's own header, the list with its row's buttons and the button below it, and round to the bar again. In
// Arabic the same order runs from right to left, as the screen is mirrored.
TEST(VideoList, TabGoesRoundInReadingOrderInEitherDirection)
{
    const QStringList inOrder = {"showScanView",      "showVideoView", "settingButton",  "videoPdfButton",
                                 "videoDeleteButton", "playButton",    "stopButton",     "videoSlider",
                                 "allSelectButton",   "folderButton",  "listTypeButton", "previewTypeButton",
                                 "tableView",         "detailsButton", "deleteButton",   "boothButton"};
    for (const QString& language : {QString("en"), QString("ar")}) {
        RunningApplication app(productFeatures(), {.language = language, .windowSize = {1024, 640}});
        DocumentList& list = SKFileManager::sharedFileManager().videoAndImageList();
        list.insert(0, {SKImageModel::initWithPath(makeMovie("lesson.mp4", 3))});
        app.enter(Screen::VideoList);
        waitForShown("videoPlayer");
        app.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
        const std::string code = language.toStdString();
        ASSERT_EQ(QApplication::focusWidget(), findShown("tableView")) << code;

        QStringList reached;
        QList<QPoint> places;
        for (qsizetype step = 0; step < inOrder.size(); ++step) {
            pressKey(QApplication::focusWidget(), Qt::Key_Tab);
            const QWidget* focus = QApplication::focusWidget();
            reached << (focus ? focus->objectName() : QString());
            places << (focus ? focus->mapTo(&app.window(), focus->rect().center()) : QPoint());
        }
        const qsizetype start = reached.indexOf("showScanView");
        ASSERT_GE(start, 0) << code << ": " << reached.join(' ').toStdString();
        const QStringList round = reached.sliced(start) + reached.first(start);
        EXPECT_EQ(round, inOrder) << code;
        // Along one row, each step goes the way that the language reads.
        for (qsizetype i = 1; i < places.size(); ++i) {
            const QPoint from = places[(start + i - 1) % places.size()], to = places[(start + i) % places.size()];
            if (from.y() == to.y()) {
                EXPECT_EQ(to.x() > from.x(), language == "en") << code << ": " << round[i].toStdString();
            }
        }
    }
}

TEST_F(PlayerTest, FollowsThePreviewedEntryOfThePageList)
{
    const QString broken = QDir::home().filePath("broken.mp4");
    makeFile(broken, "no movie");
    open({makeMovie("long.mp4", 3600), makeMovie("short.mp4", 3599), broken}, Screen::FileList);
    waitForTime("00:00:00 / 01:00:00");
    click("playButton");
    pressKey(&app.window(), Qt::Key_Down);
    waitForTime("00:00 / 59:59");
    EXPECT_FALSE(isPlaying());
    pressKey(&app.window(), Qt::Key_Down);
    waitForShown("videoFailureTip");
    EXPECT_FALSE(findShown("playButton")->isEnabled());
}

// Its length and first picture were waited for until someone wrote to the pipe.
TEST_F(PlayerTest, APipeUnderAVideosNameIsAVideoThatCannotBePlayed)
{
    const QByteArray pipe = QFile::encodeName(QDir::home().filePath("pipe.mp4"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // After a minute, lets each reader that waits go, so that waiting ends as a failure rather than for ever.
    std::atomic<bool> wasWaitedFor = false;
    std::jthread releaser([&](const std::stop_token& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (std::chrono::steady_clock::now() > deadline &&
                UniqueFd(::open(pipe.constData(), O_WRONLY | O_NONBLOCK)))
                wasWaitedFor = true;
        }
    });
    open({QFile::decodeName(pipe)}, Screen::FileList);
    waitForShown("videoFailureTip");
    EXPECT_FALSE(findShown("playButton")->isEnabled());
    releaser.request_stop();
    releaser.join();
    EXPECT_FALSE(wasWaitedFor);
}

TEST_F(PlayerTest, AVideoOfExactlyTheViewsShapeIsFitted)
{
    open({makeMovie("large.mp4", 1, {1280, 960})});
    waitForTime("00:00 / 00:01");
    QWidget* surface = findShown("videoSurface");
    surface->setFixedSize(400, 300);
    const QImage picture = surface->grab().toImage();
    EXPECT_LT(picture.pixelColor(0, 150).saturation(), 50);
    EXPECT_GT(picture.pixelColor(12, 150).saturation(), 200);
}

} // namespace
} // namespace skrim::test
