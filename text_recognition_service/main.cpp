#include "platform/ServiceProcess.h"
#include "text_recognition_service/Lexio.h"

#include <cstdio>

int main()
{
    if (skrim::UniqueFd socket = skrim::ServiceProcess::inheritedSocket()) {
        skrim::lexio::Lexio(std::move(socket)).serve();
        return 0;
    }
    std::fputs("This is the text-recognition service of Skrim Scanner, which starts it.\n", stderr);
    return 2;
}
