#include "SkrimDeviceHelper/HelperProgram.h"
#include "platform/Memory.h"

int main(int argc, char** argv)
{
    skrim::returnLargeFreedBuffers();
    return skrim::helper::runHelperProgram(argc, argv);
}
