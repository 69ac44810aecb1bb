#include "app/Common/CustomizeView/SKDownBorderView.h"

#include "app/Common/Theme/Theme.h"

#include <QBoxLayout>
#include <QPainter>

namespace skrim {

SKDownBorderView::SKDownBorderView(QWidget* content, QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::OpenHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 1 + theme::kSpacing / 2);
    row->addWidget(content);
}

void SKDownBorderView::paintEvent(QPaintEvent*)
{
    constexpr QColor kLine(0xD8, 0xD8, 0xD8);
    QPainter(this).fillRect(0, height() - 1, width(), 1, kLine);
}

} // namespace skrim
