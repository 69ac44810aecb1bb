#pragma once

#include "app/Scanner/Editor/Filters/PageFilters.h"
#include "app/Scanner/Editor/PanelTool.h"

namespace skrim {

/// A mode whose every change is made by the image service and shown in the page's place.
class FilterTool : public PanelTool {
protected:
    using PanelTool::PanelTool;

    /// Calls back when the newest request has ended. After a failure the picture is still the one before.
    void showFiltered(PageEditing::PageMaker filter, std::function<void(bool shown)> done);

private:
    int newestRequest_ = 0;
};

class QualityTool : public FilterTool {
public:
    explicit QualityTool(EditorContext context);

    /// Steps taken back to 0 write nothing, so they leave nothing to ask about.
    bool hasEditorChange() const override { return PanelTool::hasEditorChange() && !shown_.changesNothing(); }

private:
    void fillPanel(SKBasePanelView& panel) override;
    QImage editedPage() const override;

    QualityChoice shown_;
};

class ColorTool : public FilterTool {
public:
    explicit ColorTool(EditorContext context);

    void saveChanges(SaveDone done) override;

private:
    void fillPanel(SKBasePanelView& panel) override;

    /// Nothing while the page's own file is on show.
    std::optional<ColorChoice> shown_;
};

} // namespace skrim
