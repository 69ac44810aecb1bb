#include "app/Scanner/Formula/FormulaTools.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Marking/SKMarkingView.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/Formula/FormulaQueue.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Scanner/Account/AccountArea.h"
#include "app/Scanner/Editor/BoxOverlay.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"
#include "app/Scanner/Formula/SKFormulaRecognitionView.h"

namespace skrim {
namespace {

constexpr int kMostBoxes = 9;
constexpr std::chrono::milliseconds kDelayOfSignInForm(100);

void leaveOnCancel(SKBasePanelView* panel, EditorTool* tool, EditorModeSwitch& modes)
{
    QObject::connect(panel->cancelButton(), &SKButton::clicked, tool,
                     [&modes] { modes.configImagePreview(SKImageEditorMode::Preview, false); });
}

} // namespace

bool FormulaTool::isOffered(const SKImageModel*)
{
    return SKApplication::sharedApplication().offersFormulas();
}

void FormulaTool::formulaAction(EditorContext context)
{
    const auto refuse = [&context](const QString& message) {
        SKWarningViewController::present(&context.screen,
                                         {.message = message, .warningTitle = localized("公式云识别")});
    };
    if (!SKUVCManager::sharedUVCManager().isReachability())
        return refuse(localized("设备异常\n请检查设备连接后重试！"));
    if (!SKNetwork::hasConnectivity())
        return refuse(SKNetwork::noConnectivityText());
    const bool isLogin = SKApplication::sharedApplication().isLogin;
    context.modes.configImagePreview(isLogin ? SKImageEditorMode::Formula : SKImageEditorMode::FormulaSignIn, true);
}

QWidget* FormulaTool::makePanel()
{
    panel_ = new SKFormulaRecognitionView(kMostBoxes);
    leaveOnCancel(panel_, this, context().modes);
    connect(panel_->confirmButton(), &SKButton::clicked, this, &FormulaTool::recognise);
    connect(panel_, &SKFormulaRecognitionView::showPersonView, &AccountArea::of(context().screen),
            &AccountArea::showPersonView);
    connect(panel_, &SKFormulaRecognitionView::showBackgroundTasks, this,
            [this] { context().screen.modalShowClassName("SKOCRListViewController", false); });
    return panel_;
}

void FormulaTool::start()
{
    boxes_ = new SKMarkingView(MarkingStyle::Formula);
    boxes_->capacity = kMostBoxes;
    showBoxOverlay(context().preview, boxes_);
    const auto showCount = [panel = panel_, boxes = boxes_] {
        if (panel && boxes)
            panel->setBoxCount(boxes->selectBoxCount());
    };
    connect(boxes_, &SKMarkingView::finishedSelectedArea, this, showCount, Qt::QueuedConnection);
    connect(boxes_, &SKMarkingView::boxRemoved, this, showCount, Qt::QueuedConnection);
    connect(boxes_, &SKMarkingView::markingViewDeleteAll, this, showCount, Qt::QueuedConnection);
}

QStringList FormulaTool::formulaImages() const
{
    QStringList images;
    for (qsizetype index = 0; boxes_ && index < boxes_->selectBoxCount(); ++index) {
        if (const QRect box = boxInPixels(*boxes_, index); !box.isEmpty())
            images << "data:image/jpg;base64," + encodeJpeg(context().preview.image().copy(box)).toBase64();
    }
    return images;
}

void FormulaTool::recognise()
{
    const QStringList images = formulaImages();
    if (images.isEmpty()) {
        SKWarningViewController::present(&context().screen, {.message = localized("还没有框选,请框选后再识别！")});
        return;
    }
    const QString savePath = formatText("%@/%@%d.docx", appWorkDirectory(), localized("公式识别"),
                                        TaskList::shared().ocrIndex(TaskList::kFormulaCounter));
    FormulaQueue::shared().appendingFormulaQueueWithModels(
        images, savePath, [](bool) { emit Notifications::shared().webMessage({WebNotice::Type::Refresh}); });
    context().screen.modalShowClassName("SKFormulaListViewController", false);
}

QWidget* FormulaSignInTool::makePanel()
{
    auto* panel = new SKLoginRegisterView;
    AccountArea& account = AccountArea::of(context().screen);
    leaveOnCancel(panel, this, context().modes);
    connect(panel, &SKLoginRegisterView::showLoginView, &account, &AccountArea::showLoginView);
    connect(panel, &SKLoginRegisterView::showRegisterView, &account, &AccountArea::showRegisterView);
    return panel;
}

void FormulaSignInTool::start()
{
    QTimer::singleShot(kDelayOfSignInForm, this, [this] { AccountArea::of(context().screen).showLoginView(); });
}

} // namespace skrim
