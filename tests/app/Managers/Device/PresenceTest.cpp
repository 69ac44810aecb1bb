#include "app/Managers/Device/DevicePresence.h"

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/DeviceConnector.h"
#include "app/Managers/Device/DeviceHelperDriver/SKDeviceHelperDriver.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Managers/Device/SKDevice.h"
#include "protocol/SKDeviceHelperProtocol.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <future>
#include <mutex>

namespace skrim {
namespace {

using namespace std::chrono_literals;

constexpr char kSerialNumber[] = "SK00652401000001";
constexpr int kNoDevice = -4;

/// A helper's link that keeps each connect asked of it until the test answers it, oldest first.
class HeldConnector : public DeviceConnector {
public:
    bool helperIsInstalled() const override { return installed; }
    bool checkDeviceHelperVersion() override { return installed; }
    void connectDeviceWithVonderId(int, int, Reply reply) override
    {
        const std::scoped_lock lock(mutex_);
        ++asked_;
        waiting_.push_back(std::move(reply));
    }

    int asked() const
    {
        const std::scoped_lock lock(mutex_);
        return asked_;
    }
    /// The replies not given yet.
    qsizetype waiting() const
    {
        const std::scoped_lock lock(mutex_);
        return qsizetype(waiting_.size());
    }
    void answerOldest(int code)
    {
        Reply reply;
        {
            const std::scoped_lock lock(mutex_);
            ASSERT_FALSE(waiting_.empty());
            reply = std::move(waiting_.front());
            waiting_.pop_front();
        }
        reply(code);
    }

    std::atomic<bool> installed = true;

private:
    mutable std::mutex mutex_;
    int asked_ = 0;
    std::deque<Reply> waiting_;
};

/// A device that gives its serial number and firmware version, or nothing while `answers` is off.
class IdentityChannel : public ControlChannel {
public:
    bool setData(const QByteArray&, Control) override { return answers; }
    void setDataWithoutWait(const QByteArray&, Control) override {}
    std::optional<int> getData(QByteArray& buffer, Control control) override
    {
        if (!answers)
            return std::nullopt;
        const QByteArray reply = control.selector == 14 ? QByteArray(kSerialNumber).rightJustified(buffer.size(), '\0')
                                                        : QByteArray("\x7A\"V1.0.0 2024.01.15\"");
        buffer.replace(0, reply.size(), reply.left(buffer.size()));
        return int(buffer.size());
    }
    void getTeshData(const QByteArray&, Control) override {}
    void getTeshKexData(const QByteArray&, Control) override {}
    void autoFocus() override {}
    void switchDocumentMode() override {}

    std::atomic<bool> answers = true;
};

/// One presence over a held helper and a device that answers; the test is the helper, the bus and the clock.
class Presence : public testing::Test {
public: // To the table's events too.
    void TearDown() override { SKApplication::sharedApplication().setDeviceSerialNumber({}); }

    /// Lets all that the commands' queue and the main thread have been handed run to its end.
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            command.waitUntilIdle();
            QCoreApplication::processEvents();
        }
    }

    void ask()
    {
        presence.connectDevice(0x04FC, 0x6333);
        settle();
    }
    void answer(int code)
    {
        helper.answerOldest(code);
        settle();
    }
    void notice(bool connected)
    {
        presence.deviceConnectedCallback(connected);
        settle();
    }
    void linkBreaks()
    {
        presence.connectionBroken();
        settle();
    }

    /// Holds the commands' queue until the function returned is called.
    std::function<void()> holdCommands()
    {
        const auto release = std::make_shared<std::promise<void>>();
        command.post([held = release->get_future().share()] { held.wait(); });
        return [release] { release->set_value(); };
    }

    /// How long the session waits before it asks for the device again; none while it does not mean to.
    std::optional<std::chrono::milliseconds> nextAskIn() const
    {
        if (!timer->isActive())
            return std::nullopt;
        return timer->intervalAsDuration();
    }
    /// That time is up.
    void timeIsUp()
    {
        ASSERT_TRUE(timer->isActive());
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
        settle();
    }

    /// Asks and answers until the device is there.
    void connect()
    {
        ask();
        answer(helper::kSuccess);
        ASSERT_TRUE(presence.isPresent());
    }

    HeldConnector helper;
    IdentityChannel channel;
    SKCommand command{channel, [] {}};
    SKDevice device{command};
    DevicePresence presence{helper, command, device};
    QTimer* timer = presence.findChild<QTimer*>();
};

struct Interleaving {
    const char* name;
    std::function<void(Presence&)> events;
    /// Soon where the last question went unanswered, or its answer was dropped; seldom where the helper answered, as
    /// it tells of the device's arrival itself.
    std::chrono::milliseconds nextAsk = 2000ms;
};

void PrintTo(const Interleaving& interleaving, std::ostream* out)
{
    *out << interleaving.name;
}

class EachInterleaving : public Presence, public testing::WithParamInterface<Interleaving> {};

// Whatever comes while the device is not there, the session asks again, and a reply to a request from before the last
// change connects nothing; asked again, it finds the device.
TEST_P(EachInterleaving, TheSessionAsksAgainUntilItFindsTheDevice)
{
    GetParam().events(*this);
    EXPECT_FALSE(presence.isPresent());
    EXPECT_EQ(device.deviceSerialNumber(), "");
    ASSERT_EQ(nextAskIn(), GetParam().nextAsk) << "it has stopped asking, or asks at another pace";

    const int asked = helper.asked();
    timeIsUp();
    ASSERT_EQ(helper.asked(), asked + 1);
    while (helper.waiting() > 1)
        answer(helper::kSuccess); // Of requests from before.
    EXPECT_FALSE(presence.isPresent());
    answer(helper::kSuccess);
    EXPECT_TRUE(presence.isPresent());
    EXPECT_EQ(device.deviceSerialNumber(), kSerialNumber);
    EXPECT_EQ(nextAskIn(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Presence, EachInterleaving,
                         testing::Values(Interleaving{"AConnectThatFails",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.answer(kNoDevice);
                                                      },
                                                      30s},
                                         Interleaving{"NoHelper",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.answer(SKDeviceHelperDriver::kNoAnswer);
                                                      }},
                                         Interleaving{"AHelperThatRefuses",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.answer(SKDeviceHelperDriver::kRefused);
                                                          EXPECT_TRUE(test.presence.isHelperRefusing());
                                                      },
                                                      30s},
                                         Interleaving{"GoneWhileAConnectIsUnderWay",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.notice(false);
                                                      }},
                                         Interleaving{"GoneWhileAConnectIsUnderWayThenItsReply",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.notice(false);
                                                          test.answer(helper::kSuccess);
                                                      }},
                                         Interleaving{"TheHelperRestartsDuringAConnect",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.linkBreaks();
                                                          test.answer(helper::kSuccess);
                                                      }},
                                         Interleaving{"TheHelperRestartsWhileTheDeviceIsIdentified",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          const std::function<void()> release = test.holdCommands();
                                                          test.helper.answerOldest(helper::kSuccess);
                                                          QCoreApplication::processEvents();
                                                          test.presence.connectionBroken();
                                                          release();
                                                          test.settle();
                                                      }},
                                         Interleaving{"TheHelperGoesAsTheDeviceIsIdentified",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.channel.answers = false;
                                                          test.answer(helper::kSuccess);
                                                          test.linkBreaks();
                                                          test.channel.answers = true;
                                                      }},
                                         Interleaving{"GoneWhilePresent",
                                                      [](Presence& test) {
                                                          test.connect();
                                                          test.notice(false);
                                                      },
                                                      30s},
                                         Interleaving{"TheHelperRestartsWhilePresent",
                                                      [](Presence& test) {
                                                          test.connect();
                                                          test.linkBreaks();
                                                      }},
                                         Interleaving{"BackAndGoneAgain",
                                                      [](Presence& test) {
                                                          test.connect();
                                                          test.notice(false);
                                                          test.timeIsUp();
                                                          test.answer(kNoDevice);
                                                          test.notice(true);
                                                          test.notice(false);
                                                      },
                                                      30s},
                                         Interleaving{"BackButNotOpened",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.answer(kNoDevice);
                                                          // The helper found it, but failed to open it, as one busy
                                                          // just after it was plugged in.
                                                          test.notice(false);
                                                      }},
                                         Interleaving{"BackButNotOpenedAndAskedAgainInVain",
                                                      [](Presence& test) {
                                                          test.ask();
                                                          test.answer(kNoDevice);
                                                          test.notice(false);
                                                          test.timeIsUp();
                                                          test.answer(-6);
                                                      },
                                                      30s}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Presence, AReplyThatNeverComesIsAskedAgain)
{
    ask();
    ASSERT_TRUE(nextAskIn().has_value()) << "it waits for good";
    EXPECT_GT(*nextAskIn(), 2000ms) << "a helper that answers in its time is asked again before";
    timeIsUp();
    EXPECT_EQ(helper.asked(), 2);
    answer(helper::kSuccess);
    EXPECT_FALSE(presence.isPresent()) << "by the reply to a request given up";
    answer(helper::kSuccess);
    EXPECT_TRUE(presence.isPresent());
}

// A day's hours with the scanner unplugged: the helper, which tells of the device as it comes, is asked now and then
// only in case it could not open it, not every two seconds, each a check of the user's right and lines in its log.
TEST_F(Presence, AnUnpluggedDeviceIsAskedForSeldom)
{
    connect();
    notice(false);
    std::chrono::milliseconds waited{};
    int asked = 0;
    while (waited < 1h) {
        ASSERT_TRUE(nextAskIn().has_value()) << "it has stopped asking";
        waited += *nextAskIn();
        timeIsUp();
        ++asked;
        answer(kNoDevice);
    }
    EXPECT_LE(asked, 120);
    notice(true);
    EXPECT_TRUE(presence.isPresent());
}

TEST_F(Presence, TheDeviceToldBackIsIdentifiedWithoutAConnect)
{
    ask();
    answer(kNoDevice);
    notice(true);
    EXPECT_TRUE(presence.isPresent());
    EXPECT_EQ(helper.asked(), 1);
    EXPECT_EQ(nextAskIn(), std::nullopt);
}

// The device told back while a connect is under way: the connect's failure, of the moment before, disconnects nothing.
TEST_F(Presence, AnAnswerFromBeforeTheDeviceCameDisconnectsNothing)
{
    ask();
    notice(true);
    ASSERT_TRUE(presence.isPresent());
    answer(kNoDevice);
    EXPECT_TRUE(presence.isPresent());
    EXPECT_EQ(device.deviceSerialNumber(), kSerialNumber);
    EXPECT_EQ(nextAskIn(), std::nullopt);
}

TEST_F(Presence, GivenUpItAsksNoMore)
{
    ask();
    answer(kNoDevice);
    presence.giveUp();
    EXPECT_EQ(nextAskIn(), std::nullopt);
    notice(true);
    EXPECT_FALSE(presence.isPresent());
    presence.connectDevice(0x04FC, 0x6333);
    settle();
    EXPECT_EQ(helper.asked(), 2);
}

// The helper's socket goes, as its package is removed, and comes back: the advice to switch it on comes and goes with
// it, and the device is asked for again as soon as it is back.
TEST_F(Presence, TheHelperSocketGoneAndBack)
{
    int adviceChanges = 0;
    QObject::connect(&presence, &DevicePresence::helperInstalledChanged, [&] { ++adviceChanges; });
    connect();
    helper.installed = false;
    linkBreaks();
    for (int round = 0; round < 3; ++round) {
        timeIsUp();
        EXPECT_FALSE(presence.isHelperInstalled());
        answer(SKDeviceHelperDriver::kNoAnswer);
        ASSERT_EQ(nextAskIn(), 2000ms);
    }
    EXPECT_EQ(adviceChanges, 1);
    helper.installed = true;
    timeIsUp();
    EXPECT_TRUE(presence.isHelperInstalled());
    EXPECT_EQ(adviceChanges, 2);
    answer(helper::kSuccess);
    EXPECT_TRUE(presence.isPresent());
}

// A helper whose socket is left where nobody listens, as after its socket unit has been stopped, is advised to be
// switched on as soon as it is found so; the advice goes with the first answer, not at the next request, which a
// device found by that answer does not make.
TEST_F(Presence, AStoppedHelperIsAdvisedUntilItAnswers)
{
    connect();
    linkBreaks();
    timeIsUp();
    helper.installed = false; // As the link finds the socket refused.
    answer(SKDeviceHelperDriver::kNoAnswer);
    EXPECT_FALSE(presence.isHelperInstalled());
    timeIsUp();
    helper.installed = true;
    answer(helper::kSuccess);
    EXPECT_TRUE(presence.isPresent());
    EXPECT_TRUE(presence.isHelperInstalled());
}

} // namespace
} // namespace skrim
