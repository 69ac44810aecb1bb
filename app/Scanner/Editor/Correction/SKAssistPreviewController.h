#pragma once

#include "app/Common/CustomizeView/SKSheet.h"

namespace skrim {

/// Shows what a correction would give: one page, or the left and the right page side by side. The files must stay for
/// as long as the sheet.
class SKAssistPreviewController : public SKSheet {
    Q_OBJECT

public:
    SKAssistPreviewController(QWidget* parent, const QStringList& imagePaths);
};

} // namespace skrim
