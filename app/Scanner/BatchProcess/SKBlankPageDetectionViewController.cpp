#include "app/Scanner/BatchProcess/SKBlankPageDetectionViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/BatchProcess/BatchSheet.h"
#include "app/Scanner/BatchProcess/BlankPageGrid.h"
#include "app/Scanner/BatchProcess/SKBatchProcessWarningViewController.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "platform/Log.h"

#include <QBoxLayout>
#include <QStackedWidget>

namespace skrim {
namespace {

constexpr QSize kContentSize(720, 400);
/// The grid's header and a row and a half of pages.
constexpr int kLeastContentHeightPx = theme::kControlHeight + theme::kSpacing + BlankPageGrid::kCellHeightPx * 3 / 2;

enum State { Detecting, NoneFound, Found };

} // namespace

SKBlankPageDetectionViewController::SKBlankPageDetectionViewController(SheetContext context)
    : PageSheet(localized("空白页"), std::move(context)), states_(new QStackedWidget), grid_(new BlankPageGrid),
      allSelectButton_(new SKAllCheckButton("allSelectBlankPages", localized("全选"))),
      summary_(makeLabel({}, theme::TextStyle::Secondary))
{
    auto* header = new QHBoxLayout;
    header->addWidget(allSelectButton_, 1);
    header->addWidget(summary_);
    auto* found = new QWidget;
    auto* column = new QVBoxLayout(found);
    column->setContentsMargins({});
    column->addLayout(header);
    column->addWidget(grid_, 1);

    states_->insertWidget(Detecting, makeEmptyState(Icon::BlankPages, localized("正在查找空白页…"),
                                                    localized("找到的页面会先列出来，由您决定是否删除。")));
    states_->insertWidget(NoneFound,
                          makeEmptyState(Icon::Done, localized("没有找到空白页"), localized("没有需要删除的页面。")));
    states_->insertWidget(Found, found);
    states_->setFixedSize(kContentSize);
    optionsLayout()->addWidget(states_);
    confirmButton()->setTitle(localized("移到回收站"));
    confirmButton()->hide();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(grid_, &BlankPageGrid::ticksChanged, this, &SKBlankPageDetectionViewController::updateSelectAllSate);
    connect(allSelectButton_, &SKCheckButton::clicked, this,
            [this] { grid_->tickAll(allSelectButton_->checkState() != Qt::Checked); });
}

void SKBlankPageDetectionViewController::open()
{
    PageSheet::open();
    blankPageDetectionWithImageModels(selectArray,
                                      {this, [this](qsizetype done) { setRunProgress(done); },
                                       [this](const FailedPages& untested) { warnOfUntested(untested); }},
                                      [this](const ImageModels& blank) { showResult(blank); });
}

int SKBlankPageDetectionViewController::lowerList(int beyondPx)
{
    // The grid scrolls already: it is lower rather than scrolled with the rest, down to a row and a half of pages,
    // under which the options scroll.
    const int loweredPx = std::min(beyondPx, kContentSize.height() - kLeastContentHeightPx);
    states_->setFixedHeight(kContentSize.height() - loweredPx);
    return loweredPx;
}

void SKBlankPageDetectionViewController::showResult(const ImageModels& blank)
{
    grid_->setPages(blank);
    summary_->setText(localized("%ld 页空白，共检查 %ld 页", blank.size(), selectArray.size()));
    states_->setCurrentIndex(blank.isEmpty() ? NoneFound : Found);
    hideProgress();
    confirmButton()->setVisible(!blank.isEmpty());
    if (blank.isEmpty()) {
        cancelButton()->setTitle(localized("关闭"));
        // Return presses the button with the keys, and Close is then the sheet's one answer.
        cancelButton()->setFocus();
    }
    updateSelectAllSate();
}

void SKBlankPageDetectionViewController::warnOfUntested(const FailedPages& untested)
{
    if (untested.isEmpty() || !isVisible())
        return;
    SKBatchProcessWarningViewController::present(this, {.message = warningAbout(untested, RunKind::Tests)});
}

void SKBlankPageDetectionViewController::updateSelectAllSate()
{
    const qsizetype selectedCount = grid_->tickedPages().size();
    allSelectButton_->setCheckState(selectedCount == 0                ? Qt::Unchecked
                                    : selectedCount == grid_->count() ? Qt::Checked
                                                                      : Qt::PartiallyChecked);
    confirmButton()->setEnabled(selectedCount > 0);
}

void SKBlankPageDetectionViewController::confirmAction()
{
    const ImageModels ticked = grid_->tickedPages();
    for (const ImageModelPtr& page : ticked)
        logDebug("File path:%@", page->filePath);
    beginRun(ticked.size());
    deletePages(ticked, true, this, {},
                [this](const QString& warning) { warning.isEmpty() ? dismiss() : endRunWithWarning(warning); });
}

} // namespace skrim
