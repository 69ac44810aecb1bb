#include "app/Scanner/Editor/Filters/FilterTools.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/FileManager/PageDpi.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "app/Scanner/Editor/Filters/SKColorPanelView.h"
#include "app/Scanner/Editor/Filters/SKQualityPanelView.h"
#include "app/Scanner/Editor/SKBasePanelView.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

namespace skrim {

void FilterTool::showFiltered(PageEditing::PageMaker filter, std::function<void(bool shown)> done)
{
    setBusy(true);
    const auto work = [copy = *context().entry, filter = std::move(filter)] { return previewPage(copy, filter); };
    editorQueue().run(this, work, [this, request = ++newestRequest_, done = std::move(done)](const PagePreview& page) {
        if (!isActive() || request != newestRequest_)
            return;
        setBusy(false);
        done(bool(page.status));
        if (!page.status)
            return warnOfFailure(context().screen, localized("未能应用此更改。"), page.status);
        SKPreviewView& preview = context().preview;
        const bool refits = page.image.size() != preview.image().size();
        preview.setImage(page.image);
        if (refits)
            preview.updatePreviewMode(PreviewMode::Automatic);
        noteChange();
    });
}

QualityTool::QualityTool(EditorContext context) : FilterTool(std::move(context), localized("画质")) {}

void QualityTool::fillPanel(SKBasePanelView& panel)
{
    auto* controls = new SKQualityPanelView;
    connect(controls, &SKQualityPanelView::changed, this, [this, controls](const QualityChoice& choice) {
        showFiltered(qualityChange(choice), [=, this](bool shown) {
            if (shown)
                shown_ = choice;
            controls->setChoice(shown_);
        });
    });
    panel.add(controls);
    panel.addHint(localized("每项可在 -5 至 5 之间调整，0 为保持不变。"));
}

QImage QualityTool::editedPage() const
{
    return shown_.changesNothing() ? QImage() : context().preview.image();
}

ColorTool::ColorTool(EditorContext context) : FilterTool(std::move(context), localized("色彩模式")) {}

void ColorTool::fillPanel(SKBasePanelView& panel)
{
    auto* controls = new SKColorPanelView;
    const auto loadShownChoice = [this, controls] {
        const SKImageModel& entry = *context().entry;
        controls->loadImageColorMode(shown_.value_or(ColorChoice::of(entry)), entry.comeFromPictureMode);
    };
    connect(controls, &SKColorPanelView::changed, this, [this, loadShownChoice](const ColorChoice& choice) {
        showFiltered(colorModeChange(choice), [=, this](bool shown) {
            if (shown)
                shown_ = choice;
            loadShownChoice();
        });
    });
    loadShownChoice();
    panel.add(controls);
    if (context().entry->keepsUnfilteredPage())
        panel.addHint(localized("更改色彩模式会撤销此页之前的编辑。"));
}

void ColorTool::saveChanges(SaveDone done)
{
    if (!shown_)
        return done(true);
    // The mode goes first: it decides whether the file is grey.
    const auto make = [choice = *shown_, image = context().preview.image()](SKImageModel& copy, PageSource& source) {
        choice.applyTo(copy);
        takeUnfilteredDpi(copy);
        // The pixels were filtered from the page before its colour mode, and take its profile where it fits them.
        source = {.image = image, .profileFile = copy.unfilteredPath()};
        return Status();
    };
    const PageEditing::Done finish = whileSaving([this, done = std::move(done)](bool saved) {
        if (saved)
            keepThroughReset();
        done(saved);
    });
    const ImageModelPtr entry = context().entry;
    editing().saveModel(entry, make, &context().screen, [entry, choice = *shown_, finish](const Status& status) {
        if (status)
            choice.applyTo(*entry);
        finish(status);
    });
}

} // namespace skrim
