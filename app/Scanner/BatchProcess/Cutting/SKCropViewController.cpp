#include "app/Scanner/BatchProcess/Cutting/SKCropViewController.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Scanner/BatchProcess/BatchControls.h"
#include "app/Scanner/BatchProcess/Cutting/CutTutorial.h"
#include "app/Scanner/PageSheet/Pager.h"

#include <QGridLayout>
#include <QGuiApplication>

namespace skrim {
namespace {

struct FieldPlace {
    Qt::Edge edge;
    const char* objectName;
    const char* name;
    int row, column;
};

constexpr FieldPlace kFields[] = {
    {Qt::TopEdge, "topTextField", "上边", 0, 1},
    {Qt::LeftEdge, "leftTextField", "左边", 1, 0},
    {Qt::RightEdge, "rightTextField", "右边", 1, 2},
    {Qt::BottomEdge, "bottomTextField", "下边", 2, 1},
};

} // namespace

SKCropViewController::SKCropViewController(SheetContext context)
    : CutSheet(localized("裁剪"), localized("专业裁剪已完成！"), std::move(context), {CutPanel::Side::Alone}),
      inputCenter_(new IconView(Icon::Crop, theme::kIconSize, theme::kFrame)),
      treatment_(makeTreatmentGroup("treatment")), range_(new SKRadioGroup("range", Qt::Horizontal))
{
    for (const ImageModelPtr& page : std::as_const(selectArray)) {
        maxSize_ = maxSize_.expandedTo(pixelSizeOf(*page));
        if (!page->isOfPair())
            singlepageImages_ << page;
    }

    auto* reading = new SKRadioGroup("reading");
    reading->add(int(Reading::CropXpx), localized("从每一边裁去"));
    reading->add(int(Reading::KeepXpx), localized("从中心向外保留"));
    reading->setCurrent(int(reading_));
    connect(reading, &SKRadioGroup::chosen, this, [this](int id) { setReading(Reading(id)); });

    if (objectForBehaviorKey(keys::CropType).toInt() != 0)
        treatment_->setCurrent(int(Treatment::Excision));
    connect(treatment_, &SKRadioGroup::chosen, this, [](int id) { setObject(id, keys::CropType); });

    range_->add(int(Range::All), localized("所有页面"));
    range_->add(int(Range::OnlySingle), localized("仅单页"))->setEnabled(!singlepageImages_.isEmpty());
    range_->setCurrent(int(Range::All));
    connect(range_, &SKRadioGroup::chosen, this, [this] {
        pager()->turnTo(0);
        pager()->setCount(previewCount());
        showImage();
    });

    addOption(localized("边距"), reading);
    optionsLayout()->addWidget(makeFields());
    addOption(localized("框外部分"), treatment_);
    addOption(localized("应用于"), range_);
    showCutTutorial(this, keys::CropTutorial, localized("一次裁剪多个页面"));
}

QWidget* SKCropViewController::makeFields()
{
    auto* cross = new QWidget;
    auto* grid = new QGridLayout(cross);
    grid->setContentsMargins({});
    grid->setSpacing(theme::kSpacing / 2);
    for (const FieldPlace& place : kFields) {
        PixelField* field = makeBaselineField(place.objectName, localized(place.name), 0);
        field->setToolTip(field->accessibleName());
        field->accepts = [this, edge = place.edge](int number) { return accepts(edge, number); };
        // The cross stands for the page, whose left is its left in every language: a grid in a right-to-left sheet
        // would show its first column at the right.
        const int column = QGuiApplication::isRightToLeft() ? 2 - place.column : place.column;
        grid->addWidget(field, place.row, column);
        grid->setColumnStretch(column, 1);
        fields_.insert(place.edge, field);
    }
    grid->addWidget(inputCenter_, 1, 1, Qt::AlignCenter);
    return cross;
}

void SKCropViewController::setReading(Reading reading)
{
    reading_ = reading;
    const bool keeps = reading == Reading::KeepXpx;
    for (PixelField* field : std::as_const(fields_))
        field->setValue(keeps ? std::nullopt : std::optional(0));
    inputCenter_->setGlyph(keeps ? Icon::Centre : Icon::Crop, keeps ? theme::kAccent : theme::kFrame);
    panels().front()->setCentreMarked(keeps);
    showMargins();
}

bool SKCropViewController::accepts(Qt::Edge edge, int number) const
{
    const int extent = extentAcross(smallestShownSize(), edge);
    const int opposite = fields_[oppositeOf(edge)]->value().value_or(extent / 2);
    if (reading_ == Reading::CropXpx)
        return number <= extent - opposite - kMinSpacePx;
    return number + opposite >= kMinSpacePx && !exceedsEveryHalf(edge, number);
}

/// More is to be kept than even the largest page has on that side.
bool SKCropViewController::exceedsEveryHalf(Qt::Edge edge, int number) const
{
    return reading_ == Reading::KeepXpx && 2 * number > extentAcross(maxSize_, edge);
}

bool SKCropViewController::isNoticeDue(PixelField* field, int number) const
{
    return !exceedsEveryHalf(fields_.key(field), number);
}

QList<ImageModels> SKCropViewController::steps() const
{
    QList<ImageModels> steps;
    for (const ImageModelPtr& page : range_->current() == int(Range::All) ? selectArray : singlepageImages_)
        steps.append(ImageModels{page});
    return steps;
}

QSize SKCropViewController::fittedSize(const ImageModels& pages) const
{
    return pixelSizeOf(*pages.front());
}

QMargins SKCropViewController::baselineOf(const SKImageModel& page) const
{
    QMargins baseline;
    for (const Qt::Edge edge : kEdges) {
        const int half = extentAcross(pixelSizeOf(page), edge) / 2;
        const int value = fields_[edge]->value().value_or(half);
        baseline = withInset(baseline, edge, reading_ == Reading::CropXpx ? value : std::max(0, half - value));
    }
    return baseline;
}

void SKCropViewController::setBaseline(const SKImageModel& page, Qt::Edge edge, int insetPx)
{
    PixelField* field = fields_[edge];
    if (reading_ == Reading::CropXpx)
        field->setValue(insetPx);
    else if (field->value() || insetPx > 0)
        field->setValue(std::max(0, extentAcross(pixelSizeOf(page), edge) / 2 - insetPx));
}

Qt::Edges SKCropViewController::movableEdges(const SKImageModel&) const
{
    return kAllEdges;
}

PageCut SKCropViewController::treat(const SKImageModel&, QMargins insets) const
{
    return treatment_->current() == int(Treatment::Excision) ? PageCut{.cut = insets} : PageCut{.blank = insets};
}

} // namespace skrim
