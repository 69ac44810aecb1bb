#include "app/VideoBooth/SKResolutionButton.h"

namespace skrim {

SKResolutionButton::SKResolutionButton(const QString& objectName, const QString& stringValue, QWidget* parent)
    : SKButton(Style::Flat, objectName, stringValue, Icon::None, parent)
{
    connect(this, &SKButton::clicked, this, [this] { emit selectWithresolutionButton(this); });
}

} // namespace skrim
