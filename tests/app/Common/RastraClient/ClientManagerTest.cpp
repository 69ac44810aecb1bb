#include "app/Common/RastraClient/ClientManager.h"

#include "platform/Channel.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <csignal>

namespace skrim {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kShortLife{2000};

/// A service that cannot start looks like one that ends at once, before it has answered anything, as one that crashes
/// on the first frame it is given does; the manager's clock is ours to move.
struct EndingService {
    ClientManager::Clock::time_point now;
    int starts = 0;
    ClientManager manager{"/nonexistent/Rastra2", [this](Channel&) { ++starts; }, {}, {.now = [this] { return now; }}};

    /// Asks for the service, as a call does, and answers whether that started one.
    bool started()
    {
        const int before = starts;
        EXPECT_FALSE(manager.service()->isOpen());
        return starts > before;
    }
};

// A live service that crashes on every frame was started again for each frame, 13 to 15 times a second, with two log
// lines and a log file each time.
TEST(ClientManagerRestarts, AServiceThatEndsUnansweredAgainAndAgainWaitsLongerEachTime)
{
    EndingService service;
    ASSERT_TRUE(service.started());
    EXPECT_FALSE(service.manager.isHeldBack());
    EXPECT_TRUE(service.started()) << "a single end costs nothing";
    EXPECT_FALSE(service.manager.isHeldBack());
    auto pause = ClientManager::kFirstPause;
    for (int end = 2; end <= 10; ++end) {
        EXPECT_FALSE(service.started()) << "end " << end;
        EXPECT_TRUE(service.manager.isHeldBack()) << "end " << end;
        service.now += pause - 1ms;
        EXPECT_FALSE(service.started()) << "end " << end;
        service.now += 1ms;
        EXPECT_FALSE(service.manager.isHeldBack()) << "end " << end << ": its pause is over";
        EXPECT_TRUE(service.started()) << "end " << end << " after " << pause.count() << " ms";
        pause = std::min(pause * 2, ClientManager::kLongestPause);
    }
    EXPECT_EQ(pause, ClientManager::kLongestPause);
}

/// A service that runs until it is killed.
struct KilledService {
    ClientManager::Clock::time_point now;
    int starts = 0;
    ClientManager manager{QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"),
                          [this](Channel&) { ++starts; },
                          {},
                          {.shortLife = kShortLife, .now = [this] { return now; }}};

    /// Kills the running service `life` after its start, once it has answered a call if `answering`.
    void endAfter(std::chrono::milliseconds life, bool answering)
    {
        const std::shared_ptr<Channel> channel = manager.service();
        ASSERT_TRUE(channel->isOpen());
        if (answering)
            manager.answered(*channel);
        now += life;
        ASSERT_EQ(kill(manager.pid(), SIGKILL), 0);
        ASSERT_TRUE(test::waitUntil([&] { return !channel->isOpen(); }));
    }

    bool started()
    {
        const int before = starts;
        return manager.service()->isOpen() && starts > before;
    }
};

TEST(ClientManagerRestarts, OnlyAServiceThatAnsweredAndLivedAWhileIsStartedAgainAtOnceEveryTime)
{
    KilledService service;
    for (int end = 0; end < 3; ++end) {
        service.endAfter(kShortLife, true);
        EXPECT_TRUE(service.started()) << end;
    }
    // One that answers the first frame and crashes on the next is no better than one that answers none.
    service.endAfter(kShortLife - 1ms, true);
    EXPECT_TRUE(service.started());
    service.endAfter(kShortLife - 1ms, true);
    EXPECT_FALSE(service.started());

    // An answer of a service that was replaced meanwhile says nothing of the new one.
    const std::shared_ptr<Channel> old = service.manager.service();
    service.now += ClientManager::kFirstPause;
    ASSERT_TRUE(service.started());
    service.manager.answered(*old);
    service.endAfter(kShortLife, false);
    EXPECT_FALSE(service.started());

    service.now += 2 * ClientManager::kFirstPause;
    ASSERT_TRUE(service.started());
    service.endAfter(kShortLife, true);
    EXPECT_TRUE(service.started());
    service.endAfter(0ms, false);
    EXPECT_TRUE(service.started()) << "the count of ends in a row started afresh";
}

} // namespace
} // namespace skrim
