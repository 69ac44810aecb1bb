#include "app/Scanner/Editor/Correction/SKAssistantPanelView.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Editor/Correction/SKAssistIconView.h"
#include "app/Scanner/Editor/SKBasePanelView.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

namespace skrim {
namespace {

using namespace theme;
using Target = LaserEditing::Target;
using PointMode = LaserEditing::PointMode;

constexpr int kLinesPerPage = LaserEditing::kLineCount / 2;
constexpr const char* kPageTitles[] = {"左页", "右页"};
constexpr const char* kLineTitles[kLinesPerPage] = {"上激光线", "中激光线", "下激光线"};

/// The outer edges and the centre line, numbered from 1.
bool isStraightEdge(int line)
{
    return line == 3 || line == 4 || line == 7;
}

/// A radio button with a small picture of its laser line, which dips into the gutter, in place of a text.
class LaserLineRadio : public SKRadioButton {
public:
    LaserLineRadio(int line, bool isLeftPage)
        : SKRadioButton("laserLine" + QString::number(line), {}), isLeftPage_(isLeftPage)
    {
        setHighlightsRow(true);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        SKRadioButton::paintEvent(event);
        constexpr QMarginsF kAroundPicture(36, 12, 12, 11);
        const QRectF box = QRectF(rect()) - kAroundPicture;
        const auto at = [&](qreal fromOuterEdge, qreal fromTop) {
            return QPointF(box.left() + box.width() * (isLeftPage_ ? fromOuterEdge : 1 - fromOuterEdge),
                           box.top() + box.height() * fromTop);
        };
        QPainterPath curve(at(0, 0.6));
        curve.cubicTo(at(0.4, 0.3), at(0.8, -0.6), at(1, 1));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(curve, QPen(isChecked() ? kAccent : kFrame, 2, Qt::SolidLine, Qt::RoundCap));
    }

private:
    bool isLeftPage_;
};

} // namespace

SKAssistantPanelView::SKAssistantPanelView(bool byEdges, QWidget* parent)
    : QWidget(parent), middleLineLabel_(makePanelHint(localized("将红线调整至【左右曲面】的中缝")))
{
    if (byEdges) {
        laserGroup_ = makeLaserGroup(true);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->addWidget(laserGroup_);
        column->addWidget(middleLineLabel_);
        editing_.target = Target::EdgeCurves;
        showChoice();
        return;
    }
    auto* targets = new SKRadioGroup("assistLine");
    targets->add(int(Target::CentreLine), localized("调整中缝线"));
    targets->add(int(Target::LaserLines), localized("调整激光线"));
    connect(targets, &SKRadioGroup::chosen, this, [this](int target) { choose({.target = Target(target)}); });
    laserGroup_ = makeLaserGroup(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(kSpacing * 3 / 2);
    column->addWidget(targets);
    column->addWidget(middleLineLabel_);
    column->addWidget(laserGroup_);
    showChoice();
}

QWidget* SKAssistantPanelView::makeLaserGroup(bool byEdges)
{
    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins({});
    column->setSpacing(kSpacing / 2);
    if (!byEdges)
        column->addWidget(makePanelHint(localized("请选择一条激光线：")));
    // Each picker is a small map of the spread in the picture, which does not mirror in a right-to-left language:
    // the left page's lines stay on the left.
    if (byEdges) {
        edgePicker_ = new SKAssistIconView;
        connect(edgePicker_, &SKAssistIconView::clickIndex, this, [this](int edge) {
            choose({Target::EdgeCurves, edge + 1});
        });
        column->addWidget(edgePicker_, 0, Qt::AlignHCenter);
    } else {
        auto* picker = new QWidget;
        picker->setLayoutDirection(Qt::LeftToRight);
        picker->setLayout(makeLinePicker());
        picker->layout()->setContentsMargins({});
        column->addWidget(picker);
    }

    const Target target = byEdges ? Target::EdgeCurves : Target::LaserLines;
    const auto addMode = [&](PointMode mode, const char* name, const QString& title, Icon icon, const QString& hint) {
        auto* button = new SKButton(SKButton::Style::Row, name, title, icon);
        connect(button, &SKButton::clicked, this, [this, mode, target] { choose({target, editing_.line, mode}); });
        column->addSpacing(kSpacing / 2);
        column->addWidget(button);
        QLabel* label = makePanelHint(hint);
        column->addWidget(label);
        return std::pair(button, label);
    };
    std::tie(pointMoveButton_, pointMoveHint_) =
        addMode(PointMode::Move, "pointMoveButton", localized("移动点"), Icon::Move,
                byEdges ? localized("移动黄线上的点，让黄线尽量贴合真实边缘")
                        : localized("移动黄线上的点，让黄线尽量贴合真实激光线"));
    std::tie(redrawPointButton_, redrawHint_) =
        addMode(PointMode::Redraw, "redrawPointButton", localized("重新绘制"), Icon::Pen,
                byEdges ? localized("沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）")
                        : localized("沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）"));
    return group;
}

QLayout* SKAssistantPanelView::makeLinePicker()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(kSpacing / 2);
    // Down goes through the left page's lines and on to the right page's, in the order of their numbers.
    auto* arrowKeys = new RadioArrowKeys(this);
    for (int page = 0; page < 2; ++page) {
        QLabel* heading = makeLabel(localized(kPageTitles[page]), TextStyle::Section);
        heading->setContentsMargins(fromLineStart(kSpacing, kSpacing / 2, 0, kSpacing / 2));
        // In a language with long page names the two headings wrap rather than run out of the panel.
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(heading, 0, page);
        grid->setColumnStretch(page, 1);
        for (int row = 0; row < kLinesPerPage; ++row) {
            const int line = page * kLinesPerPage + row + 1;
            auto* radio = new LaserLineRadio(line, page == 0);
            radio->setAccessibleName(heading->text() + " · " + localized(kLineTitles[row]));
            radio->setToolTip(radio->accessibleName());
            connect(radio, &SKRadioButton::clicked, this, [this, line] { choose({Target::LaserLines, line}); });
            grid->addWidget(radio, row + 1, page);
            arrowKeys->add(radio);
            lineRadios_ << radio;
        }
    }
    return grid;
}

void SKAssistantPanelView::choose(const LaserEditing& editing)
{
    editing_ = editing;
    showChoice();
    emit editingChosen(editing_);
}

void SKAssistantPanelView::showChoice()
{
    middleLineLabel_->setVisible(editing_.target == Target::CentreLine);
    laserGroup_->setVisible(editing_.target == Target::LaserLines);
    for (qsizetype index = 0; index < lineRadios_.size(); ++index)
        lineRadios_[index]->setChecked(index + 1 == editing_.line);
    const bool hasLine = editing_.line != LaserEditing::kNoLine;
    if (editing_.target == Target::EdgeCurves) {
        edgePicker_->setIndex(editing_.line - 1);
        // The ways of editing are offered once an edge is chosen; straight edges are only moved.
        const bool mayRedraw = hasLine && !isStraightEdge(editing_.line);
        for (QWidget* control : {static_cast<QWidget*>(pointMoveButton_), static_cast<QWidget*>(pointMoveHint_)})
            control->setVisible(hasLine);
        for (QWidget* control : {static_cast<QWidget*>(redrawPointButton_), static_cast<QWidget*>(redrawHint_)})
            control->setVisible(mayRedraw);
        laserGroup_->setVisible(true);
    }

    pointMoveButton_->setEnabled(hasLine);
    redrawPointButton_->setEnabled(hasLine);
    pointMoveButton_->setChecked(hasLine && editing_.pointMode == PointMode::Move);
    redrawPointButton_->setChecked(hasLine && editing_.pointMode == PointMode::Redraw);
}

} // namespace skrim
