#include "app/Scanner/Editor/Correction/CorrectionTool.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/PageRequest.h"
#include "app/Scanner/Editor/Correction/CornerAssistView.h"
#include "app/Scanner/Editor/Correction/CorrectionRequest.h"
#include "app/Scanner/Editor/Correction/LaserAssistView.h"
#include "app/Scanner/Editor/Correction/SKA3AssistView.h"
#include "app/Scanner/Editor/Correction/SKAssistPreviewController.h"
#include "app/Scanner/Editor/Correction/SKAssistantPanelView.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "app/Scanner/Editor/SKBasePanelView.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

#include <QFileInfo>

#include <cerrno>
#include <functional>

namespace skrim {
namespace {

void warnOfMissingStill(QWidget& screen)
{
    warnOfFailure(screen, localized("您当前的图片没有基础数据，不能进行辅助处理。"));
}

QString messageFor(LaserLineCheck check)
{
    if (check == LaserLineCheck::LeftLineMissing)
        return localized("左侧激光线必须是3条。");
    if (check == LaserLineCheck::RightLineMissing)
        return localized("右侧激光线必须是3条。");
    return localized("系统中缺少激光线信息，不能进行激光线调整。");
}

/// Spreads of scanners without lasers are corrected by their page edges.
bool isCorrectedByEdges(const SKImageModel& entry)
{
    return entry.scannerImageType != SKScannerImageType::Single &&
           SKAppTypeFeatures::getAppFeature(AppFeature::EdgeFlattening);
}

/// The guide lines of a page, or why the search for them failed.
struct FoundLines {
    Status status;
    PageParamModel lines;
};

/// A search that could not run tells why: the page may well have its lines, and a try with memory enough, or with the
/// service that has started again, finds them.
void warnOfFailedSearch(QWidget& screen, const Status& status)
{
    warnOfFailure(screen, status.errorNumber() == ENOMEM
                              ? localized("内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。")
                              : localized("图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。"));
}

/// Finds the page's lines on the editor's worker and enters the correction with them where `isUsable` takes them.
void findLinesAndEnter(const EditorContext& context, std::function<Status(SKImageModel&)> find,
                       std::function<bool(const PageParamModel&)> isUsable, QString missing)
{
    const auto search = [copy = *context.entry, find = std::move(find)]() mutable {
        Status status = find(copy);
        return FoundLines{std::move(status), copy.paramModel};
    };
    editorQueue().run(&context.screen, search,
                      [context, isUsable = std::move(isUsable), missing = std::move(missing),
                       HUD = showBusy(context.screen)](const FoundLines& found) {
                          HUD->dismiss();
                          if (!found.status)
                              return warnOfFailedSearch(context.screen, found.status);
                          if (!isUsable(found.lines))
                              return warnOfFailure(context.screen, missing);
                          context.entry->paramModel = found.lines;
                          if (context.preview.previewModel() == context.entry)
                              context.modes.configImagePreview(SKImageEditorMode::PageCorrection, true);
                      });
}

void findEdgesAndEnter(const EditorContext& context)
{
    findLinesAndEnter(
        context, loadEdgeConfigInfo,
        [](const PageParamModel& found) { return found.checkA3Line() == EdgeLineCheck::Usable; },
        localized("缺少控制点，不能完成操作。"));
}

void findLaserLinesAndEnter(const EditorContext& context)
{
    const auto find = [](SKImageModel& copy) {
        if (const std::optional<QSize> size = calibrationSizeOf(copy))
            RastraClient::serviceClient().loadLaserConfig(laserDataPath(), size->width(), size->height());
        return loadLaserConfigInfo(copy);
    };
    findLinesAndEnter(
        context, find, [](const PageParamModel& found) { return found.checkLaserLine() == LaserLineCheck::Usable; },
        messageFor(LaserLineCheck::TooFewPoints));
}

} // namespace

bool CorrectionTool::isOffered(const SKImageModel* entry)
{
    using enum SKImageProcessingMethod;
    return entry && !entry->isImported &&
           SKApplication::sharedApplication().hasFeature(DeviceFeature::AuxiliaryCorrection) &&
           (entry->imageProcessingMethod == FlatSinglePage || entry->imageProcessingMethod == FacingPages);
}

void CorrectionTool::auxiliaryCorrectionAction(EditorContext context)
{
    if (!QFileInfo::exists(context.entry->originalImagePath))
        warnOfMissingStill(context.screen);
    else if (isCorrectedByEdges(*context.entry) && context.entry->paramModel.checkA3Line() != EdgeLineCheck::Usable)
        findEdgesAndEnter(context);
    else if (isCorrectedByEdges(*context.entry))
        context.modes.configImagePreview(SKImageEditorMode::PageCorrection, true);
    else if (context.entry->paramModel.checkLaserLine() != LaserLineCheck::Usable)
        findLaserLinesAndEnter(context);
    else
        context.modes.configImagePreview(SKImageEditorMode::PageCorrection, true);
}

CorrectionTool::CorrectionTool(EditorContext context) : PanelTool(std::move(context), localized("辅助矫正")) {}

bool CorrectionTool::isSpread() const
{
    return context().entry->scannerImageType != SKScannerImageType::Single;
}

void CorrectionTool::fillPanel(SKBasePanelView& panel)
{
    if (isSpread()) {
        auto* controls = new SKAssistantPanelView(isCorrectedByEdges(*context().entry));
        connect(controls, &SKAssistantPanelView::editingChosen, this, &CorrectionTool::setEditing);
        panel.add(controls);
    } else {
        panel.addHint(localized("拖动识别框上的点，使之与纸张对应"));
    }
    panel.addHint(localized("矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。"));
    auto* previewButton = new SKButton(SKButton::Style::Secondary, "assistPreview", localized("预览"), Icon::Preview);
    connect(previewButton, &SKButton::clicked, this, &CorrectionTool::preview);
    panel.addFooterButton(previewButton);
    panel.confirmButton()->setTitle(localized("保存"));
}

void CorrectionTool::start()
{
    const SKImageModel& entry = *context().entry;
    SKPreviewView& pane = context().preview;
    connect(&pane, &SKPreviewView::previewComplete, this, &CorrectionTool::showOverlay, Qt::SingleShotConnection);
    pane.setCanMove(false);
    pane.loadImageData(isSpread() && !isCorrectedByEdges(entry) ? entry.laserImagePath : entry.originalImagePath);
}

void CorrectionTool::showOverlay()
{
    if (!isActive())
        return;
    SKPreviewView& pane = context().preview;
    if (pane.image().isNull()) {
        returnToPreview();
        return warnOfMissingStill(context().screen);
    }
    const PageParamModel& page = context().entry->paramModel;
    if (isCorrectedByEdges(*context().entry))
        overlay_ = new SKA3AssistView(page, pane.image().size());
    else if (isSpread())
        overlay_ = new LaserAssistView(page, pane.image().size());
    else
        overlay_ = new CornerAssistView(page, pane.image().size());
    pane.updatePreviewMode(PreviewMode::Automatic);
    pane.setOverlay(overlay_);
    setEditing(editing_);
}

void CorrectionTool::setEditing(const LaserEditing& editing)
{
    editing_ = editing;
    if (auto* lasers = dynamic_cast<LaserAssistView*>(overlay_.data()))
        lasers->setEditing(editing);
    else if (auto* edges = dynamic_cast<SKA3AssistView*>(overlay_.data()))
        edges->setEditing(editing);
}

bool CorrectionTool::checkAPLaserLine()
{
    const LaserLineCheck check = overlay_->checkLaserLine();
    if (check != LaserLineCheck::Usable)
        warnOfFailure(context().screen, dynamic_cast<SKA3AssistView*>(overlay_.data())
                                            ? localized("缺少控制点，不能完成操作。")
                                            : messageFor(check));
    return check == LaserLineCheck::Usable;
}

void CorrectionTool::preview()
{
    if (!overlay_ || !checkAPLaserLine())
        return;
    overlay_->finishEditing();
    setBusy(true);
    const auto job = std::make_shared<CorrectionPreview>(*context().entry, overlay_->saveLineModelConfig());
    editing().assistWithModel(
        context().entry->mutableCopy(), job->request(), true, this, [this, job](const Status& status) {
            setBusy(false);
            if (!isActive())
                return;
            if (!status)
                return warnOfFailure(context().screen, localized("未能应用此更改。"), status);
            auto* sheet = new SKAssistPreviewController(&context().screen, job->pagePaths());
            connect(sheet, &QObject::destroyed, [job] {}); // Keeps the files for as long as the sheet.
            sheet->open();
        });
}

void CorrectionTool::saveChanges(SaveDone done)
{
    if (overlay_ && !checkAPLaserLine())
        return done(false);
    if (!overlay_ || !overlay_->isAP())
        return done(true);
    overlay_->finishEditing();
    const PageParamModel request = correctionRequest(*context().entry, overlay_->saveLineModelConfig());
    const PageEditing::Done finish = whileSaving([this, done = std::move(done)](bool saved) {
        if (saved)
            keepThroughReset();
        done(saved);
    });
    editing().assistWithModel(context().entry, request, false, &context().screen, finish);
}

} // namespace skrim
