#include "simulator/cli/RenderCommand.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "render")
        return skrim::sim::runRenderCommand(std::span(arguments).subspan(1));
    std::cerr << "usage: " << skrim::sim::kRenderUsage;
    return 2;
}
