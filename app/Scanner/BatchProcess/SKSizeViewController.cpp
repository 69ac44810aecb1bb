#include "app/Scanner/BatchProcess/SKSizeViewController.h"

#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Scanner/BatchProcess/BatchControls.h"
#include "app/Scanner/BatchProcess/Operations/PageOperations.h"

#include <QBoxLayout>
#include <QLabel>

namespace skrim {
namespace {

constexpr int kLeastPercent = 10;
constexpr int kFullPercent = 100;
constexpr int kUsualLevelPercent = 50;

double fractionOf(const SKSlider* slider)
{
    return double(slider->value()) / kFullPercent;
}

} // namespace

SKSizeViewController::SKSizeViewController(SheetContext context)
    : OperationSheet(localized("大小"), localized("批量调整大小已完成"), std::move(context)),
      level_(new SKSlider("level", localized("图片质量"), kLeastPercent, kFullPercent)),
      scale_(new SKSlider("scale", localized("像素尺寸"), kLeastPercent, kFullPercent))
{
    level_->setValue(kUsualLevelPercent);
    scale_->setValue(kFullPercent);
    addOption(localized("图片质量"), makePercentRow(level_));
    addNote(localized("质量越低，文件越小。"));
    addOption(localized("像素尺寸"), makePercentRow(scale_));
    example_ = addNote({});
    optionsLayout()->addSpacing(theme::kMargin);
    connect(scale_, &SKSlider::valueChanged, this, &SKSizeViewController::showExample);
    showExample();
}

void SKSizeViewController::showExample()
{
    if (const ImageModelPtr first = currentEntry()) {
        const QSize size = pixelSizeOf(*first);
        example_->setText(
            localized("第一页：%@ → %@", sizeText(size), sizeText(scaledPageSize(size, fractionOf(scale_)))));
    }
}

PageOperation SKSizeViewController::operation() const
{
    return changeSize(fractionOf(level_), fractionOf(scale_));
}

} // namespace skrim
