#include "platform/ServiceProcess.h"
#include "text_recognition_service/Lexio.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (skrim::UniqueFd socket = skrim::ServiceProcess::inheritedSocket()) {
        if (argc > 1 && std::strcmp(argv[1], skrim::lexio::kWorkerArgument) == 0)
            skrim::lexio::RecognitionWorker(std::move(socket)).serve();
        else
            skrim::lexio::Lexio(std::move(socket)).serve();
        return 0;
    }
    std::fputs("This is the text-recognition service of Skrim Scanner, which starts it.\n", stderr);
    return 2;
}
