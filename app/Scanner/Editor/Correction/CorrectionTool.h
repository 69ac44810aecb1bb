#pragma once

#include "app/Scanner/Editor/Correction/LaserEditing.h"
#include "app/Scanner/Editor/PanelTool.h"

namespace skrim {

class SKAssistView;

/// Shows the still that a page was made from, for its corners or its centre and laser lines to be corrected by hand,
/// and has the page made again from it.
class CorrectionTool : public PanelTool {
public:
    explicit CorrectionTool(EditorContext context);

    static bool isOffered(const SKImageModel* entry);
    /// The button of the tool bar. It first finds a spread's laser lines again if they are missing.
    static void auxiliaryCorrectionAction(EditorContext context);

    void start() override;
    void saveChanges(SaveDone done) override;

private:
    void fillPanel(SKBasePanelView& panel) override;

    bool isSpread() const;
    void showOverlay();
    void setEditing(const LaserEditing& editing);
    bool checkAPLaserLine();
    void preview();

    /// Null until the still has been decoded.
    QPointer<SKAssistView> overlay_;
    LaserEditing editing_;
};

} // namespace skrim
