#include "protocol/HelperRights.h"

#include <gtest/gtest.h>

#include <set>

namespace skrim::helper {
namespace {

TEST(HelperRights, EachCommandHasItsOwnRight)
{
    EXPECT_EQ(kCommandInfo.size(), 16u);
    std::set<std::string_view> commands;
    std::set<std::string> names;
    for (const CommandRight& right : kCommandInfo) {
        commands.insert(right.command);
        names.insert(right.name());
        EXPECT_TRUE(right.name().starts_with("com.skrim.device.helper.")) << right.name();
        EXPECT_FALSE(right.description.empty()) << right.name();
    }
    EXPECT_EQ(commands.size(), kCommandInfo.size());
    EXPECT_EQ(names.size(), kCommandInfo.size());

    EXPECT_EQ(authorizationRightForCommand(kGetVersion.name), "com.skrim.device.helper.getVersion");
    EXPECT_EQ(authorizationRightForCommand(kConnectDevice.name), "com.skrim.device.helper.connectDeviceAuthorization");
    // The two get requests stand crosswise to their rights.
    EXPECT_EQ(authorizationRightForCommand(kGetData.name), "com.skrim.device.helper.deviceAuthorizationGetDataFor");
    EXPECT_EQ(authorizationRightForCommand(kGetDataFor.name), "com.skrim.device.helper.deviceAuthorizationGetData");
    EXPECT_EQ(authorizationRightForCommand(kSetStillImageSaved.name),
              "com.skrim.device.helper.setStillImageSaveAuthorization");
    // A shot's request and its withdrawal are set requests, and need that right.
    EXPECT_EQ(authorizationRightForCommand(kTakePhoto.name), authorizationRightForCommand(kSetData.name));
    EXPECT_EQ(authorizationRightForCommand(kWithdrawPhotos.name), authorizationRightForCommand(kSetData.name));
    EXPECT_FALSE(authorizationRightForCommand("deviceConnected"));
    EXPECT_FALSE(authorizationRightForCommand(""));
}

} // namespace
} // namespace skrim::helper
