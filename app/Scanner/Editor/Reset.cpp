#include "app/Scanner/Editor/Reset.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

namespace skrim {
namespace {

void resetPreviewModel(const EditorContext& context)
{
    const QString failure = localized("无法还原此页，文件保持不变。");
    // Read at once: the next page that is previewed takes over the backup's name.
    const bool hasBackup = context.preview.previewModel() == context.entry && !context.preview.backupPath().isEmpty();
    const std::optional<QByteArray> backup = hasBackup ? readFile(context.preview.backupPath()) : std::nullopt;
    if (!backup)
        return warnOfFailure(context.screen, failure, Status::failure(localized("找不到此页的备份。")));

    const auto finish = [context, failure, HUD = showBusy(context.screen)](const Status& status) {
        HUD->dismiss();
        if (status)
            context.modes.configImagePreview(SKImageEditorMode::Preview, false);
        else
            warnOfFailure(context.screen, failure, status);
    };
    SKFileManager::sharedFileManager().editing().restoreFile(context.entry, *backup, &context.screen, finish);
}

} // namespace

void resetAction(EditorContext context)
{
    if (context.screen.warnIfRewriteRefused({context.entry}))
        return;
    SKWarningViewController::present(&context.screen, {.message = localized("放弃所有更改？"),
                                                       .warningType = WarningType::Question,
                                                       .confirm = [context](bool) { resetPreviewModel(context); }});
}

} // namespace skrim
