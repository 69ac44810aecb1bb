#include "app/Scanner/Editor/Rotate/RotateTool.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "app/Scanner/Editor/Rotate/SKRotatePanelView.h"
#include "app/Scanner/Editor/SKBasePanelView.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

namespace skrim {

RotateTool::RotateTool(EditorContext context) : PanelTool(std::move(context), localized("旋转")) {}

void RotateTool::fillPanel(SKBasePanelView& panel)
{
    auto* controls = new SKRotatePanelView;
    connect(controls, &SKRotatePanelView::stepChosen, this, &RotateTool::rotateEditorImage);
    panel.add(controls);
    panel.addHint(localized("正数为逆时针方向。"));
}

void RotateTool::start()
{
    rotation_ = Rotation(context().preview.image());
}

void RotateTool::rotateEditorImage(RotateStep step)
{
    noteChange();
    if (step.type == RotateType::FreeAngle && !waitingSteps_.isEmpty() && waitingSteps_.last().type == step.type)
        waitingSteps_.removeLast();
    waitingSteps_ << step;
    if (!isTurning_)
        turnNext();
}

void RotateTool::turnNext()
{
    isTurning_ = true;
    const auto turn = [rotation = rotation_, steps = std::exchange(waitingSteps_, {})]() mutable {
        for (const RotateStep step : std::as_const(steps))
            rotation.apply(step);
        return rotation;
    };
    editorQueue().run(this, turn, [this](const Rotation& turned) { showTurned(turned); });
}

void RotateTool::showTurned(const Rotation& turned)
{
    isTurning_ = false;
    if (isActive() && turned.image().isNull()) {
        // What was confirmed meanwhile is not the picture before these steps.
        waitingSteps_.clear();
        setBusy(false);
        warnOfFailure(context().screen, localized("图像处理失败。"));
        if (waitingSave_)
            std::exchange(waitingSave_, {})(false);
        return;
    }
    if (isActive()) {
        rotation_ = turned;
        context().preview.setImage(rotation_.image());
    }
    if (!waitingSteps_.isEmpty()) {
        turnNext();
    } else if (waitingSave_) {
        setBusy(false);
        saveChanges(std::exchange(waitingSave_, {}));
    }
}

QImage RotateTool::editedPage() const
{
    return rotation_.changesPage() ? rotation_.image() : QImage();
}

void RotateTool::saveChanges(SaveDone done)
{
    if (isTurning_) {
        setBusy(true);
        waitingSave_ = std::move(done);
        return;
    }
    PanelTool::saveChanges([this, done = std::move(done)](bool saved) {
        // Turning kept the scale, at which the page may no longer fit.
        if (saved && isActive())
            context().preview.updatePreviewMode(PreviewMode::Automatic);
        done(saved);
    });
}

} // namespace skrim
