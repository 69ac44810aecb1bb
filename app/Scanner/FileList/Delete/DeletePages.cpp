#include "app/Scanner/FileList/Delete/DeletePages.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/PageSheet/PageSheet.h"

namespace skrim {
namespace {

QString warningAbout(const QStringList& failures, bool isMoveTrash)
{
    if (failures.isEmpty())
        return {};
    return localized(isMoveTrash ? "以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限："
                                 : "以下文件无法删除，仍保留在列表中。请检查文件夹权限：") +
           u'\n' + listedForWarning(failures);
}

} // namespace

void deletePages(const ImageModels& entries, bool isMoveTrash, QObject* context,
                 std::function<void(qsizetype)> progress, std::function<void(const QString&)> done)
{
    static WorkQueue worker("delete");
    SKFileManager& store = SKFileManager::sharedFileManager();
    const auto failures = std::make_shared<QStringList>();
    const QPointer listener(context);

    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ImageModelPtr entry = entries[i];
        // An unfinished page has no file, and whatever lies at its path is not its own.
        const auto deleteFile = [isMoveTrash, hasFile = !entry->isUnfinished(), path = entry->filePath] {
            return hasFile ? SKFileManager::deleteFileWithPath(path, isMoveTrash) : Status();
        };
        worker.run(&store, deleteFile, [=, &store](const Status& deleted) {
            if (const Status unlisted = deleted ? store.deleteImageModel(entry, isMoveTrash) : deleted; !unlisted)
                *failures << entry->fileName;
            if (listener && progress)
                progress(i + 1);
        });
    }
    worker.post([=] { postToMainThread(listener, [=] { done(warningAbout(*failures, isMoveTrash)); }); });
}

} // namespace skrim
