#include "app/Scanner/BatchProcess/Cutting/SKEdgeCuttingViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Scanner/BatchProcess/BatchControls.h"
#include "app/Scanner/BatchProcess/Cutting/CutTutorial.h"
#include "app/Scanner/BatchProcess/SKBatchProcessWarningViewController.h"

#include <QBoxLayout>

namespace skrim {
namespace {

constexpr size_t kLeft = 0, kRight = 1;
constexpr size_t kTop = 0, kBottom = 1;

size_t sideOf(const SKImageModel& page)
{
    return page.isLeftHalf() ? kLeft : kRight;
}

Qt::Edge outerEdgeOf(const SKImageModel& page)
{
    return page.isLeftHalf() ? Qt::LeftEdge : Qt::RightEdge;
}

} // namespace

bool SKEdgeCuttingViewController::Group::isOn() const
{
    return check->isChecked();
}

bool SKEdgeCuttingViewController::Group::cutsAway() const
{
    return !treatment || treatment->current() == int(Treatment::Excision);
}

SKEdgeCuttingViewController::SKEdgeCuttingViewController(SheetContext context)
    : CutSheet(localized("切边"), localized("书籍裁叠边已完成！"), std::move(context),
               {CutPanel::Side::Left, CutPanel::Side::Right})
{
    findPairs();
    width_.fields = {makeBaselineField("W_L_TextField", localized("左页保留宽度"), std::nullopt),
                     makeBaselineField("W_R_TextField", localized("右页保留宽度"), std::nullopt)};
    centline_.fields = {makeBaselineField("C_L_TextField", localized("左页"), 0),
                        makeBaselineField("C_R_TextField", localized("右页"), 0)};
    centline_.treatment = makeTreatmentGroup("centlineTreatment");
    upDown_.fields = {makeBaselineField("U_T_TextField", localized("上边"), 0),
                      makeBaselineField("U_B_TextField", localized("下边"), 0)};
    upDown_.treatment = makeTreatmentGroup("upDownTreatment");
    for (const Group* group : {&width_, &centline_, &upDown_}) {
        for (PixelField* field : group->fields)
            field->takesLeadingZeros = true;
    }

    addGroup(width_, "widthCrop", localized("外侧边"));
    addGroup(centline_, "centlineCrop", localized("中缝"));
    addGroup(upDown_, "upDownCrop", localized("上下边"));
    limitFields();
    if (!doublePageImages_.isEmpty())
        showCutTutorial(this, keys::EdgeCuttingTutorial, localized("修齐书籍左右页的边缘"));
}

void SKEdgeCuttingViewController::findPairs()
{
    QSet<const SKImageModel*> unpaired;
    for (const ImageModelPtr& page : std::as_const(selectArray))
        unpaired << page.get();
    for (const ImageModelPtr& page : std::as_const(selectArray)) {
        const ImageModelPtr partner = page->partner();
        if (!page->isOfPair() || !unpaired.contains(partner.get()) || !unpaired.remove(page.get()))
            continue;
        doublePageImages_.append(page->isLeftHalf() ? ImageModels{page, partner} : ImageModels{partner, page});
        for (const ImageModelPtr& half : {page, partner})
            maxWidth_[sideOf(*half)] = std::max(maxWidth_[sideOf(*half)], half->pixelWidth);
    }
}

void SKEdgeCuttingViewController::addGroup(Group& group, const QString& objectName, const QString& title)
{
    auto* controls = new QWidget;
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins({});
    column->setSpacing(theme::kSpacing / 2);
    column->addWidget(makeCaptionedRow({group.fields[0], group.fields[1]}));
    if (group.treatment)
        column->addWidget(group.treatment);

    group.check = new SKCheckButton(objectName, title);
    group.check->toggleOnClick();
    group.check->setChecked(&group == &width_);
    controls->setEnabled(group.isOn());
    connect(group.check, &SKCheckButton::toggled, this, [this, controls, &group](bool isOn) {
        controls->setEnabled(isOn);
        groupToggled(group);
    });

    if (!optionsLayout()->isEmpty())
        optionsLayout()->addWidget(makeDivider());
    optionsLayout()->addWidget(group.check);
    optionsLayout()->addWidget(controls);
}

void SKEdgeCuttingViewController::limitFields()
{
    for (const size_t side : {kLeft, kRight}) {
        width_.fields[side]->accepts = [=, this](int kept) {
            return kept >= *centline_.fields[side]->value() + kMinSpacePx && kept <= maxWidth_[side];
        };
        centline_.fields[side]->accepts = [=, this](int cut) {
            return cut <= std::min(keptWidth(side), shownPages()[qsizetype(side)]->pixelWidth) - kMinSpacePx;
        };
    }
    for (const auto& [edge, opposite] : {std::pair{kTop, kBottom}, {kBottom, kTop}}) {
        upDown_.fields[edge]->accepts = [this, other = upDown_.fields[opposite]](int cut) {
            return cut <= smallestShownSize().height() - *other->value() - kMinSpacePx;
        };
    }
}

void SKEdgeCuttingViewController::groupToggled(Group& group)
{
    const bool isWidth = &group == &width_;
    for (const size_t side : {kLeft, kRight})
        group.fields[side]->setValue(isWidth && group.isOn() ? maxWidth_[side] : 0);
    for (const ImageModelPtr& page : shownPages()) {
        for (const Qt::Edge edge : kEdges) {
            if (!isWidth && &groupOf(*page, edge) == &group)
                page->edgeInsets = withInset(page->edgeInsets.toMargins(), edge, 0);
        }
    }
    showMargins();
}

void SKEdgeCuttingViewController::open()
{
    CutSheet::open();
    if (doublePageImages_.isEmpty()) {
        SKBatchProcessWarningViewController::present(
            this,
            {.message = localized("所选取目标中不存在曲面书籍文件，请重试！"), .confirm = [this](bool) { dismiss(); }});
    }
}

auto SKEdgeCuttingViewController::groupOf(const SKImageModel& page, Qt::Edge edge) const -> const Group&
{
    return !isSideEdge(edge) ? upDown_ : edge == outerEdgeOf(page) ? width_ : centline_;
}

PixelField* SKEdgeCuttingViewController::fieldOf(const SKImageModel& page, Qt::Edge edge) const
{
    return groupOf(page, edge).fields[isSideEdge(edge) ? sideOf(page) : edge == Qt::TopEdge ? kTop : kBottom];
}

int SKEdgeCuttingViewController::keptWidth(size_t side) const
{
    return width_.isOn() ? width_.fields[side]->value().value_or(maxWidth_[side]) : maxWidth_[side];
}

QList<ImageModels> SKEdgeCuttingViewController::steps() const
{
    return doublePageImages_;
}

/// Both pages are drawn at one scale, at which the widest page of the whole selection would fit.
QSize SKEdgeCuttingViewController::fittedSize(const ImageModels& pages) const
{
    return {std::max(maxWidth_[kLeft], maxWidth_[kRight]),
            std::max(pages.front()->pixelHeight, pages.back()->pixelHeight)};
}

QMargins SKEdgeCuttingViewController::baselineOf(const SKImageModel& page) const
{
    QMargins baseline;
    for (const Qt::Edge edge : kEdges) {
        const int insetPx = edge == outerEdgeOf(page) ? std::max(0, page.pixelWidth - keptWidth(sideOf(page)))
                                                      : *fieldOf(page, edge)->value();
        baseline = withInset(baseline, edge, insetPx);
    }
    return onlyEdges(baseline, movableEdges(page));
}

void SKEdgeCuttingViewController::setBaseline(const SKImageModel& page, Qt::Edge edge, int insetPx)
{
    fieldOf(page, edge)->setValue(edge == outerEdgeOf(page) ? page.pixelWidth - insetPx : insetPx);
}

Qt::Edges SKEdgeCuttingViewController::movableEdges(const SKImageModel& page) const
{
    Qt::Edges edges;
    for (const Qt::Edge edge : kEdges)
        edges.setFlag(edge, groupOf(page, edge).isOn());
    return edges;
}

PageCut SKEdgeCuttingViewController::treat(const SKImageModel& page, QMargins insets) const
{
    Qt::Edges cutAway;
    for (const Qt::Edge edge : kEdges)
        cutAway.setFlag(edge, groupOf(page, edge).cutsAway());
    const QMargins switchedOn = onlyEdges(insets, movableEdges(page));
    return {onlyEdges(switchedOn, cutAway), onlyEdges(switchedOn, ~cutAway)};
}

} // namespace skrim
