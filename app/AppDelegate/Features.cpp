#include "app/AppDelegate/Features.h"

#include "app/Managers/Network/SKNetwork.h"
#include "app/Managers/Recognition/RecognitionQueue.h"
#include "app/Scanner/BatchProcess/BatchSheets.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "app/Scanner/Export/SKImageViewController.h"
#include "app/Scanner/Export/SKPDFViewController.h"
#include "app/Scanner/Export/SKTIFFViewController.h"
#include "app/Scanner/FileList/Delete/SKDeleteViewController.h"
#include "app/Scanner/FileList/Preview/PreviewLoader.h"
#include "app/Scanner/FileList/SKFileListViewController.h"
#include "app/Scanner/Formula/SKFormulaListViewController.h"
#include "app/Scanner/Recognition/SKOCRListViewController.h"
#include "app/Scanner/Recognition/SKOCRViewController.h"
#include "app/Scanner/Scan/SKScannerViewController.h"
#include "app/VideoBooth/SKShowVideoViewController.h"
#include "app/VideoBooth/SKVideoListViewController.h"

namespace skrim {
namespace {

void sendSurveyEmail(const QString& address, const std::function<void(const QString&)>& complete)
{
    constexpr int kStartPagesPart = 0;
    const bool handedOver = SKNetwork::sendEmailToServer(address, kStartPagesPart);
    complete(handedOver ? QString() : SKNetwork::noConnectivityText(WebService::Maker));
}

} // namespace

// The one place that names every screen and sheet; docs/shell.md says how to add one.
Features productFeatures()
{
    Features features;
    features.screens[Screen::FileList] = screenFactory<SKFileListViewController>();
    features.screens[Screen::Scanner] = screenFactory<SKScannerViewController>();
    features.screens[Screen::VideoList] = screenFactory<SKVideoListViewController>();
    features.screens[Screen::VideoBooth] = screenFactory<SKShowVideoViewController>();
    features.sheets.insert(batchSheets());
    features.sheets["SKDeleteViewController"] = sheetKind<SKDeleteViewController>(SheetKind::Takes::EveryFile);
    features.sheets["SKFormulaListViewController"] = sheetKind<SKFormulaListViewController>();
    features.sheets["SKImageViewController"] = sheetKind<SKImageViewController>();
    features.sheets["SKOCRListViewController"] = sheetKind<SKOCRListViewController>();
    features.sheets["SKOCRViewController"] = sheetKind<SKOCRViewController>();
    features.sheets["SKPDFViewController"] = sheetKind<SKPDFViewController>();
    features.sheets["SKTIFFViewController"] = sheetKind<SKTIFFViewController>();
    features.recognition = {
        .unfinishedCount = [] { return RecognitionQueue::shared().unfinishedCount(); },
        .cancelAll = [](auto stopped) { RecognitionQueue::shared().cancelAllOCRWithCloseApp(std::move(stopped)); },
        .followChanges =
            [](QObject* receiver, auto changed) {
                RecognitionQueue::shared().followUnfinished(receiver, std::move(changed));
            }};
    // The editor's previews are written by the service where the sheets' are, and its queue outlives the tools too; the
    // file list backs up the page that it shows in the same folder.
    features.previewsEnd = [](QObject* context, std::function<void()> ended) {
        whenIdle(
            context,
            [] {
                return batchPreviewsAreIdle() && editorQueue().pendingCount() == 0 &&
                       PreviewLoader::backupsAreWritten();
            },
            std::move(ended));
    };
    features.sendEmail = sendSurveyEmail;
    return features;
}

} // namespace skrim
