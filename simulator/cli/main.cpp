#include "simulator/cli/ControlCommand.h"
#include "simulator/cli/RenderCommand.h"
#include "simulator/cli/ServeCommand.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    using namespace skrim::sim;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.front() == "--help") {
        std::cerr << kServeUsage << '\n' << controlUsage() << '\n' << kRenderUsage;
        return 2;
    }
    if (arguments.front() == "render")
        return runRenderCommand(std::span(arguments).subspan(1));
    if (arguments.front() == "serve")
        return runServeCommand(argc, argv);
    return runControlCommand(QStringList(argv + 1, argv + argc));
}
