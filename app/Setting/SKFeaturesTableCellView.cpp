#include "app/Setting/SKFeaturesTableCellView.h"

namespace skrim {

SKFeaturesTableCellView::SKFeaturesTableCellView(const QString& objectName, const QString& title, Icon icon)
    : SKButton(Style::Row, objectName, title, icon)
{
}

void SKFeaturesTableCellView::setFeatures(const QString& title, bool isShowRedDot)
{
    setTitle(title);
    setBadge(isShowRedDot);
}

} // namespace skrim
