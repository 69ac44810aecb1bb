#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

/// A page's DPI belongs to its pixels. A colour change or a correction goes back to pixels from before the page was
/// resampled, and must go back to their DPI too, or the page would export at a wrong size. Any thread, with a copy.
namespace skrim {

/// An imported page is written with the values first read from it. This puts its present ones in their place.
void keepDpi(SKImageModel& entry);

/// Before the DPI is changed: notes it beside the unfiltered page, unless that has its note already.
Status noteUnfilteredDpi(const SKImageModel& entry);

/// For a page that is about to be written from its unfiltered pixels.
void takeUnfilteredDpi(SKImageModel& entry);

} // namespace skrim
