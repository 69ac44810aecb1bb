#pragma once

#include "app/Managers/Application/Modes.h"
#include "app/Managers/FileManager/SKImageModel.h"

#include <QObject>

class QWidget;

namespace skrim {

class EditorModeSwitch;
class SKBaseViewController;
class SKPreviewView;

struct EditorContext {
    /// The edit belongs to this entry, wherever the list has moved meanwhile.
    ImageModelPtr entry;
    /// Has the entry's pixels when the tool starts. Its overlay, picture and `setCanMove` are put back afterwards.
    SKPreviewView& preview;
    /// A tool ends by asking this for another mode.
    EditorModeSwitch& modes;
    /// The parent for sheets and overlays.
    SKBaseViewController& screen;
};

/// One stay in an editor mode, on one page: made on entering the mode and deleted soon after leaving it.
class EditorTool : public QObject {
public:
    explicit EditorTool(EditorContext context) : context_(std::move(context)) {}

    /// Sets up the overlay, or opens the mode's sheet.
    virtual void start() {}
    /// The mode has been left: from now on, leave the preview alone.
    virtual void stop() {}
    /// The panel that slides over the left column, if the mode has one. The screen owns it.
    virtual QWidget* makePanel() { return nullptr; }

    /// Whether leaving is to ask about saving.
    virtual bool hasEditorChange() const { return false; }
    /// Writes the edit and calls back once. After a failure, of which the tool has told the user, the mode stays.
    /// The tools that write keep the callback past the call, so it is taken by value.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void saveChanges(std::function<void(bool saved)> done) { done(true); }
    /// Whether the tool writes the page, so that it may not open on one that the store would not let it rewrite.
    virtual bool rewritesPage() const { return false; }
    /// Whether the mode goes on with the next page that is previewed, in place of ending.
    virtual bool followsPreview() const { return false; }

protected:
    const EditorContext& context() const { return context_; }

private:
    EditorContext context_;
};

using EditorToolFactory = std::function<EditorTool*(EditorContext)>;

/// The factory of a class that is made from its context alone.
template <class Tool>
EditorTool* makeEditorTool(EditorContext context)
{
    return new Tool(std::move(context));
}

} // namespace skrim
