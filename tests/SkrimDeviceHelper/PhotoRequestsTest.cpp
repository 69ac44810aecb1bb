#include "SkrimDeviceHelper/PhotoRequests.h"

#include <gtest/gtest.h>

namespace skrim::helper {
namespace {

// The device answers each request that it took with one shot, in order, and each press of its button with one more.
TEST(PhotoRequests, OnlyTheShotOfAWithdrawnRequestIsPassedOver)
{
    PhotoRequests requests;
    const int app = 0, other = 0;
    int reads = 0;
    const auto reader = [&reads](std::chrono::milliseconds) { ++reads; };

    EXPECT_FALSE(requests.shotBeginsWithdrawn()) << "a press with nothing asked";

    // Withdrawn before the helper came to them: never carried out. Another caller's requests are its own.
    requests.withdraw(&app, 2);
    EXPECT_TRUE(requests.isWithdrawn(&app, 1));
    EXPECT_TRUE(requests.isWithdrawn(&app, 2));
    EXPECT_FALSE(requests.isWithdrawn(&app, 3));
    EXPECT_FALSE(requests.isWithdrawn(&other, 1));

    // Taken by the device, then withdrawn: its shot goes, and a press after it does not.
    requests.carryingOut(&app, 3, reader);
    requests.carryingOut(&app, 4, reader);
    requests.withdraw(&app, 3);
    EXPECT_TRUE(requests.shotBeginsWithdrawn());
    EXPECT_EQ(reads, 2) << "what the caller wrote is read before each shot is judged";
    EXPECT_FALSE(requests.shotBeginsWithdrawn()) << "request 4's";
    EXPECT_FALSE(requests.shotBeginsWithdrawn()) << "a press";

    // A request that the device refused waits for no shot; one withdrawn as it was carried out counts as withdrawn.
    requests.carryingOut(&app, 5, reader);
    requests.notCarriedOut(&app, 5);
    requests.carryingOut(&app, 6, reader);
    requests.withdraw(&app, 6);
    EXPECT_TRUE(requests.shotBeginsWithdrawn());
    EXPECT_FALSE(requests.shotBeginsWithdrawn());

    // A closed connection's withdrawals go with it, as another may come to its address; its shots under way stay.
    requests.carryingOut(&app, 7, reader);
    requests.withdraw(&app, 7);
    requests.forget(&app);
    EXPECT_FALSE(requests.isWithdrawn(&app, 1));
    requests.withdraw(&app, 8);
    EXPECT_TRUE(requests.shotBeginsWithdrawn()) << "request 7's";
    EXPECT_FALSE(requests.shotBeginsWithdrawn());

    // The device says that the oldest shot it holds came without either still: the next shot is not that one's.
    requests.carryingOut(&app, 10, reader);
    requests.withdraw(&app, 10);
    requests.carryingOut(&app, 11, reader);
    requests.oldestShotLost();
    EXPECT_FALSE(requests.shotBeginsWithdrawn()) << "request 11's";

    // A stream that stops drops the shots that the device had yet to send: the first of the next is not one of them.
    requests.carryingOut(&app, 9, reader);
    requests.withdraw(&app, 9);
    requests.streamEnded();
    EXPECT_FALSE(requests.shotBeginsWithdrawn());
}

} // namespace
} // namespace skrim::helper
