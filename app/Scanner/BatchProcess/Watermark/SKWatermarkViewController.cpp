#include "app/Scanner/BatchProcess/Watermark/SKWatermarkViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Scanner/BatchProcess/Watermark/SKCustomMarkViewController.h"
#include "app/Scanner/BatchProcess/Watermark/SKWatermarkCollectionViewItem.h"

#include <QGridLayout>

namespace skrim {
namespace {

using namespace theme;

constexpr int kColumnCount = 3;
constexpr const char* kPresets[] = {"机密", "草稿", "副本", "样本", "严禁复制"};

struct Position {
    const char* objectName;
    const char* title;
    Icon icon;
    Qt::Alignment alignment;
};

constexpr Position kPositions[] = {
    {"topLeft", "左上", Icon::NorthWest, Qt::AlignTop | Qt::AlignLeft},
    {"top", "上方居中", Icon::North, Qt::AlignTop | Qt::AlignHCenter},
    {"topRight", "右上", Icon::Arrow, Qt::AlignTop | Qt::AlignRight},
    {"left", "左侧居中", Icon::West, Qt::AlignVCenter | Qt::AlignLeft},
    {"centre", "正中", Icon::Record, Qt::AlignCenter},
    {"right", "右侧居中", Icon::East, Qt::AlignVCenter | Qt::AlignRight},
    {"bottomLeft", "左下", Icon::SouthWest, Qt::AlignBottom | Qt::AlignLeft},
    {"bottom", "下方居中", Icon::South, Qt::AlignBottom | Qt::AlignHCenter},
    {"bottomRight", "右下", Icon::SouthEast, Qt::AlignBottom | Qt::AlignRight},
};

template <class Cell>
QWidget* makeGrid(const QList<Cell*>& cells, int spacing)
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    for (int i = 0; i < cells.size(); ++i)
        layout->addWidget(cells[i], i / kColumnCount, i % kColumnCount, Qt::AlignTop); // A title may take two lines.
    // Every column takes the widest tile, so that a tile widened by a long word leaves the others as wide.
    int widest = 0;
    for (const Cell* cell : cells)
        widest = std::max(widest, cell->minimumWidth());
    for (int column = 0; column < kColumnCount; ++column)
        layout->setColumnMinimumWidth(column, widest);
    return grid;
}

} // namespace

SKWatermarkViewController::SKWatermarkViewController(SheetContext context)
    : OperationSheet(localized("水印"), localized("批量添加水印已完成"), std::move(context))
{
    const QString commonFont = objectForBehaviorKey(keys::CommonFont).toString();
    const QString family = commonFont.isEmpty() ? font().family() : commonFont;
    for (const char* preset : kPresets)
        waterMarkModels_.append({localized(preset), family});
    waterMarkModels_.append({{}, family});

    addPreview();
    addOption(localized("水印文字"), makePresets());
    auto* placing = new QGridLayout;
    placing->setHorizontalSpacing(kMargin);
    placing->setColumnStretch(0, 1);
    placing->addWidget(makeLabel(localized("文字方向"), TextStyle::Section), 0, 0);
    placing->addWidget(makeEditions(), 1, 0, Qt::AlignTop);
    placing->addWidget(makeLabel(localized("位置"), TextStyle::Section), 0, 1);
    placing->addWidget(makePositions(), 1, 1);
    optionsLayout()->addSpacing(kSpacing);
    optionsLayout()->addLayout(placing);
}

QWidget* SKWatermarkViewController::makePresets()
{
    // The last asks for a text at once, so the arrow keys only move the focus, and Space or Return chooses.
    auto* arrowKeys = new RadioArrowKeys(this);
    arrowKeys->setColumns(kColumnCount);
    arrowKeys->setChoosesOnArrow(false);
    for (qsizetype i = 0; i < waterMarkModels_.size(); ++i) {
        const bool isCustom = i == waterMarkModels_.size() - 1;
        auto* item = new SKWatermarkCollectionViewItem(isCustom ? "customMark" : QString("preset%1").arg(i));
        item->setTtitleAndIconName(isCustom ? localized("自定义…") : waterMarkModels_[i].contents);
        item->setIsSelected(i == selectItem_);
        connect(item, &PictureChoice::clicked, this, [=, this] { isCustom ? editCustomMark() : choose(i); });
        arrowKeys->add(item);
        items_ << item;
    }
    return makeGrid(items_, kSpacing);
}

QWidget* SKWatermarkViewController::makeEditions()
{
    auto* editions = new SKRadioGroup("edition");
    editions->add(int(WatermarkEdition::Diagonal), localized("斜向"));
    editions->add(int(WatermarkEdition::Level), localized("平放"));
    editions->setCurrent(int(edition_));
    connect(editions, &SKRadioGroup::chosen, this, [this](int id) {
        edition_ = WatermarkEdition(id);
        showImage();
    });
    return editions;
}

QWidget* SKWatermarkViewController::makePositions()
{
    QList<SKButton*> buttons;
    auto* arrowKeys = new RadioArrowKeys(this);
    arrowKeys->setColumns(kColumnCount);
    for (const Position& position : kPositions) {
        buttons << new SKButton(SKButton::Style::IconOnly, position.objectName, localized(position.title),
                                position.icon);
        buttons.back()->setChecked(position.alignment == alignment_);
        arrowKeys->add(buttons.back());
    }
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        connect(buttons[i], &SKButton::clicked, this, [=, this] {
            alignment_ = kPositions[i].alignment;
            for (SKButton* button : buttons)
                button->setChecked(button == buttons[i]);
            showImage();
        });
    }
    // The grid is a map of the page, which a right-to-left language does not mirror.
    QWidget* grid = makeGrid(buttons, kSpacing / 2);
    grid->setLayoutDirection(Qt::LeftToRight);
    return grid;
}

void SKWatermarkViewController::choose(qsizetype item)
{
    selectItem_ = item;
    for (qsizetype i = 0; i < items_.size(); ++i)
        items_[i]->setIsSelected(i == item);
    showImage();
}

void SKWatermarkViewController::editCustomMark()
{
    const qsizetype custom = items_.size() - 1;
    const auto take = [=, this](const Watermark& mark) {
        waterMarkModels_[custom] = mark;
        items_[custom]->setTtitleAndIconName(mark.contents);
        items_[custom]->setTitle(localized("自定义…"));
        choose(custom);
    };
    (new SKCustomMarkViewController(this, placed(custom), take))->open();
}

Watermark SKWatermarkViewController::placed(qsizetype item) const
{
    Watermark mark = waterMarkModels_[item];
    mark.edition = edition_;
    mark.alignment = alignment_;
    return mark;
}

PageOperation SKWatermarkViewController::operation() const
{
    return addWatermark(placed(selectItem_));
}

} // namespace skrim
