#pragma once

#include "app/Common/CustomizeView/SKButton.h"

namespace skrim {

/// One of the booth's choices of picture size, such as "4:3 · 1440x1080": a flat button that lights under the pointer
/// and tells of a completed click. A press that is released outside the button tells nothing.
class SKResolutionButton : public SKButton {
    Q_OBJECT

public:
    SKResolutionButton(const QString& objectName, const QString& stringValue, QWidget* parent = nullptr);

    void setStringValue(const QString& text) { setTitle(text); }
    QString stringValue() const { return text(); }

signals:
    void selectWithresolutionButton(SKResolutionButton* button);
};

} // namespace skrim
