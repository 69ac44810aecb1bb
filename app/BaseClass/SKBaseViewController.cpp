#include "app/BaseClass/SKBaseViewController.h"

#include "app/BaseClass/Sheets.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "platform/Log.h"

#include <QFileInfo>
#include <QFocusEvent>

namespace skrim {
namespace {

ImageModels suitableSelection(const DocumentList& list, SheetKind::Takes takes)
{
    ImageModels selection = list.entries();
    selection.removeIf([takes](const ImageModelPtr& entry) {
        const bool suits = takes == SheetKind::Takes::EveryFile || entry->documentType == DocumentType::Jpeg;
        return !entry->isSelect || !suits || !QFileInfo::exists(entry->filePath);
    });
    return selection;
}

} // namespace

SKBaseViewController::SKBaseViewController(SKSwitchViewControllerProtocol& switchShowDelegate)
    : switchShowDelegate_(switchShowDelegate)
{
    theme::setBackground(this, theme::kWhite);
    // A click on the background ends the editing of a field.
    setFocusPolicy(Qt::ClickFocus);
}

void SKBaseViewController::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (focusTarget_ && focusTarget_->isVisible())
        focusTarget_->setFocus(event->reason());
}

SKModalViewController* SKBaseViewController::modalShowClassName(const QString& className, bool isBatchProcessing,
                                                                SKButton* sender)
{
    const SheetKind kind = sheetTable().value(className);
    if (!kind.make) {
        logError("there is no sheet named %@", className);
        return nullptr;
    }
    const DocumentList& list = sheetList();
    ImageModels selection = suitableSelection(list, kind.takes);
    if (isBatchProcessing && selection.isEmpty()) {
        warnThatNoTickedPageSuits(list);
        return nullptr;
    }

    // Told before the user sets the options, not only once the run leaves those pages as they were.
    if (kind.writes == SheetKind::Writes::PageFiles && warnIfRewriteRefused(selection))
        return nullptr;

    logDebug("open %@", QString(className).remove("ViewController").remove("SK"));
    SKModalViewController* sheet = kind.make({this, std::move(selection)});
    hasModelView_ = true;
    if (sender)
        sender->setChecked(true);
    connect(sheet, &SKSheet::finished, this, [this, sheet, lit = QPointer(sender)] {
        hasModelView_ = false;
        if (lit)
            lit->setChecked(false);
        modalViewClose(sheet);
    });
    sheet->open();
    return sheet;
}

bool SKBaseViewController::warnIfRewriteRefused(const ImageModels& entries)
{
    const Status refused = fileManager().editRefusal(entries);
    if (!refused)
        SKWarningViewController::present(this, {.message = refused.reason()});
    return !refused;
}

void SKBaseViewController::updateEvent()
{
    logInfo("updateEvent 是摆设！");
}

void SKBaseViewController::warnThatNoTickedPageSuits(const DocumentList& list)
{
    SKWarningViewController::present(this, {.message = list.selectedCount() == 0
                                                           ? localized("请先在右侧列表中选取目标文件，再重试！")
                                                           : localized("请先在右侧列表中选取JPG文件，再重试！")});
}

const DocumentList& SKBaseViewController::sheetList() const
{
    return fileManager().imageList();
}

SKFileManager& SKBaseViewController::fileManager()
{
    return SKFileManager::sharedFileManager();
}

SKApplication& SKBaseViewController::application()
{
    return SKApplication::sharedApplication();
}

} // namespace skrim
