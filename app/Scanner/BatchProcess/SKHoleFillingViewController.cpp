#include "app/Scanner/BatchProcess/SKHoleFillingViewController.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/BatchProcess/BatchControls.h"
#include "app/Scanner/BatchProcess/Operations/PageOperations.h"

namespace skrim {
namespace {

constexpr int kUsualSmallestPx = 20;
constexpr int kUsualLargestPx = 120;

} // namespace

SKHoleFillingViewController::SKHoleFillingViewController(SheetContext context)
    : OperationSheet(localized("补孔"), localized("批量补孔已完成"), std::move(context)),
      minRadius_(new PixelField("minRadius", localized("最小"), kUsualSmallestPx)),
      maxRadius_(new PixelField("maxRadius", localized("最大"), kUsualLargestPx))
{
    addPreview();
    addOption(localized("孔的直径"), makeCaptionedRow({minRadius_, maxRadius_}));
    addNote(localized("页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。"));

    minRadius_->accepts = [this](int smallest) { return smallest > 0 && smallest <= maxRadius_->value(); };
    maxRadius_->accepts = [this](int largest) { return largest >= minRadius_->value(); };
    for (PixelField* field : {minRadius_, maxRadius_})
        connect(field, &PixelField::entered, this, [this] { showImage(); });
}

PageOperation SKHoleFillingViewController::operation() const
{
    return changePictureHoleFile(*minRadius_->value(), *maxRadius_->value());
}

} // namespace skrim
