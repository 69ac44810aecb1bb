#include "app/Scanner/BatchProcess/BatchSheet.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Scanner/BatchProcess/BatchSheets.h"
#include "app/Scanner/Editor/Filters/PageFilters.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "platform/Log.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace skrim {
namespace {

/// Outlives the sheets, so that closing one never waits for the image service. The end of the application does wait
/// (`whenBatchPreviewsEnd`): the service writes a preview into the home folder, which a quit empties.
WorkQueue& previewWorker()
{
    static WorkQueue worker("batch-preview");
    return worker;
}

} // namespace

BatchSheet::BatchSheet(const QString& title, QString completionText, SheetContext context, Stopping stopping)
    : PageSheet(title, std::move(context)), completionText_(std::move(completionText)), stopping_(stopping)
{
    confirmButton()->setTitle(localized("应用"));
}

QLabel* BatchSheet::addNote(const QString& text)
{
    QLabel* note = makeParagraph(text, theme::TextStyle::Secondary);
    optionsLayout()->addWidget(note);
    return note;
}

BatchListener BatchSheet::beginBatch(qsizetype stepCount, qsizetype pagesPerStep)
{
    const BatchStop stop;
    beginRun(stepCount, stopping_ == Stopping::ByStop ? std::function<void()>([stop] { stop.stop(); }) : nullptr);
    const auto through = std::make_shared<qsizetype>(0);
    const qsizetype pageCount = stepCount * pagesPerStep;
    return {.context = this,
            .rate =
                [=, this](qsizetype done) {
                    *through = done;
                    setRunProgress(done / pagesPerStep);
                },
            .done =
                [=, this](const FailedPages& failed) {
                    const bool isCutShort = stop.isStopped() && *through < pageCount;
                    const QString stopped = isCutShort
                                                ? localizedCount("已停止：%n 页中已处理 %@ 页，其余页面保持原样。",
                                                                 pageCount, *through - failed.size())
                                                : QString();
                    const QString warning = warningAbout(failed, RunKind::Changes);
                    if (!failed.isEmpty())
                        endRunWithWarning(stopped.isEmpty() ? warning : warning + "\n\n" + stopped);
                    else
                        endRun(stopped.isEmpty() ? completionText_ : stopped);
                },
            .title = windowTitle(),
            .stop = stop};
}

void BatchSheet::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && qobject_cast<QLineEdit*>(focusWidget()))
        setFocus();
    else
        PageSheet::keyPressEvent(event);
}

void OperationSheet::showImage()
{
    const ImageModelPtr entry = currentEntry();
    if (std::exchange(previewedEntry_, entry) != entry)
        PageSheet::showImage();
    if (!entry)
        return;
    setPictureCaption(describeResult(*entry));
    if (!spinner_)
        spinner_ = SkrimSmallScannerHUD::showOnView(picture());

    previewWorker().cancelWaiting();
    previewWorker().run(
        this, [copy = *entry, make = previewedOperation().make] { return previewPage(copy, make).image; },
        [this, request = ++newestPreview_](const QImage& result) {
            if (request == newestPreview_)
                showResult(result);
        });
}

void OperationSheet::done(int result)
{
    // One sheet is open at a time, so what waits is this one's.
    previewWorker().cancelWaiting();
    BatchSheet::done(result);
}

void OperationSheet::showResult(const QImage& result)
{
    const auto stopSpinner = [this, request = newestPreview_] {
        if (request == newestPreview_ && spinner_)
            std::exchange(spinner_, nullptr)->dismiss();
    };
    connect(picture(), &PagePicture::pictureChanged, this, stopSpinner, Qt::SingleShotConnection);
    if (!result.isNull())
        return picture()->setImage(result);
    const QString& path = previewedEntry_->filePath;
    logError(QFileInfo::exists(path) ? "no preview could be made of %@" : "standardize file not exist.(%@)", path);
    PageSheet::showImage();
    setPictureNotice(localized("无法预览此页"));
}

void OperationSheet::confirmAction()
{
    setFocus(); // Commits the field that is being edited.
    QList<PageChange> changes;
    for (const ImageModelPtr& entry : std::as_const(selectArray))
        changes.append({entry, operation()});
    changeImageModels(changes, beginBatch(selectArray.size()));
}

bool batchPreviewsAreIdle()
{
    return previewWorker().pendingCount() == 0;
}

void whenBatchPreviewsEnd(QObject* context, std::function<void()> ended)
{
    // A task queued behind the previews would be dropped with them by a sheet that closes or changes its preview
    // meanwhile, which a sheet open over the quit still may, and a preview asked for after it would not be waited for.
    whenIdle(context, batchPreviewsAreIdle, std::move(ended));
}

QString sizeText(QSize size)
{
    return QString("%1 × %2").arg(size.width()).arg(size.height());
}

QSize pixelSizeOf(const SKImageModel& entry)
{
    return {entry.pixelWidth, entry.pixelHeight};
}

QStringList fileNamesOf(const ImageModels& entries)
{
    QStringList names;
    for (const ImageModelPtr& entry : entries)
        names << entry->fileName;
    return names;
}

QString warningAbout(const FailedPages& failed, RunKind kind)
{
    ImageModels stoppedOn, awaitingTheirBacks, shortOfMemory, others;
    for (const FailedPage& failure : failed) {
        if (isServiceStopped(failure.status))
            stoppedOn << failure.page;
        else if (isAwaitingItsBack(failure.status))
            awaitingTheirBacks << failure.page;
        else if (failure.status.errorNumber() == ENOMEM)
            shortOfMemory << failure.page;
        else
            others << failure.page;
    }
    // Memory is named only where no page failed for a cause not known: there the disk may be why, and its advice
    // stands for them all. A run of tests is never short of memory for a page, and has no text for it.
    const bool changes = kind == RunKind::Changes;
    if (!others.isEmpty() || !changes)
        others = std::exchange(shortOfMemory, {}) + others;
    const std::pair<const ImageModels&, const char*> causes[] = {
        {stoppedOn, changes ? "图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。"
                              "服务会自动重新启动，请对这些页面再运行一次："
                            : "图像处理服务意外退出。以下页面（共 %n 页）未能检查。"
                              "服务会自动重新启动，请对这些页面再检查一次："},
        {awaitingTheirBacks,
         "以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次："},
        {shortOfMemory, "以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次："},
        {others, changes ? "以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满："
                         : "以下页面（共 %n 页）未能检查。请检查文件是否可读："},
    };
    QStringList paragraphs;
    for (const auto& [pages, text] : causes) {
        if (!pages.isEmpty())
            paragraphs << localizedCount(text, pages.size()) + u'\n' + listedForWarning(fileNamesOf(pages));
    }
    return paragraphs.join("\n\n");
}

} // namespace skrim
