#include "app/Scanner/Recognition/RecognitionTool.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/BaseClass/SKModalViewController.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"

namespace skrim {

void RecognitionTool::start()
{
    SKApplication::sharedApplication().ocr_StorageFormat = OcrStorageFormat::CurrentImageOnly | OcrStorageFormat::Word;
    const auto leave = [&modes = context().modes] { modes.configImagePreview(SKImageEditorMode::Preview, false); };
    if (const SKModalViewController* sheet = context().screen.modalShowClassName("SKOCRViewController", false))
        connect(sheet, &SKSheet::finished, this, leave);
    else
        leave();
}

} // namespace skrim
