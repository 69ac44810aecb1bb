#include "app/Scanner/BatchProcess/SKQualityViewController.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Editor/Filters/SKQualityPanelView.h"

namespace skrim {

SKQualityViewController::SKQualityViewController(SheetContext context)
    : OperationSheet(localized("画质"), localized("批量调整画质已完成"), std::move(context)),
      panel_(new SKQualityPanelView)
{
    addPreview();
    addOption(localized("调整幅度"), panel_);
    addNote(localized("调整从每一页现在的样子开始；0 表示不变。"));
    connect(panel_, &SKQualityPanelView::changed, this, [this] { showImage(); });
}

PageOperation SKQualityViewController::operation() const
{
    return {qualityChange(panel_->choice())};
}

} // namespace skrim
