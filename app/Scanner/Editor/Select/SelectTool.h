#pragma once

#include "app/Scanner/Editor/PanelTool.h"

namespace skrim {

class SelectionOverlay;

/// Lifts a box off the page, to move, scale, copy or delete it. Beginning another box puts the last one down.
class SelectTool : public PanelTool {
public:
    explicit SelectTool(EditorContext context);

    void start() override;

private:
    void fillPanel(SKBasePanelView& panel) override;
    QImage editedPage() const override;

    void followBox();
    void finishBox();
    void deleteSelection();
    void copySelection();
    /// Makes the page with the selection at `target_` the one on show, and forgets the selection.
    void settle();

    SelectionOverlay* overlay_ = nullptr;
    /// The lifted pixels, where they came from, and where they lie now; nowhere once they are deleted.
    QImage selection_;
    QRect origin_, target_;
    bool pageChanged_ = false;
};

} // namespace skrim
