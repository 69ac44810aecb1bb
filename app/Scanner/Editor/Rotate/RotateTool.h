#pragma once

#include "app/Scanner/Editor/PanelTool.h"
#include "app/Scanner/Editor/Rotate/Rotation.h"

namespace skrim {

/// Turns and flips the page. The pixels are turned on a worker while the panel stays usable, so an angle can be typed
/// or its button held; of the angles that come meanwhile, only the last is worked out.
class RotateTool : public PanelTool {
public:
    explicit RotateTool(EditorContext context);

    void start() override;
    void saveChanges(SaveDone done) override;

private:
    void fillPanel(SKBasePanelView& panel) override;
    QImage editedPage() const override;

    void rotateEditorImage(RotateStep step);
    void turnNext();
    void showTurned(const Rotation& turned);

    Rotation rotation_;
    QList<RotateStep> waitingSteps_;
    bool isTurning_ = false;
    /// A save that waits for the last step.
    SaveDone waitingSave_;
};

} // namespace skrim
