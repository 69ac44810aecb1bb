#pragma once

#include "app/Scanner/Editor/PanelTool.h"

namespace skrim {

/// Cuts the page down to a box, or blanks what lies outside it, as `SKApplication::imageCropTyep` says.
class CropTool : public PanelTool {
public:
    explicit CropTool(EditorContext context);

    void start() override;

private:
    void fillPanel(SKBasePanelView& panel) override;
    QImage editedPage() const override;

    QRect selectRect_;
};

} // namespace skrim
