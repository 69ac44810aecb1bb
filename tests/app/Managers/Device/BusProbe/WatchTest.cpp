// The prober's watch of the bus, on the simulated scanner's bus.

#include "app/Managers/Device/BusProbe/LibusbBus.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Simulator.h"

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

TEST(LibusbBus, TellsOnItsOwnThreadOfADeviceThatComesOrGoesUntilTheWatchEnds)
{
    Simulator scanner({.pluggedIn = false});
    LibusbBus bus;
    int changes = 0;
    std::unique_ptr<UsbBus::Watch> watch = bus.watch([&] { ++changes; });
    ASSERT_TRUE(watch);
    scanner.run("plug");
    ASSERT_TRUE(waitUntil([&] { return changes > 0; })) << "the arrival";
    const int afterArrival = changes;
    scanner.run("unplug");
    ASSERT_TRUE(waitUntil([&] { return changes > afterArrival; })) << "the removal";

    watch.reset();
    const int afterEnd = changes;
    scanner.run("plug");
    EXPECT_FALSE(waitUntil([&] { return changes > afterEnd; }, std::chrono::milliseconds(500)));
    EXPECT_EQ(changes, afterEnd);
}

} // namespace
} // namespace skrim::test
