#include "app/Scanner/Editor/Barcode/BarcodeTool.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/ReadBarcodes.h"
#include "app/Common/Theme/ViewLayout.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"
#include "app/Scanner/Scan/Barcode/SKBarView.h"

#include <QEvent>

namespace skrim {

constexpr int kFadeMs = 250;

void BarcodeTool::QRAction(EditorContext context)
{
    const bool isDecoding = context.modes.mode() == SKImageEditorMode::Barcode;
    context.modes.configImagePreview(isDecoding ? SKImageEditorMode::None : SKImageEditorMode::Barcode, true);
}

void BarcodeTool::start()
{
    HUD_ = showBusy(context().screen);
    const auto read = [page = context().preview.image()] { return readBarcodes(page); };
    editorQueue().run(this, read, [this](const Barcodes& codes) { showResults(codes); });
}

void BarcodeTool::stop()
{
    if (HUD_)
        std::exchange(HUD_, nullptr)->dismiss();
    delete barView_;
}

void BarcodeTool::showResults(const Barcodes& codes)
{
    if (!HUD_) // The mode has been left meanwhile.
        return;
    std::exchange(HUD_, nullptr)->dismiss();

    QList<SKBarModel> results;
    for (const QString& text : codes.texts)
        results.append({text});
    auto* barView = new SKBarView(&context().screen);
    barView->setResults(results);
    if (results.isEmpty())
        barView->showAdvice(codes.isComplete ? localized("此页上没有找到条码。请确认条码完整、清晰。")
                                             : localized("图像处理失败。"));
    barView_ = barView;
    centreBarView();
    barView->show();
    fadeIn(*barView, kFadeMs);
    context().screen.installEventFilter(this);
}

void BarcodeTool::centreBarView()
{
    theme::setCenter(barView_, QRectF(context().screen.rect()).center());
}

bool BarcodeTool::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize && barView_)
        centreBarView();
    return false;
}

} // namespace skrim
