#include "app/Scanner/PageSheet/ImportFolderChoice.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/SKFileManager.h"

#include <QFileDialog>

namespace skrim {
namespace {

/// The question comes before any panel, where the product asks it and the list has pages.
void openAfterWarning(QWidget* presenter, const std::function<void()>& openPanel)
{
    if (SKFileManager::sharedFileManager().imageList().isEmpty() ||
        !SKAppTypeFeatures::getAppFeature(AppFeature::WarnBeforeFolderImport))
        return openPanel();
    SKWarningViewController::present(presenter, {.message = localized("缓存数据将被清空，确定导入新文件夹？"),
                                                 .warningType = WarningType::Question,
                                                 .confirm = [openPanel](bool) { openPanel(); }});
}

QFileDialog* openPanelOn(QWidget* presenter, const QString& title)
{
    auto* panel = new QFileDialog(presenter, title, userDirectory());
    panel->setAttribute(Qt::WA_DeleteOnClose);
    return panel;
}

} // namespace

void chooseFolderToImport(QWidget* presenter, std::function<void(const QString&)> chosen)
{
    openAfterWarning(presenter, [presenter, chosen = std::move(chosen)] {
        QFileDialog* panel = openPanelOn(presenter, localized("导入文件夹"));
        panel->setFileMode(QFileDialog::Directory);
        QObject::connect(panel, &QFileDialog::fileSelected, presenter, chosen);
        panel->open();
    });
}

void chooseFilesToImport(QWidget* presenter, std::function<void(const QStringList&)> chosen)
{
    openAfterWarning(presenter, [presenter, chosen = std::move(chosen)] {
        QFileDialog* panel = openPanelOn(presenter, localized("导入文件，可多选"));
        panel->setFileMode(QFileDialog::ExistingFiles);
        panel->setNameFilter(SKAppTypeFeatures::getAppFeature(AppFeature::VideoFiles)
                                 ? "JPEG, MP4 (*.jpg *.jpeg *.JPG *.JPEG *.mp4)"
                                 : "JPEG (*.jpg *.jpeg *.JPG *.JPEG)");
        QObject::connect(panel, &QFileDialog::filesSelected, presenter, chosen);
        panel->open();
    });
}

} // namespace skrim
