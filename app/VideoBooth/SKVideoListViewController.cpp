#include "app/VideoBooth/SKVideoListViewController.h"

#include "app/BaseClass/Sheets.h"
#include "app/Common/CustomizeView/GivingWay.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/List/FileListPane.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "app/Scanner/FileList/Player/VideoPlayer.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

#include <QBoxLayout>

namespace skrim {

SKVideoListViewController::SKVideoListViewController(SKSwitchViewControllerProtocol& switchShowDelegate)
    : SKBaseViewController(switchShowDelegate), previewView_(new SKPreviewView),
      pane_(new FileListPane(
          fileManager().videoAndImageList(), application().videoFileListType,
          makeEmptyState(Icon::Videos, localized("还没有录像或截图"), localized("打开视频展台，进行录像或截图。"))))
{
    setObjectName("videoList");
    previewView_->setEmptyTip(
        makeEmptyState(Icon::Presenter, localized("视频展台"), localized("展示实时画面，进行标注和录制。")));
    new VideoPlayer(*previewView_);

    auto* boothButton =
        new SKButton(SKButton::Style::Primary, "boothButton", localized("打开视频展台"), Icon::Presenter);
    connect(boothButton, &SKButton::clicked, this, [&switchShowDelegate] {
        switchShowDelegate.sk_transitionFromViewController(Screen::VideoList, Screen::VideoBooth,
                                                           Transition::SlideLeft);
    });
    pane_->setMainButton(boothButton);
    setFocusTarget(pane_->view());

    auto* middle = new QVBoxLayout;
    middle->addWidget(makeToolBar());
    middle->addWidget(makeDivider());
    middle->addWidget(previewView_, 1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addLayout(middle, 1);
    row->addWidget(makeDivider(Qt::Vertical));
    row->addWidget(pane_);

    // The Delete key with entries ticked asks as the Delete button does, as in the page list.
    connect(pane_, &FileListPane::deleteRequested, this, [this] {
        if (auto* button = findChild<SKButton*>("videoDeleteButton"))
            button->click();
    });
    connect(&pane_->model(), &SKFileListViewModel::previewChosen, this, &SKVideoListViewController::showPreviewed);
    connect(&pane_->model().list(), &DocumentList::changed, this, &SKVideoListViewController::showPreviewed,
            Qt::QueuedConnection);
}

QWidget* SKVideoListViewController::makeToolBar()
{
    constexpr int kHeightPx = 48;
    auto* bar = new QWidget;
    bar->setFixedHeight(kHeightPx);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(fromLineStart(2 * theme::kSpacing, 0, theme::kSpacing, 0));
    row->setSpacing(theme::kSpacing / 2);
    row->addWidget(makeLabel(localized("录像与截图"), theme::TextStyle::Strong), 1);

    // Where the bar is short of room, as in Spanish below 900 points, each button shows its icon alone, the export
    // first, with its text in its tip.
    QList<GivingControl> givingInTurn;
    const auto addSheetButton = [&](const QString& className, const QString& objectName, const QString& title,
                                    Icon icon) {
        if (!sheetTable().contains(className))
            return;
        auto* button = new SKButton(SKButton::Style::Flat, objectName, title, icon);
        button->setTextMayGiveWay(true);
        givingInTurn << GivingControl{button, true};
        pane_->enableWhileListed(button);
        connect(button, &SKButton::clicked, this,
                [this, className, button] { modalShowClassName(className, true, button); });
        row->addWidget(button);
    };
    addSheetButton("SKPDFViewController", "videoPdfButton", localized("截图导出为 PDF"), Icon::Pdf);
    addSheetButton("SKDeleteViewController", "videoDeleteButton", localized("删除"), Icon::Delete);
    new GivingWay(*bar, *row, [givingInTurn] { return givingInTurn; });
    return bar;
}

const DocumentList& SKVideoListViewController::sheetList() const
{
    return pane_->model().list();
}

void SKVideoListViewController::pageReload()
{
    pane_->model().reload();
    pane_->view()->scrollActiveRowVisible();
    showPreviewed();
}

void SKVideoListViewController::showPreviewed()
{
    pane_->model().followPreviewedEntry();
    if (const ImageModelPtr entry = pane_->model().previewModel(); entry != previewView_->previewModel())
        previewView_->setPreviewModel(entry);
}

} // namespace skrim
