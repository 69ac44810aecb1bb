#include "app/Scanner/FileList/SKFileListViewController.h"

#include "app/BaseClass/SKModalViewController.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/Account/AccountArea.h"
#include "app/Scanner/Editor/SKBasePanelView.h"
#include "app/Scanner/FileList/ActionColumn.h"
#include "app/Scanner/FileList/EditorToolBar.h"
#include "app/Scanner/FileList/List/FileListPane.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "app/Scanner/FileList/Player/VideoPlayer.h"
#include "app/Scanner/FileList/Preview/SKImageDisplayOption.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"
#include "app/Scanner/FileList/Printing.h"
#include "app/Scanner/FileList/SKNewFileSelectorController.h"
#include "app/Scanner/FileList/SupportButtons.h"
#include "app/Scanner/Formula/FormulaTools.h"
#include "app/Scanner/Recognition/TaskButton.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>

namespace skrim {

SKFileListViewController::SKFileListViewController(SKSwitchViewControllerProtocol& switchShowDelegate)
    : SKBaseViewController(switchShowDelegate), previewView_(new SKPreviewView), modes_(*previewView_, *this),
      actions_(new ActionColumn), toolBar_(new EditorToolBar(*previewView_, modes_, *this)),
      pane_(new FileListPane(
          fileManager().imageList(), application().fileListType,
          makeEmptyState(Icon::Pages, localized("还没有页面"), localized("点击“扫描”，或导入一个图片文件夹。")))),
      import_(*pane_)
{
    setObjectName("fileList");
    layOut();
    addListButtons();
    connectPreview();
    modes_.addTool(SKImageEditorMode::FormulaSignIn, makeEditorTool<FormulaSignInTool>); // It has no button.
    // A focus proxy among the screen's own children takes the buttons laid out before it out of the tab chain.
    setFocusTarget(pane_->view());
    pane_->leaveArrowKeysTo(actions_->editorPanel());
    pane_->view()->installEventFilter(this);
    pane_->leaveArrowKeysTo(toolBar_->imageDisplayOption());
    for (SKButton* button : actions_->buttons())
        pane_->enableWhileListed(button);

    connect(actions_, &ActionColumn::sheetRequested, this,
            [this](const QString& className, SKButton* sender) { modalShowClassName(className, true, sender); });
    connect(actions_, &ActionColumn::printRequested, this, &SKFileListViewController::batchPrintAction);
    connect(pane_, &FileListPane::scanRequested, this, &SKFileListViewController::beginScanFromRow);
    // As the button does, so the same sheet asks first; where the product offers no deleting, the key does nothing.
    connect(pane_, &FileListPane::deleteRequested, this, [this] {
        if (auto* button = actions_->findChild<SKButton*>("batchDeleteButton"); button && button->isVisibleTo(actions_))
            button->click();
    });
    connect(&import_, &FileImport::imported, this, &SKFileListViewController::pageReload);
}

void SKFileListViewController::layOut()
{
    auto* middle = new QVBoxLayout;
    middle->addWidget(toolBar_);
    middle->addWidget(makeDivider());
    middle->addWidget(previewView_, 1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(actions_);
    row->addWidget(makeDivider(Qt::Vertical));
    row->addLayout(middle, 1);
    row->addWidget(makeDivider(Qt::Vertical));
    row->addWidget(pane_);
}

void SKFileListViewController::addListButtons()
{
    // A member that imports files lists whatever was chosen, not halves of spreads; only one that also takes
    // videos has two kinds to pick between.
    if (!SKAppTypeFeatures::getAppFeature(AppFeature::FilesInsteadOfFolders)) {
        pane_->addSelector("leftPageButton", localized("选择所有左页"), Icon::LeftPages, &SKImageModel::isLeftHalf,
                           localized("列表中没有左页。左页来自对开页扫描或切边。"));
        pane_->addSelector("rightPageButton", localized("选择所有右页"), Icon::RightPages, &SKImageModel::isRightHalf,
                           localized("列表中没有右页。右页来自对开页扫描或切边。"));
    } else if (SKAppTypeFeatures::getAppFeature(AppFeature::VideoFiles)) {
        const auto isOfType = [](DocumentType type) {
            return [type](const SKImageModel& entry) { return entry.documentType == type; };
        };
        pane_->addSelector("videoFileButton", localized("选择所有视频"), Icon::Videos, isOfType(DocumentType::Mpeg4),
                           localized("列表中没有视频。"));
        pane_->addSelector("imageFileButton", localized("选择所有图片"), Icon::Image, isOfType(DocumentType::Jpeg),
                           localized("列表中没有图片。"));
    }
    SKButton* importButton = pane_->addHeaderButton("inputFileButton", localized("导入文件夹"), Icon::Import,
                                                    [this] { import_.addImageFolder(); });
    importButton->setToolTip(SKAppTypeFeatures::getAppFeature(AppFeature::FilesInsteadOfFolders)
                                 ? localized("导入文件，可多选")
                                 : localized("导入文件夹"));
    if (!switchShowDelegate().hasScreen(Screen::Scanner))
        return;
    auto* scanButton = new SKButton(SKButton::Style::Primary, "scanButton", localized("扫描"), Icon::Scan);
    connect(scanButton, &SKButton::clicked, this, &SKFileListViewController::pushSannerViewController);
    pane_->setMainButton(scanButton);
    pane_->view()->setOffersScanning(true);
}

void SKFileListViewController::connectPreview()
{
    previewView_->keepBackups();
    new VideoPlayer(*previewView_);
    previewView_->setEmptyTip(
        makeEmptyState(Icon::Preview, localized("没有正在预览的页面"), localized("在右侧列表中点击一页即可预览。")));

    SKFileListViewModel& model = pane_->model();
    connect(&model, &SKFileListViewModel::previewChosen, this, &SKFileListViewController::previewNewImage);
    connect(&model.list(), &DocumentList::changed, this, &SKFileListViewController::followListSoon);
    connect(&model.list(), &DocumentList::entryChanged, this, &SKFileListViewController::followEntry);
    connect(&modes_, &EditorModeSwitch::entryKept, &model, &SKFileListViewModel::markPreviewed);
    connect(&modes_, &EditorModeSwitch::panelChanged, actions_, &ActionColumn::showEditorPanel);
    connect(&modes_, &EditorModeSwitch::panelChanged, this, &SKFileListViewController::passKeyboardToPanel);
    connect(&modes_, &EditorModeSwitch::modeChanged, pane_,
            [this] { pane_->view()->setMayChangeList(!modes_.isEditing()); });
}

SKBaseViewController::TopBarItems SKFileListViewController::makeTopBarItems()
{
    auto* items = new QWidget;
    auto* row = new QHBoxLayout(items);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing);
    auto* account = new AccountArea(modes_, *this, items);
    auto* tasks = new TaskButton(*this);
    row->addWidget(account);
    row->addWidget(tasks);
    row->addWidget(makeSupportButtons(*this));
    // The tasks' icon tells how they stand, and a title cut to its first letters would say less.
    return {items, account->givingInTurn() << GivingControl{tasks, true}};
}

void SKFileListViewController::viewWillAppear()
{
    isOnShow_ = true;
    pageReload();
}

void SKFileListViewController::viewWillDisappear()
{
    isOnShow_ = false;
    toolBar_->imageDisplayOption()->dismissOptions(false);
    if (modes_.mode() == SKImageEditorMode::Formula)
        modes_.configImagePreview(SKImageEditorMode::Preview, false);
}

void SKFileListViewController::settleBeforeQuit(bool mayAsk, std::function<void(bool mayQuit)> done)
{
    modes_.settleBeforeQuit(mayAsk, done);
}

/// A restore has filled the list. Other news must not end an edit.
void SKFileListViewController::updateEvent()
{
    if (!pane_->model().previewModel())
        pageReload();
}

void SKFileListViewController::modalViewClose(SKModalViewController*)
{
    pageReload();
}

void SKFileListViewController::keyPressEvent(QKeyEvent* event)
{
    if (!actions_->takeKey(event))
        SKBaseViewController::keyPressEvent(event);
}

bool SKFileListViewController::eventFilter(QObject* watched, QEvent* event)
{
    // An open panel takes Escape before the list, which clears its ticks with it.
    if (watched == pane_->view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return actions_->takeKey(static_cast<QKeyEvent*>(event));
    return SKBaseViewController::eventFilter(watched, event);
}

void SKFileListViewController::resizeEvent(QResizeEvent*)
{
    toolBar_->imageDisplayOption()->dismissOptions(false);
}

void SKFileListViewController::pageReload()
{
    // The page on show has gone, by a delete for one: the one that takes its place is brought into view, as a choice
    // by the keys would be. Otherwise the list stays where the user scrolled it.
    if (pane_->model().reload())
        pane_->view()->scrollActiveRowVisible();
    previewNewImage();
    TaskList::shared().checkOCRState();
}

void SKFileListViewController::previewNewImage()
{
    if (!isOnShow_)
        return;
    pane_->view()->setFocus();
    modes_.showEntry(pane_->model().previewModel());
}

/// Once for all the changes of this turn of the event loop, when the store is through with them.
void SKFileListViewController::followListSoon()
{
    if (std::exchange(listChanged_, true))
        return;
    postToMainThread(this, [this] {
        listChanged_ = false;
        if (!isOnShow_)
            return;
        pane_->model().followPreviewedEntry();
        if (pane_->model().previewModel() != previewView_->previewModel())
            modes_.showEntry(pane_->model().previewModel());
    });
}

void SKFileListViewController::followEntry(const ImageModelPtr& entry)
{
    if (entry != previewView_->previewModel())
        return;
    entry->isReload = true;
    if (isOnShow_ && !modes_.isEditing())
        previewView_->reload();
}

void SKFileListViewController::pushSannerViewController()
{
    // The scanning screen takes the window: an unsaved edit is asked about first, and a failed save stays here.
    modes_.configImagePreview(SKImageEditorMode::Preview, true, [this] {
        fileManager().targetFolder().suitableCreateFolder();
        application().scanMode = ScanMode::Add;
        showScannerViewController();
    });
}

void SKFileListViewController::beginScanFromRow(ScanMode mode)
{
    application().scanMode = mode;
    if (mode == ScanMode::Rescan || !application().hasFeature(DeviceFeature::InsertBeginsNewImageFile))
        return showScannerViewController();
    using Source = SKNewFileSelectorController::Source;
    const auto ok = [this](Source source) {
        source == Source::Disk ? import_.importLocalFiles() : showScannerViewController();
    };
    (new SKNewFileSelectorController(this, mode, ok))->open();
}

void SKFileListViewController::showScannerViewController()
{
    switchShowDelegate().sk_transitionFromViewController(Screen::FileList, Screen::Scanner, Transition::SlideLeft);
}

void SKFileListViewController::batchPrintAction(SKButton* sender)
{
    const DocumentList& list = fileManager().imageList();
    ImageModels pages = list.entries();
    pages.removeIf([](const ImageModelPtr& entry) {
        return !entry->isSelect || entry->documentType != DocumentType::Jpeg || !QFileInfo::exists(entry->filePath);
    });
    if (pages.isEmpty())
        return warnThatNoTickedPageSuits(list);
    sender->setChecked(true);
    printImages(pages, this, [this, sender] {
        modes_.configImagePreview(SKImageEditorMode::Preview, true);
        sender->setChecked(false);
    });
}

/// A tool chosen from the keyboard hands it on to its panel, which Tab would reach only past the list and the top
/// bar; the panel gives it back as it goes, or the keyboard would reach nothing.
void SKFileListViewController::passKeyboardToPanel(QWidget* panel)
{
    QWidget* focused = QApplication::focusWidget();
    if (auto* sidePanel = qobject_cast<SKBasePanelView*>(panel)) {
        keyboardTool_ = toolBar_->isAncestorOf(focused) ? focused : nullptr;
        if (keyboardTool_)
            sidePanel->focusFirstControl();
    } else if (!panel && keyboardTool_ && (!focused || actions_->isAncestorOf(focused))) {
        keyboardTool_->setFocus(Qt::TabFocusReason);
    }
}

} // namespace skrim
