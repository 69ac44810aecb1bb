#include "app/Scanner/Scan/Sheets/SKSelectSavePageViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"

#include <QBoxLayout>

namespace skrim {

SKSelectSavePageViewController::SKSelectSavePageViewController(QWidget* parent, std::function<void(KeptPage)> ok)
    : SKSheet(localized("选择要保留的页面"), parent)
{
    cancelButton()->hide();
    closeButton()->hide();
    auto* choices = new SKRadioGroup("keptPage");
    choices->add(int(KeptPage::Left), localized("只保留左页"));
    choices->add(int(KeptPage::Right), localized("只保留右页"));
    if (SKApplication::sharedApplication().hasFeature(DeviceFeature::SmartPaging))
        choices->add(int(KeptPage::WholeSpread), localized("两页保留为一张图片"));
    choices->setCurrent(int(KeptPage::Left));
    contentLayout()->addWidget(makeParagraph(localized("刚才扫描了两页，而要替换的只有一页。")));
    contentLayout()->addWidget(choices);
    // The choice is all there is to the sheet, so the arrow keys move it from the start.
    choices->button(int(KeptPage::Left))->setFocus();
    connect(this, &SKSheet::accepted, this, [choices, ok = std::move(ok)] { ok(KeptPage(*choices->current())); });
}

} // namespace skrim
