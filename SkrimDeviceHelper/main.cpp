#include "SkrimDeviceHelper/HelperProgram.h"

int main(int argc, char** argv)
{
    return skrim::helper::runHelperProgram(argc, argv);
}
