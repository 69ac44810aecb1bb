#pragma once

#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/SKImageModel.h"

#include <functional>

/// Between an entry and the image service.
namespace skrim {

/// Sets the files and options of a request from the entry and the settings, and leaves the rest. Main thread.
void fillPageRequest(const SKImageModel& entry, PageParamModel& request);

/// The app type that a member's requests name: the service knows some members by another's type.
AppType requestAppType(AppType appType);

/// Runs a request, first loading the laser calibration for the given still size, if any. Blocks; any thread.
/// Nothing when the service died. Tests of the store put their own in its place.
using PageProcessor = std::function<std::optional<PageParamModel>(const PageParamModel&, std::optional<QSize>)>;
std::optional<PageParamModel> processInImageService(const PageParamModel& request, std::optional<QSize> stillSize);

/// Runs a request on a clean slate, and once more if the service died over it. On success `request` is the reply.
Status processPage(const PageProcessor& processor, PageParamModel& request, std::optional<QSize> stillSize);

/// These replace `paramModel` by the guide lines that the service finds in the stills. They block: give them a copy
/// of the entry, on a worker. A failure is the search's, for want of memory (ENOMEM) or as its service stopped
/// (`isServiceStopped`); the lines are then none. A search that ran and found none is no failure.
Status loadLaserConfigInfo(SKImageModel& entry);
Status loadEdgeConfigInfo(SKImageModel& entry);

/// The still size to load the laser calibration for; nothing where books are flattened by their edges.
std::optional<QSize> calibrationSizeOf(const SKImageModel& entry);

/// Which seals the connected model's market has: 2 blue, 1 red.
int stampTypeOfDevice();

} // namespace skrim
