#pragma once

#include "app/AppDelegate/Termination.h"
#include "app/BaseClass/Sheets.h"
#include "app/BaseClass/Window/SKMainViewController.h"
#include "app/Welcome/SKSendEmailViewController.h"

namespace skrim {

/// What is plugged into the shell, which links none of it. The shell offers no way to what is missing here.
struct Features {
    ScreenTable screens;
    SheetTable sheets;
    BackgroundRecognition recognition;
    WhenWorkEnds previewsEnd = [](QObject*, const std::function<void()>& ended) { ended(); };
    SendEmail sendEmail;
};

/// Those of the product.
Features productFeatures();

} // namespace skrim
