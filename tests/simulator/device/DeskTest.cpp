// The simulator's desk as a client of the helper sees it. The device's commands are checked by the device tests.

#include "simulator/scene/Scene.h"
#include "tests/SkrimDeviceHelper/HelperClient.h"
#include "tests/support/QtSupport.h"

#include <opencv2/imgcodecs.hpp>

namespace skrim::test {
namespace {

/// Whether the picture shows the book open at this page, to within noise and compression.
bool showsBookAt(const QByteArray& jpeg, int page)
{
    const cv::Mat picture = cv::imdecode(std::vector<uchar>(jpeg.begin(), jpeg.end()), cv::IMREAD_COLOR);
    const cv::Mat expected = sim::renderFrame({.page = page}, picture.size());
    return cv::PSNR(picture, expected) > 32;
}

TEST(Desk, TheBookTurnsItselfAfterAShotInPreviewAndStillAlike)
{
    Simulator simulator({.stillSize = {1600, 1200}, .turnsItself = true});
    HelperClient client(simulator.helperSocket());
    ASSERT_TRUE(client.stream());
    EXPECT_TRUE(showsBookAt(client.received().lastFrame, 2));
    EXPECT_EQ(simulator.run("spread"), "2\n");

    ASSERT_EQ(client.takePhoto(), helper::kSuccess);
    ASSERT_TRUE(client.waitForShots(1));
    EXPECT_TRUE(showsBookAt(client.received().lastPage, 2));
    EXPECT_FALSE(showsBookAt(client.received().lastPage, 4));
    // The spread that lies there once it has turned, which the next still shows.
    ASSERT_TRUE(waitUntil([&] { return simulator.run("spread") == "4\n"; }));

    ASSERT_TRUE(waitUntil([&] { return showsBookAt(client.received().lastFrame, 4); }));
    ASSERT_EQ(client.takePhoto(), helper::kSuccess);
    ASSERT_TRUE(client.waitForShots(2));
    EXPECT_TRUE(showsBookAt(client.received().lastPage, 4));
}

TEST(Desk, TheLargestStillFitsThroughTheHelper)
{
    Simulator simulator({.isochronous = true});
    HelperClient client(simulator.helperSocket());
    ASSERT_TRUE(client.stream());
    EXPECT_EQ(client.get(23, 8).data, QByteArray::fromHex("7A 21 00 1F 00 17 40 A7"));
    ASSERT_EQ(client.takePhoto(), helper::kSuccess);
    ASSERT_TRUE(client.waitForShots(1));
    EXPECT_EQ(client.received().shots, simulator.shots());
}

TEST(Desk, MistypedCommandsAreRefused)
{
    Simulator simulator;
    for (const char* command : {"scene moon", "type 250", "fault stal", "fault stall count=x", "press twice", ""})
        EXPECT_THROW(simulator.run(command), std::runtime_error) << command;
}

} // namespace
} // namespace skrim::test
