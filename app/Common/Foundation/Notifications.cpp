#include "app/Common/Foundation/Notifications.h"

namespace skrim {

Notifications& Notifications::shared()
{
    static Notifications notifications;
    return notifications;
}

} // namespace skrim
