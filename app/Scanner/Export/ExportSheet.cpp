#include "app/Scanner/Export/ExportSheet.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Desktop/Desktop.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/Export/Destination.h"

#include <QFileInfo>
#include <QSet>

namespace skrim {
namespace {

/// A sheet is not handed the ticked pages that are still waiting, have failed or have lost their file.
QStringList tickedPagesOutside(const ImageModels& selection)
{
    QSet<const SKImageModel*> handed;
    for (const ImageModelPtr& entry : selection)
        handed << entry.get();

    SKFileManager& store = SKFileManager::sharedFileManager();
    const bool isOfBooth = store.videoAndImageList().indexOf(selection.value(0)) >= 0;
    QStringList names;
    for (const ImageModelPtr& entry : (isOfBooth ? store.videoAndImageList() : store.imageList()).entries()) {
        if (entry->isSelect && entry->documentType == DocumentType::Jpeg && !handed.contains(entry.get()))
            names << entry->fileName;
    }
    return names;
}

QString describeTrouble(const ExportResult& result, const QStringList& pagesWithoutFile, const QString& savePath)
{
    QStringList paragraphs{result.writtenPages > 0 ? localized("导出不完整。") : localized("未能导出。")};
    if (result.writtenPages > 0)
        paragraphs << describeExport(result.writtenPages, savePath);
    if (!pagesWithoutFile.isEmpty())
        paragraphs << localized("以下页面尚未保存或文件已不存在，未被导出：") + u'\n' +
                          listedForWarning(pagesWithoutFile);
    if (!result.unreadablePages.isEmpty()) {
        QStringList names;
        for (const QString& page : result.unreadablePages)
            names << QFileInfo(page).fileName();
        paragraphs << localized("以下页面已丢失或损坏，未被导出：") + u'\n' + listedForWarning(names);
    }
    if (!result.failures.isEmpty()) {
        paragraphs << localized("以下文件无法写入，请检查磁盘空间和文件夹权限：") + u'\n' +
                          listedForWarning(result.failures);
    }
    return paragraphs.join("\n\n");
}

} // namespace

ExportSheet::ExportSheet(const QString& formatName, SheetContext context)
    : PageSheet(localized("导出为 %@", formatName), std::move(context)),
      pagesWithoutFile_(tickedPagesOutside(selectArray))
{
    confirmButton()->setTitle(localized("导出…"));
}

SKRadioGroup* ExportSheet::addOutputMethod()
{
    auto* choice = new SKRadioGroup("outputMethod");
    choice->add(int(OutputMethod::OneFile), localized("合并为一个文件"));
    choice->add(int(OutputMethod::FilePerPage), localized("每页一个文件"));
    choice->setCurrent(int(OutputMethod::OneFile));
    addOption(localized("输出方式"), choice);
    return choice;
}

void ExportSheet::startExport(OutputMethod method, const QString& extension, Writer writer)
{
    beginRun(selectArray.size());
    if (method == OutputMethod::FilePerPage)
        return chooseFolderFor(extension, writer);
    chooseSaveFile(this, localized("扫描文档"), extension, [this, writer = std::move(writer)](const QString& savePath) {
        if (savePath.isEmpty())
            backToOptions();
        else
            runWriter(writer, savePath);
    });
}

QStringList ExportSheet::pagePaths() const
{
    QStringList pages;
    for (const ImageModelPtr& entry : std::as_const(selectArray))
        pages << entry->filePath;
    return pages;
}

void ExportSheet::chooseFolderFor(const QString& extension, const Writer& writer)
{
    chooseFolder(this, [this, extension, writer](const QString& folder) {
        if (folder.isEmpty())
            return backToOptions();
        QStringList taken;
        if (!extension.isEmpty()) {
            for (const QString& output : outputPathsInFolder(pagePaths(), folder, extension)) {
                if (isTaken(output))
                    taken << leftToRight(QFileInfo(output).fileName());
            }
        }
        if (taken.isEmpty())
            return runWriter(writer, folder);
        // As a single file asks; No leads back to the choice of a folder.
        SKWarningViewController::present(
            this, {.message = localized("该文件夹中已有同名文件：\n%@\n要替换它们吗？", listedForWarning(taken)),
                   .warningType = WarningType::Question,
                   .confirm = [this, writer, folder](bool) { runWriter(writer, folder); },
                   .cancel = [this, extension, writer] { chooseFolderFor(extension, writer); },
                   .confirmTitle = localized("替换")});
    });
}

void ExportSheet::runWriter(const Writer& writer, const QString& savePath)
{
    const QStringList pages = pagePaths();
    const ExportProgress progress = [this, sheet = QPointer<QObject>(this)](qsizetype done) {
        postToMainThread(sheet, [this, done] { setRunProgress(done); });
    };
    const auto write = [=]() -> ExportResult {
        try {
            return writer(pages, savePath, progress);
        } catch (const std::exception& error) { // Such as a lack of memory; the sheet must not stay busy.
            return {.failures = {savePath + ": " + error.what()}};
        }
    };
    worker_.run(this, write, [this, savePath](const ExportResult& result) { finishExport(result, savePath); });
}

void ExportSheet::finishExport(const ExportResult& result, const QString& savePath)
{
    if (result.writtenPages == 0) {
        backToOptions();
        SKWarningViewController::present(this, {.message = describeTrouble(result, pagesWithoutFile_, savePath)});
        return;
    }
    // Where nothing could show it, the message that ends the export is all there is to say where it went.
    writtenPath_ = hasFileManager() ? savePath : QString();
    rememberDestination(savePath);
    if (!result.isComplete() || !pagesWithoutFile_.isEmpty())
        return endRunWithWarning(describeTrouble(result, pagesWithoutFile_, savePath));
    // Closing the sheet shows what was written, so its one button says so where there is something to show it in.
    endRun(describeExport(result.writtenPages, savePath),
           writtenPath_.isEmpty() ? CompletionAction{} : CompletionAction{.title = localized("打开所在文件夹")});
}

void ExportSheet::backToOptions()
{
    abandonRun();
    exportAbandoned();
}

void ExportSheet::dismiss()
{
    PageSheet::dismiss();
    if (!writtenPath_.isEmpty())
        showInFileManager(writtenPath_);
}

void ExportSheet::showInFileManager(const QString& savePath)
{
    // The sheet that has just closed said where the export is, so a file manager that fails needs no notice of its own.
    revealInFileManager(savePath, {});
}

} // namespace skrim
