#include "app/Scanner/PageSheet/ImportFolderChoice.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/SKFileManager.h"

#include <QFileDialog>

namespace skrim {

void chooseFolderToImport(QWidget* presenter, std::function<void(const QString&)> chosen)
{
    const auto openPanel = [presenter, chosen = std::move(chosen)](bool) {
        auto* panel = new QFileDialog(presenter, localized("导入文件夹"), userDirectory());
        panel->setAttribute(Qt::WA_DeleteOnClose);
        panel->setFileMode(QFileDialog::Directory);
        QObject::connect(panel, &QFileDialog::fileSelected, presenter, chosen);
        panel->open();
    };
    if (SKFileManager::sharedFileManager().imageList().isEmpty() ||
        !SKAppTypeFeatures::getAppFeature(AppFeature::WarnBeforeFolderImport))
        return openPanel(false);
    SKWarningViewController::present(presenter, {.message = localized("缓存数据将被清空，确定导入新文件夹？"),
                                                 .warningType = WarningType::Question,
                                                 .confirm = openPanel});
}

} // namespace skrim
