#include "image_service/ServiceDelegate.h"
#include "platform/ServiceProcess.h"

#include <cstdio>

int main()
{
    skrim::UniqueFd socket = skrim::ServiceProcess::inheritedSocket();
    if (!socket) {
        std::fputs("This is the image service of Skrim Scanner, which starts it.\n", stderr);
        return 2;
    }
    skrim::ServiceDelegate::serve(std::move(socket));
    return 0;
}
