// Starts the targets that need Qt as the application starts: in a private home folder, with a core application.

#include "tests/support/Sandbox.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const skrim::test::PrivateHome home;
    static const QCoreApplication application(*argc, *argv);
    return 0;
}
