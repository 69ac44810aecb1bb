#include "app/BaseClass/SKLoadingProgressController.h"

#include "app/Common/CustomizeView/SkrimScannerHUD.h"

#include "app/Common/CustomizeView/Progress.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/BatchRecord.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "app/Managers/FileManager/SKFileManager.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>

namespace skrim {
namespace {

class EscapeFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    }
};

/// For a sheet whose cancelling gives pages up: that takes a button which says so, and no stray Escape will do.
void cancelOnlyByButton(SKSheet* sheet, const QString& title)
{
    sheet->cancelButton()->setTitle(title);
    sheet->closeButton()->hide();
    sheet->installEventFilter(new EscapeFilter(sheet));
}

/// Names the pages that a batch cut short by the end of the last run left as they were; empty when it left none.
QString noticeOf(const std::optional<InterruptedBatch>& batch)
{
    if (!batch || batch->leftAsTheyWere.isEmpty())
        return {};
    QStringList names;
    for (const QString& path : batch->leftAsTheyWere)
        names << leftToRight(QFileInfo(path).fileName());
    return localizedCount("程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：", batch->leftAsTheyWere.size(),
                          batch->title, batch->pageCount) +
           u'\n' + listedForWarning(names);
}

/// Ticks exactly those pages, so that the batch can be run again on them, if any of them is listed.
void tickPagesLeftBy(const std::optional<InterruptedBatch>& batch, const DocumentList& list)
{
    if (!batch)
        return;
    const QSet<QString> left(batch->leftAsTheyWere.cbegin(), batch->leftAsTheyWere.cend());
    const auto isLeft = [&left](const ImageModelPtr& entry) { return left.contains(entry->filePath); };
    if (std::ranges::none_of(list.entries(), isLeft))
        return;
    for (const ImageModelPtr& entry : list.entries())
        entry->isSelect = isLeft(entry);
}

/// What the cancel button does, which is more than giving up the pages still waiting: the whole list goes, and the
/// pages already on the disk are to be found in their folders.
QString explainStopping(const DocumentList& list)
{
    QStringList folders;
    for (const ImageModelPtr& entry : list.entries()) {
        if (entry->filePath.isEmpty())
            continue;
        const QString folder = leftToRight(folderOfPage(*entry));
        if (!folders.contains(folder))
            folders << folder;
    }
    const QString stopping = localized("停止后，页面列表将被清空，尚未处理的页面将被放弃。");
    if (folders.isEmpty())
        return stopping;
    return stopping + u'\n' +
           localized("已处理的页面仍保存在 %@ 中，可从那里重新导入。", interfaceLocale().createSeparatedList(folders));
}

} // namespace

SKLoadingProgressController::SKLoadingProgressController(QWidget* parent)
    : SKSheet(localized("正在恢复未处理的页面"), parent), progressBar_(new SKProgressIndicator("progressBar")),
      percentageLabel_(makeLabel({}, theme::TextStyle::Secondary))
{
    const SKFileManager& store = SKFileManager::sharedFileManager();
    percentageLabel_->setObjectName("percentageLabel");
    progressBar_->setMaxValue(double(store.backupUnfinishedCount()));
    contentLayout()->addWidget(progressBar_);
    contentLayout()->addWidget(percentageLabel_, 0, Qt::AlignRight);
    QLabel* explanation =
        makeParagraph(explainStopping(SKFileManager::sharedFileManager().imageList()), theme::TextStyle::Secondary);
    explanation->setObjectName("stopExplanation");
    contentLayout()->addWidget(explanation);
    confirmButton()->hide();
    cancelOnlyByButton(this, localized("停止并清空列表"));
    showCount();

    connect(&store, &SKFileManager::processingCompleted, this, [this, total = store.backupUnfinishedCount()] {
        ++finishedCount_;
        showCount();
        if (finishedCount_ == total)
            accept();
    });
}

void SKLoadingProgressController::showCount()
{
    percentageLabel_->setText(
        formatText("%ld/%ld", finishedCount_, SKFileManager::sharedFileManager().backupUnfinishedCount()));
    progressBar_->setDoubleValue(double(finishedCount_));
}

void SKLoadingProgressController::reject()
{
    SKFileManager::sharedFileManager().cancelProcessingImageTasks();
    SKSheet::reject();
}

void offerRestore(QWidget* parent, std::function<void()> done)
{
    SKFileManager& store = SKFileManager::sharedFileManager();
    const QString lost = store.takeLostListNotice();
    const QString unreadable = store.takeUnreadableStillsNotice();
    const QString gone = store.takeLostPagesNotice();
    const std::optional<InterruptedBatch> batch = interruptedBatch();
    const QString cutShort = noticeOf(batch);
    // Until the user has been told, so that a crash before then tells again.
    const auto told = [isRecorded = batch.has_value()] {
        if (isRecorded)
            endBatchRecord();
    };
    if (!store.hasPendingTasks()) {
        QStringList notice{lost, unreadable, gone, cutShort};
        notice.removeAll(QString());
        if (notice.isEmpty())
            return told();
        SKSheet* shown = SKWarningViewController::present(parent, {.message = notice.join("\n\n")});
        QObject::connect(shown, &SKSheet::finished, shown, [&store, told] {
            store.restoreNoticesTold();
            told();
        });
        return;
    }
    SKApplication::sharedApplication().isBackup = true;
    const auto settle = [done = std::move(done)] {
        SKApplication::sharedApplication().isBackup = false;
        done();
    };
    const auto restore = [&store, parent, settle, batch, told](bool) {
        store.loadBeforeTask();
        tickPagesLeftBy(batch, store.imageList());
        told();
        if (store.backupUnfinishedCount() < 1)
            return settle();
        auto* progress = new SKLoadingProgressController(parent);
        QObject::connect(progress, &SKSheet::finished, parent, settle);
        progress->open();
    };
    // The stills go to the Trash on a worker, under the wait of a deletion: a slow disk held the window still.
    const auto decline = [&store, parent, settle, told] {
        const QPointer moving =
            SkrimScannerHUD::showOnView(parent, SkrimScannerHUD::Style::Busy, localized("正在删除文件…"));
        store.declineBeforeTask(parent, [moving, settle, told] {
            if (moving)
                moving->dismiss();
            told();
            settle();
        });
    };

    QString message = lost.isEmpty() ? localized("检测到软件异常退出，恢复上次的文件列表或处理任务？")
                                     : lost + "\n\n" + localized("恢复这些拍摄？");
    const qsizetype unfinished = store.unfinishedPageCount();
    if (unfinished > 0)
        message += "\n\n" + localizedCount("尚未处理的页面：%n。若不恢复，这些页面将被放弃。", unfinished);
    if (!unreadable.isEmpty())
        message += "\n\n" + unreadable;
    if (!gone.isEmpty())
        message += "\n\n" + gone;
    if (!cutShort.isEmpty())
        message += "\n\n" + cutShort + "\n" + localized("恢复列表时，这些页面将被勾选，以便再次处理。");
    SKSheet* question = SKWarningViewController::present(parent, {.message = message,
                                                                  .warningType = WarningType::Question,
                                                                  .confirm = restore,
                                                                  .cancel = decline,
                                                                  .confirmTitle = localized("恢复")});
    if (unfinished > 0)
        cancelOnlyByButton(question, localized("放弃这些页面"));
}

} // namespace skrim
