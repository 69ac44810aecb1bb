#include "app/Scanner/FileList/FileImport.h"

#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/List/FileListPane.h"
#include "app/Scanner/PageSheet/ImportFolderChoice.h"
#include "platform/Log.h"

#include <QFileDialog>

namespace skrim {

void FileImport::addImageFolder()
{
    // The pages of the first folder would arrive in the list of the second.
    if (isImporting_)
        return;
    if (SKAppTypeFeatures::getAppFeature(AppFeature::FilesInsteadOfFolders))
        return chooseFilesToImport(&pane_, [this](const QStringList& files) {
            SKFileManager::sharedFileManager().importFiles(files, this, beginProgress(), [this] { finish(); });
        });
    chooseFolderToImport(&pane_, [this](const QString& folder) {
        SKFileManager::sharedFileManager().importFolder(folder, this, beginProgress(), [this] { finish(); });
    });
}

void FileImport::importLocalFiles()
{
    logDebug("从本地选择文件");
    const bool append =
        std::exchange(SKApplication::sharedApplication().scanMode, ScanMode::Add) == ScanMode::InsertAfter;
    auto* panel = new QFileDialog(&pane_, localized("从本地选择文件"), userDirectory());
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setFileMode(QFileDialog::ExistingFiles);
    panel->setNameFilter("JPEG (*.jpg *.jpeg *.JPG *.JPEG)");
    connect(panel, &QFileDialog::filesSelected, this, [this, append](const QStringList& files) {
        // The pages behind are renumbered at the end: deleting or exporting begun until then would hit other files.
        const QPointer shield = SkrimScannerHUD::showOnView(pane_.window(), SkrimScannerHUD::Style::Shield);
        SKFileManager& store = SKFileManager::sharedFileManager();
        store.insertLocalImages(files, store.imageList().previewRow, append, this, beginProgress(), [this, shield] {
            if (shield)
                shield->dismiss();
            finish();
        });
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
