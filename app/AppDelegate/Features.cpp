#include "app/AppDelegate/Features.h"

namespace skrim {

// The one place that names every screen and sheet; docs/shell.md says how to add one.
Features productFeatures()
{
    Features features;
    return features;
}

} // namespace skrim
