#include "app/Scanner/BatchProcess/Cutting/CutSheet.h"

#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Scanner/BatchProcess/BatchControls.h"
#include "app/Scanner/BatchProcess/SKBatchProcessWarningViewController.h"
#include "app/Scanner/PageSheet/Pager.h"

#include <QBoxLayout>
#include <QGuiApplication>

namespace skrim {

CutSheet::CutSheet(const QString& title, QString completionText, SheetContext context,
                   const QList<CutPanel::Side>& sides)
    : BatchSheet(title, std::move(completionText), std::move(context)),
      baselineNotice_(new NoticeView("baselineNotice"))
{
    auto* view = new QWidget;
    // The two pages stand as they lie in the book, which a right-to-left language does not mirror; what each page's
    // panel says follows the language.
    view->setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(view);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing);
    for (qsizetype i = 0; i < sides.size(); ++i) {
        auto* panel = new CutPanel(sides[i]);
        panel->setLayoutDirection(QGuiApplication::layoutDirection());
        connect(panel, &CutPanel::cursorDragged, this, [=, this](Qt::Edge edge, int px) { dragBaseline(i, edge, px); });
        connect(panel, &CutPanel::cursorReleased, this, &CutSheet::noteThatTheBaselineIsShared);
        connect(panel, &CutPanel::boxDragged, this, [=, this](QMargins insets) {
            shownPages_[i]->edgeInsets = insets;
            shownPages_[i]->isMoveMarking = true;
            showMargins();
        });
        row->addWidget(panel, 1);
        panels_ << panel;
    }
    addPreview(view);
    footerLayout()->addWidget(baselineNotice_, 1);
    connect(this, &SKSheet::finished, this, &CutSheet::forgetBoxes);
}

PixelField* CutSheet::makeBaselineField(const QString& objectName, const QString& name, std::optional<int> value)
{
    auto* field = new PixelField(objectName, name, value);
    connect(field, &PixelField::entered, this, [this, field](int number) {
        showMargins();
        if (isNoticeDue(field, number))
            noteThatTheBaselineIsShared();
    });
    return field;
}

SKRadioGroup* CutSheet::makeTreatmentGroup(const QString& objectName)
{
    auto* group = new SKRadioGroup(objectName, Qt::Horizontal);
    group->add(int(Treatment::LeaveBlank), localized("留白"));
    group->add(int(Treatment::Excision), localized("切除"));
    group->setCurrent(int(Treatment::LeaveBlank));
    connect(group, &SKRadioGroup::chosen, this, &CutSheet::showMargins);
    return group;
}

void CutSheet::fitScreen(int beyondPx)
{
    BatchSheet::fitScreen(beyondPx);
    // The panels kept their own least height, and the buttons lay 109 points below the edge of a screen that left
    // 442 points.
    forgetLaidOutSizes();
    if (const int stillPx = heightBeyondScreen(); stillPx > 0)
        setPanelsLeastHeight(std::max(CutPanel::kShortestPx - stillPx, int(CutPanel::kShortestOnShortScreenPx)));
}

void CutSheet::fitScreenWidth(int beyondPx)
{
    BatchSheet::fitScreenWidth(beyondPx);
    const qsizetype count = panels_.size();
    for (CutPanel* panel : panels_)
        panel->giveUpWidth(int((beyondPx + count - 1) / count));
    panels_.front()->parentWidget()->updateGeometry();
}

void CutSheet::unfitScreen()
{
    for (CutPanel* panel : panels_)
        panel->giveUpWidth(0);
    setPanelsLeastHeight(CutPanel::kShortestPx);
    BatchSheet::unfitScreen();
}

void CutSheet::setPanelsLeastHeight(int px)
{
    for (CutPanel* panel : panels_)
        panel->setMinimumHeight(px);
    // Their row's own size, which its place in the sheet holds on to until it is told.
    panels_.front()->parentWidget()->updateGeometry();
}

void CutSheet::showImage()
{
    shownPages_ = steps().value(pager()->index());
    for (qsizetype i = 0; i < shownPages_.size(); ++i) {
        const SKImageModel& page = *shownPages_[i];
        panels_[i]->showPage(page.filePath, page.imageName(), pixelSizeOf(page), fittedSize(shownPages_));
    }
    setCountedTotal(previewCount());
    showMargins();
}

void CutSheet::showMargins()
{
    for (qsizetype i = 0; i < shownPages_.size(); ++i) {
        const SKImageModel& page = *shownPages_[i];
        const QSize size = pixelSizeOf(page);
        const QMargins baseline = clampedBaseline(size, baselineOf(page));
        panels_[i]->showMargins(baseline, page.isMoveMarking ? page.edgeInsets.toMargins() : baseline,
                                movableEdges(page));
        panels_[i]->setSizes(sizeText(size), sizeText(size.shrunkBy(cutOf(page).cut).expandedTo({0, 0})));
    }
    const bool hasOwnBox = std::ranges::any_of(shownPages_, [](const auto& page) { return page->isMoveMarking; });
    setPictureCaption(hasOwnBox ? localized("已单独调整") : QString());
}

QSize CutSheet::smallestShownSize() const
{
    QSize smallest(INT_MAX, INT_MAX);
    for (const ImageModelPtr& page : shownPages_)
        smallest = smallest.boundedTo(pixelSizeOf(*page));
    return smallest;
}

void CutSheet::dragBaseline(qsizetype panel, Qt::Edge edge, int wantedPx)
{
    const SKImageModel& page = *shownPages_[panel];
    // The pages of a pair share their top and bottom.
    const QSize room(page.pixelWidth, smallestShownSize().height());
    setBaseline(page, edge, limitedInset(room, clampedBaseline(room, baselineOf(page)), edge, wantedPx));
    showMargins();
}

/// Beside the buttons, where it takes neither the keys nor a click from the field or the cursor in use.
void CutSheet::noteThatTheBaselineIsShared()
{
    if (!baselineNotice_->isHidden())
        return;
    baselineNotice_->showNotice(NoticeView::Kind::Note,
                                localized("基准线的调整会对所有页面生效（单独调整的页面除外）。"));
}

PageCut CutSheet::cutOf(const SKImageModel& page) const
{
    return treat(page, page.isMoveMarking ? page.edgeInsets.toMargins() : baselineOf(page));
}

bool CutSheet::isTooSmall(const ImageModelPtr& page) const
{
    const QSize size = pixelSizeOf(*page);
    return !page->isMoveMarking && !size.isEmpty() && cutOf(*page).leavesNothingOf(size);
}

void CutSheet::confirmAction()
{
    setFocus(); // Commits the field that is being edited.
    const QList<ImageModels> all = steps();
    QList<ImageModels> passing;
    qsizetype tooSmallCount = 0;
    for (const ImageModels& pages : all) {
        const qsizetype count = std::ranges::count_if(pages, [this](const auto& page) { return isTooSmall(page); });
        tooSmallCount += count;
        if (count == 0)
            passing << pages;
    }
    if (tooSmallCount == 0)
        return processImagesWithImages(all);

    const QString question = localizedCount("%n 张图片小于切割尺寸，图片将被清空，\n是否执行这个操作？", tooSmallCount);
    SKBatchProcessWarningViewController::present(this,
                                                 {.message = question,
                                                  .warningType = WarningType::Question,
                                                  .confirm = [=, this](bool) { processImagesWithImages(all); }},
                                                 [=, this] { skipTooSmall(passing); });
}

void CutSheet::skipTooSmall(const QList<ImageModels>& passing)
{
    if (!passing.isEmpty())
        return processImagesWithImages(passing);
    // Nothing was run, so the margins stay to be set again: the sheet had said that the pages were cut.
    SKWarningViewController::present(this, {.message = localized("所有页面都已跳过，没有页面被更改。")});
}

void CutSheet::processImagesWithImages(const QList<ImageModels>& chosen)
{
    QList<PageChange> changes;
    for (const ImageModels& pages : chosen) {
        for (const ImageModelPtr& page : pages) {
            const PageCut cut = cutOf(*page);
            // A page without a size cannot be read, which the run is to report.
            const bool staysAsItIs = cut.isNull() && !pixelSizeOf(*page).isEmpty();
            changes.append({page, staysAsItIs ? PageOperation() : cutPage(cut)});
        }
    }
    const BatchListener listener = beginBatch(chosen.size(), panels_.size());
    if (panels_.size() > 1)
        setCountedTotal(previewCount());
    changeImageModels(changes, listener);
}

void CutSheet::forgetBoxes()
{
    for (const ImageModelPtr& page : std::as_const(selectArray)) {
        page->edgeInsets = {};
        page->isMoveMarking = false;
    }
}

} // namespace skrim
