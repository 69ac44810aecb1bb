#include "app/Managers/Device/camera/CameraAccess.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace skrim {
namespace {

using Status = CameraAuthorizationStatus;

TEST(CameraAccess, OneNodeThatOpensIsEnoughAndOnlyARefusalDenies)
{
    const struct {
        QList<int> openErrors;
        Status status;
    } cases[] = {
        {{}, Status::NotDetermined},
        {{ENOENT, ENOENT}, Status::NotDetermined},
        {{ENOENT, ENODEV, EBUSY}, Status::NotDetermined},
        {{EACCES, ENOENT}, Status::Denied},
        {{ENOENT, EPERM}, Status::Restricted},
        {{EPERM, EACCES}, Status::Denied},
        {{EACCES, 0, ENOENT}, Status::Authorized},
        {{EPERM, 0}, Status::Authorized},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openErrors.size() << " nodes, expecting " << int(c.status));
        EXPECT_EQ(cameraAuthorizationStatusOf(c.openErrors), c.status);
    }
    EXPECT_EQ(cameraAuthorizationStatusName(Status::Denied), "AVAuthorizationStatusDenied");
    EXPECT_EQ(cameraAuthorizationStatusName(Status::Authorized), "AVAuthorizationStatusAuthorized");
}

} // namespace
} // namespace skrim
