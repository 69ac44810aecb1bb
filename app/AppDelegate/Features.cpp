#include "app/AppDelegate/Features.h"

#include "app/Scanner/FileList/Delete/SKDeleteViewController.h"
#include "app/Scanner/FileList/SKFileListViewController.h"

namespace skrim {

// The one place that names every screen and sheet; docs/shell.md says how to add one.
Features productFeatures()
{
    Features features;
    features.screens[Screen::FileList] = screenFactory<SKFileListViewController>();
    features.sheets["SKDeleteViewController"] = sheetKind<SKDeleteViewController>(SheetKind::Takes::EveryFile);
    return features;
}

} // namespace skrim
