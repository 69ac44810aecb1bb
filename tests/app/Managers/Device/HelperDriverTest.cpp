#include "app/Managers/Device/DeviceHelperDriver/SKDeviceHelperDriver.h"

#include "platform/Channel.h"
#include "platform/Socket.h"
#include "protocol/SKDeviceHelperProtocol.h"
#include "tests/support/QtSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>

namespace skrim {
namespace {

using namespace helper;
using test::waitUntil;

/// A helper on a socket of its own, which writes down the shots that it is asked for: "set" for a set request, "take N"
/// for a numbered one, "withdraw N" for a withdrawal. One of an older version knows no numbered shots.
class WrittenDownHelper {
public:
    explicit WrittenDownHelper(bool knowsTakePhoto)
        : path_(folder_.filePath("helper.socket")), listener_(listenOnSocket(path_))
    {
        qputenv(kSocketVariable, path_.toUtf8());
        accepting_ = std::thread([this, knowsTakePhoto] {
            UniqueFd peer = acceptPeer(listener_.get());
            if (!peer)
                return;
            const std::scoped_lock lock(mutex_);
            channel_.emplace(std::move(peer));
            channel_->handle(kSetData, [this](const Authorization&, const QByteArray& data, int, int, int) {
                note("set");
                return DataReply{.code = kSuccess, .data = data};
            });
            if (knowsTakePhoto) {
                channel_->handle(kTakePhoto,
                                 [this](const Authorization&, int request, const QByteArray& data, int, int, int) {
                                     note(QString("take %1").arg(request));
                                     return DataReply{.code = kSuccess, .data = data};
                                 });
                channel_->handle(kWithdrawPhotos, [this](const Authorization&, int through) {
                    note(QString("withdraw %1").arg(through));
                });
            }
            channel_->start();
        });
    }
    ~WrittenDownHelper()
    {
        ::shutdown(listener_.get(), SHUT_RDWR);
        accepting_.join();
        qunsetenv(kSocketVariable);
    }

    QStringList asked() const
    {
        const std::scoped_lock lock(notesMutex_);
        return asked_;
    }

private:
    void note(const QString& what)
    {
        const std::scoped_lock lock(notesMutex_);
        asked_ << what;
    }

    QTemporaryDir folder_;
    QString path_;
    UniqueFd listener_;
    std::mutex mutex_;
    mutable std::mutex notesMutex_;
    QStringList asked_;
    std::optional<Channel> channel_;
    std::thread accepting_;
};

// After an upgrade the helper of the version before may still be running, and answers numbered shots with a failure:
// the shot must still be taken, as that helper takes it, and each one once.
TEST(HelperDriver, EachShotReachesTheHelperOnceWhetherOrNotItKnowsNumberedShots)
{
    const std::initializer_list<std::tuple<bool, const char*>> cases{
        {true, "take 1, take 2, withdraw 2, take 3"},
        {false, "set, set, set"},
    };
    for (const auto& [knowsTakePhoto, expected] : cases) {
        SCOPED_TRACE(knowsTakePhoto);
        const WrittenDownHelper helper(knowsTakePhoto);
        SKDeviceHelperDriver driver;
        std::atomic<int> answered = 0;
        const QByteArray packet = QByteArray::fromHex("7A10A900A7");
        const auto take = [&](int request) {
            driver.takePhotoThen(packet, {.selector = 10}, request, [&answered] { ++answered; });
        };
        take(1);
        take(2);
        ASSERT_TRUE(waitUntil([&] { return answered == 2; }));
        driver.withdrawPhotos(2);
        take(3);
        ASSERT_TRUE(waitUntil([&] { return answered == 3; }));
        driver.shutDown();
        EXPECT_EQ(helper.asked().join(", ").toStdString(), expected);
    }
}

/// Bytes of their own for a test: `count` of them, all different from one offset to the next.
QByteArray patterned(qsizetype count, int seed)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = char((i * 131 + seed) % 251);
    return bytes;
}

// A pair and a frame are read where the helper's message brought them, the laser still behind the page in the same
// bytes, rather than each copied into bytes of its own; and what the session holds of them, as the pair that waits to
// be written, is whole after the helper has gone and its link is closed.
TEST(HelperDriver, APairAndAFrameAreTheBytesOfTheirMessagesAndOutliveTheLink)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("helper.socket");
    qputenv(kSocketVariable, path.toUtf8());
    const QByteArray page = patterned(3 << 20, 1), laser = patterned(700 << 10, 2), frame = patterned(300 << 10, 3);
    std::optional<std::pair<SharedBytes, SharedBytes>> pair;
    std::optional<SharedBytes> shown;
    std::mutex mutex;
    {
        const UniqueFd listener = listenOnSocket(path);
        std::optional<Channel> helper;
        std::thread accepting([&] {
            helper.emplace(acceptPeer(listener.get()));
            helper->start();
            helper->send(SKDeviceHelperDriverProtocal::kStillImageCallback, page, laser);
            helper->send(SKDeviceHelperDriverProtocal::kVideoStreamCallback, frame);
        });
        SKDeviceHelperDriver driver;
        QObject::connect(
            &driver, &SKDeviceHelperDriver::stillImageCallback, &driver,
            [&](const SharedBytes& big, const SharedBytes& small) {
                const std::scoped_lock lock(mutex);
                pair.emplace(big, small);
            },
            Qt::DirectConnection);
        QObject::connect(
            &driver, &SKDeviceHelperDriver::videoStreamCallback, &driver,
            [&](const SharedBytes& jpeg) {
                const std::scoped_lock lock(mutex);
                shown.emplace(jpeg);
            },
            Qt::DirectConnection);
        driver.connectDeviceWithVonderId(0x04FC, 0x6333, [](int) {});
        ASSERT_TRUE(waitUntil([&] {
            const std::scoped_lock lock(mutex);
            return pair && shown;
        }));
        accepting.join();
        helper.reset();
        driver.shutDown();
    }
    qunsetenv(kSocketVariable);
    const QByteArrayView shownPage = pair->first.view(), shownLaser = pair->second.view();
    EXPECT_TRUE(shownPage == page && shownLaser == laser && shown->view() == frame);
    // The laser still's bytes follow the page's, after no more than the head of a byte string.
    const std::ptrdiff_t gap = shownLaser.data() - (shownPage.data() + shownPage.size());
    EXPECT_TRUE(gap >= 0 && gap <= 9) << gap;
}

// Only a socket that a helper listens on is a helper: a FIFO, a file or a link to a device left at its path, or a
// socket that nobody listens on any more, has the user told to switch the helper on.
TEST(HelperDriver, WhatLiesAtTheSocketIsAHelperOnlyWhereOneListens)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("helper.socket");
    // Each places what it names, and gives the listener to keep open, if any.
    const std::initializer_list<std::tuple<const char*, std::function<UniqueFd()>, bool>> cases{
        {"nothing", [] { return UniqueFd(); }, false},
        {"a FIFO",
         [&] {
             EXPECT_EQ(mkfifo(path.toUtf8().constData(), 0600), 0);
             return UniqueFd();
         },
         false},
        {"a file",
         [&] {
             EXPECT_TRUE(QFile(path).open(QIODevice::WriteOnly));
             return UniqueFd();
         },
         false},
        {"a link to /dev/zero",
         [&] {
             EXPECT_TRUE(QFile::link("/dev/zero", path));
             return UniqueFd();
         },
         false},
        {"a socket that nobody listens on",
         [&] {
             EXPECT_TRUE(listenOnSocket(path));
             return UniqueFd();
         },
         false},
        {"a socket that a helper listens on", [&] { return listenOnSocket(path); }, true},
    };
    qputenv(kSocketVariable, path.toUtf8());
    for (const auto& [what, place, isHelper] : cases) {
        SCOPED_TRACE(what);
        QFile::remove(path);
        const UniqueFd listener = place();
        std::atomic<int> code = 0;
        SKDeviceHelperDriver driver;
        driver.connectDeviceWithVonderId(0x04FC, 0x6333, [&](int reply) { code = reply; });
        if (!isHelper) {
            ASSERT_TRUE(waitUntil([&] { return code == SKDeviceHelperDriver::kNoAnswer; }));
        }
        EXPECT_EQ(driver.helperIsInstalled(), isHelper);
        driver.shutDown();
    }
    qunsetenv(kSocketVariable);
}

} // namespace
} // namespace skrim
