#include "app/Common/RastraClient/ClientManager.h"

#include "platform/Channel.h"

#include <gtest/gtest.h>

namespace skrim {
namespace {

using namespace std::chrono_literals;

/// A service that cannot start looks like one that ends at once, before it has answered anything, as one that crashes
/// on the first frame it is given does; the manager's clock is ours to move.
struct EndingService {
    ClientManager::Clock::time_point now;
    int starts = 0;
    ClientManager manager{"/nonexistent/Rastra2", [this](Channel&) { ++starts; }, {}, [this] { return now; }};

    /// Asks for the service, as a call does, and answers whether that started one.
    bool started()
    {
        const int before = starts;
        EXPECT_FALSE(manager.service()->isOpen());
        return starts > before;
    }
};

// A live service that crashes on every frame was started again for each frame, 15 times a second, with a log line and
// a log file each time.
TEST(ClientManagerRestarts, AServiceThatEndsUnansweredAgainAndAgainWaitsLongerEachTime)
{
    EndingService service;
    ASSERT_TRUE(service.started());
    EXPECT_TRUE(service.started()) << "a single end costs nothing";
    auto pause = ClientManager::kFirstPause;
    for (int end = 2; end <= 10; ++end) {
        EXPECT_FALSE(service.started()) << "end " << end;
        service.now += pause - 1ms;
        EXPECT_FALSE(service.started()) << "end " << end;
        service.now += 1ms;
        EXPECT_TRUE(service.started()) << "end " << end << " after " << pause.count() << " ms";
        pause = std::min(pause * 2, ClientManager::kLongestPause);
    }
    EXPECT_EQ(pause, ClientManager::kLongestPause);
}

TEST(ClientManagerRestarts, AServiceThatHasAnsweredIsStartedAgainAtOnce)
{
    EndingService service;
    for (int end = 0; end < 4; ++end) {
        ASSERT_TRUE(service.started());
        service.manager.answered(*service.manager.service());
    }
    EXPECT_TRUE(service.started());
    EXPECT_TRUE(service.started()) << "the count of ends in a row starts afresh";
    EXPECT_FALSE(service.started());

    // An answer of a service that was replaced meanwhile says nothing of the new one.
    const auto old = service.manager.service();
    service.now += ClientManager::kFirstPause;
    ASSERT_TRUE(service.started());
    service.manager.answered(*old);
    EXPECT_FALSE(service.started());
}

} // namespace
} // namespace skrim
