#include "app/Scanner/Editor/Crop/CropTool.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Marking/SKMarkingView.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/Editor/BoxOverlay.h"
#include "app/Scanner/Editor/SKBasePanelView.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

#include <QPainter>

namespace skrim {
namespace {

bool cutsAway()
{
    return SKApplication::sharedApplication().imageCropTyep == ImageCropType::CutAway;
}

QImage cropImageWithLeaveBlank(const QImage& page, const QRect& kept)
{
    QImage blanked(page.size(), page.format());
    blanked.fill(Qt::white);
    QPainter(&blanked).drawImage(kept.topLeft(), page, kept);
    return blanked;
}

} // namespace

CropTool::CropTool(EditorContext context) : PanelTool(std::move(context), localized("裁剪")) {}

void CropTool::fillPanel(SKBasePanelView& panel)
{
    auto* types = new SKRadioGroup("cropType");
    types->add(int(ImageCropType::LeaveBlank), localized("留白，页面大小不变"));
    types->add(int(ImageCropType::CutAway), localized("裁掉"));
    types->setCurrent(int(cutsAway() ? ImageCropType::CutAway : ImageCropType::LeaveBlank));
    connect(types, &SKRadioGroup::chosen, this,
            [](int type) { SKApplication::sharedApplication().imageCropTyep = ImageCropType(type); });

    panel.addHint(localized("在页面上拖动鼠标，框出要保留的部分。"));
    panel.addHeading(localized("框外的部分"));
    panel.add(types);
}

void CropTool::start()
{
    auto* box = new SKMarkingView(MarkingStyle::Plain);
    box->showTargetSize = true;
    // Not only when the drag ends: a key can bring a save in the middle of it.
    connect(box, &SKMarkingView::selectedArea, this, [this, box] {
        noteChange();
        selectRect_ = boxInPixels(*box);
    });
    showBoxOverlay(context().preview, box);
}

QImage CropTool::editedPage() const
{
    const QImage& page = context().preview.image();
    if (page.isNull() || selectRect_.isEmpty() || selectRect_ == page.rect())
        return {};
    return cutsAway() ? page.copy(selectRect_) : cropImageWithLeaveBlank(page, selectRect_);
}

} // namespace skrim
