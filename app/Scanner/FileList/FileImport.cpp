#include "app/Scanner/FileList/FileImport.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/List/FileListPane.h"

#include <QFileDialog>

namespace skrim {

void FileImport::addImageFolder()
{
    // The pages of the first folder would arrive in the list of the second.
    if (isImporting_)
        return;
    if (pane_.model().list().isEmpty() || !SKAppTypeFeatures::getAppFeature(AppFeature::WarnBeforeFolderImport))
        return openAddImageFolder();
    SKWarningViewController::present(&pane_, {.message = localized("缓存数据将被清空，确定导入新文件夹？"),
                                              .warningType = WarningType::Question,
                                              .confirm = [this](bool) { openAddImageFolder(); }});
}

QFileDialog* FileImport::makeOpenPanel(const QString& title)
{
    auto* panel = new QFileDialog(&pane_, title, userDirectory());
    panel->setAttribute(Qt::WA_DeleteOnClose);
    return panel;
}

void FileImport::openAddImageFolder()
{
    QFileDialog* panel = makeOpenPanel(localized("导入文件夹"));
    panel->setFileMode(QFileDialog::Directory);
    connect(panel, &QFileDialog::fileSelected, this, [this](const QString& folder) {
        SKFileManager::sharedFileManager().importFolder(folder, this, beginProgress(), [this] { finish(); });
    });
    panel->open();
}

void FileImport::importLocalFiles()
{
    const bool append =
        std::exchange(SKApplication::sharedApplication().scanMode, ScanMode::Add) == ScanMode::InsertAfter;
    QFileDialog* panel = makeOpenPanel(localized("从本地选择文件"));
    panel->setFileMode(QFileDialog::ExistingFiles);
    panel->setNameFilter("JPEG (*.jpg *.jpeg *.JPG *.JPEG)");
    connect(panel, &QFileDialog::filesSelected, this, [this, append](const QStringList& files) {
        SKFileManager& store = SKFileManager::sharedFileManager();
        store.insertLocalImages(files, store.imageList().previewRow, append, this, beginProgress(),
                                [this] { finish(); });
    });
    panel->open();
}

SKFileManager::Progress FileImport::beginProgress()
{
    isImporting_ = true;
    pane_.showImportProgress(0, 0);
    return [this](qsizetype total, qsizetype done) { pane_.showImportProgress(total, done); };
}

void FileImport::finish()
{
    isImporting_ = false;
    pane_.hideImportProgress();
    emit imported();
}

} // namespace skrim
