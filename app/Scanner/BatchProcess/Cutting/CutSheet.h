#pragma once

#include "app/Scanner/BatchProcess/BatchSheet.h"
#include "app/Scanner/BatchProcess/Cutting/CutPanel.h"
#include "app/Scanner/BatchProcess/Operations/PageCut.h"

namespace skrim {

class NoticeView;
class PixelField;
class SKRadioGroup;

/// What cropping and edge cutting share: the rulers, the limits, the question about pages that are too small, and the
/// run. A subclass keeps the baseline in its fields and says what it means for a page. A page whose box was dragged
/// (`isMoveMarking`) follows its own `edgeInsets` instead, for as long as the sheet is open.
class CutSheet : public BatchSheet {
    Q_OBJECT

protected:
    /// The number is stored in the settings.
    enum class Treatment { LeaveBlank = 0, Excision = 1 };

    CutSheet(const QString& title, QString completionText, SheetContext context, const QList<CutPanel::Side>& sides);

    /// The pages that are shown together and skipped together, one for each panel.
    virtual QList<ImageModels> steps() const = 0;
    /// The size that is to fill a panel while these pages are shown.
    virtual QSize fittedSize(const ImageModels& pages) const = 0;
    /// As the fields say, even where that leaves nothing of the page.
    virtual QMargins baselineOf(const SKImageModel& page) const = 0;
    /// Writes the field of an edge that was dragged, and is within the page's limits.
    virtual void setBaseline(const SKImageModel& page, Qt::Edge edge, int insetPx) = 0;
    virtual Qt::Edges movableEdges(const SKImageModel& page) const = 0;
    /// Which of these insets are cut, and which painted.
    virtual PageCut treat(const SKImageModel& page, QMargins insets) const = 0;
    /// Whether a number that was typed calls for the note that the baseline is that of all pages.
    virtual bool isNoticeDue(PixelField*, int) const { return true; }

    PixelField* makeBaselineField(const QString& objectName, const QString& name, std::optional<int> value);
    SKRadioGroup* makeTreatmentGroup(const QString& objectName);
    const QList<CutPanel*>& panels() const { return panels_; }
    const ImageModels& shownPages() const { return shownPages_; }
    /// The smallest width and the smallest height among them.
    QSize smallestShownSize() const;
    void showMargins();

    void showImage() override;
    qsizetype previewCount() const override { return steps().size(); }
    /// What the screen still lacks once the options scroll: the panels are lower.
    void fitScreen(int beyondPx) override;
    /// The panels are narrower, sharing what the screen lacks.
    void fitScreenWidth(int beyondPx) override;
    void unfitScreen() override;
    void confirmAction() override;

private:
    void setPanelsLeastHeight(int px);
    PageCut cutOf(const SKImageModel& page) const;
    bool isTooSmall(const ImageModelPtr& page) const;
    void dragBaseline(qsizetype panel, Qt::Edge edge, int wantedPx);
    void noteThatTheBaselineIsShared();
    /// Skip on the question about pages left empty: cuts those that pass, where there are any.
    void skipTooSmall(const QList<ImageModels>& passing);
    void processImagesWithImages(const QList<ImageModels>& chosen);
    void forgetBoxes();

    QList<CutPanel*> panels_;
    ImageModels shownPages_;
    NoticeView* baselineNotice_; ///< Shown from the first change of the baseline for as long as the sheet is open.
};

} // namespace skrim
