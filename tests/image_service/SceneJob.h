#pragma once

#include "protocol/RastraProtocol.h"

#include <filesystem>

namespace skrim::test {

/// A colour page job on the still and laser frame that sim::writeSceneFiles put in the folder, with its outputs beside
/// them.
inline PageParamModel sceneJob(const std::filesystem::path& folder, SKImageProcessingMethod method)
{
    const auto path = [&](const char* name) { return QString::fromStdString(folder / name); };
    PageParamModel job;
    job.processMode = method;
    job.colorModel = SKImageColorMode::Color;
    job.originalImage = path("still.jpg");
    job.laserImage = path("laser.jpg");
    job.pageProcessOut = path("page.jpg");
    job.pageProcessOut1 = path("page1.jpg");
    job.pageProcessOut2 = path("page2.jpg");
    job.colorModeOut = path("colour.jpg");
    job.colorModeOut1 = path("colour1.jpg");
    job.colorModeOut2 = path("colour2.jpg");
    return job;
}

} // namespace skrim::test
