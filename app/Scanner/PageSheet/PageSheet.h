#pragma once

#include "app/BaseClass/SKModalViewController.h"
#include "app/Managers/FileManager/SKImageModel.h"

#include <QPointer>

#include <functional>

class QScrollArea;

namespace skrim {

class PagePicture;
class Pager;
class PictureCaption;
class SKProgressIndicator;
class SkrimScannerHUD;

/// The frame of the sheets that work through the ticked pages (`selectArray`): deleting, export and batch work.
/// Options, if asked for with a preview and its pager to their left, stand above the progress of the run. On a
/// screen too short for them, the options scroll.
///
/// A subclass fills `optionsLayout`, and its `confirmAction` calls `beginRun` and starts the work. Every run is ended
/// exactly once, by `endRun`, `endRunWithWarning` or `abandonRun`.
class PageSheet : public SKModalViewController {
    Q_OBJECT

public:
    void open() override;

protected:
    PageSheet(const QString& title, SheetContext context);

    QVBoxLayout* optionsLayout() const { return options_; }
    /// Adds a control under a small heading.
    void addOption(const QString& heading, QWidget* control);
    /// Further options go into a new column on the right.
    void beginOptionsColumn();
    /// For a sheet whose work is done elsewhere.
    void hideProgress();

    /// Call once, in the constructor. `picture`, `pager`, `setPictureCaption` and `setPictureNotice` need it.
    void addPreview();
    /// The same with a view in the place of `picture`, for a sheet that overrides `showImage`.
    void addPreview(QWidget* view);
    PagePicture* picture() const { return picture_; }
    Pager* pager() const { return pager_; }
    /// Beside the pager, for the page's size or name.
    void setPictureCaption(const QString& text);
    /// In the caption's place, a sentence about the page, as that it cannot be previewed: wrapped, never shortened.
    void setPictureNotice(const QString& text);
    /// The page that the pager stands on; null when there is none.
    ImageModelPtr currentEntry() const;
    /// On a screen too short for the sheet, a list of the options that scrolls of itself may be lower by up to
    /// `beyondPx` points, down to a few rows; returns the points that it gave up. With 0 it takes its own height again.
    virtual int lowerList(int beyondPx)
    {
        Q_UNUSED(beyondPx);
        return 0;
    }
    /// Runs on opening and whenever the pager has turned. Shows the page's file unless overridden.
    virtual void showImage();
    /// The steps of the pager: one for each page unless overridden.
    virtual qsizetype previewCount() const { return selectArray.size(); }
    void previouwPageAction() override;
    void nextPageAction() override;

    /// Shields the sheet: until the run ends it takes no input and cannot be closed. With `stop`, Cancel stays within
    /// reach as Stop, and it, Escape or closing the window calls `stop` once; the run then ends as its work reports.
    void beginRun(qsizetype total, std::function<void()> stop = {});
    void setRunProgress(qsizetype done);
    /// For a run that skips some: the bar ends at the run's total, and the text counts against this one.
    void setCountedTotal(qsizetype total);
    bool isRunning() const { return !shield_.isNull(); }
    /// Says that the work is done; closing that message closes the sheet.
    void endRun(const QString& message, CompletionAction action = {});
    /// The same for work that failed, in part or as a whole.
    void endRunWithWarning(const QString& message);
    /// Nothing was done: back to the options.
    void abandonRun();

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// A list lower, and what the screen still lacks then: the options scroll, and the picture is lower.
    void fitScreen(int beyondPx) override;
    void unfitScreen() override;

private:
    /// Puts the options into a scroll that is `leftPx` lower than they are, where that is more than nothing.
    void scrollOptions(int leftPx);
    void resetProgress(qsizetype total);
    /// Gives the focus back to `focused`, the widget that had it before the options moved, if it lies in them.
    bool keepFocusInOptions(QWidget* focused);
    void lowerShield();

    QHBoxLayout* body_;
    QWidget* optionsPane_;
    QHBoxLayout* optionsColumns_;
    /// Holds the options while they scroll.
    QScrollArea* optionsScroll_ = nullptr;
    /// How far the options had scrolled as they left the scroll, for the next one made at once.
    int scrolledPx_ = 0;
    QVBoxLayout* options_ = nullptr;
    PagePicture* picture_ = nullptr;
    Pager* pager_ = nullptr;
    PictureCaption* pictureCaption_ = nullptr;
    SKProgressIndicator* progress_;
    QLabel* progressPage_;
    qsizetype total_ = 0;
    QPointer<SkrimScannerHUD> shield_;
    std::function<void()> stop_;
};

} // namespace skrim
