#include "app/Scanner/BatchProcess/Watermark/SKCustomMarkViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/BatchProcess/BatchControls.h"
#include "app/Scanner/PageSheet/PagePicture.h"

#include <QBoxLayout>

#include <cmath>

namespace skrim {
namespace {

using namespace theme;

constexpr int kOptionsWidthPx = 280;
constexpr QSize kPictureSize(320, 380);
constexpr QSize kPaperShape(210, 297);
constexpr int kMostCharacters = 80;
constexpr int kSmallestPercent = 2, kLargestPercent = 30;
constexpr int kFaintestPercent = 5, kOpaquePercent = 100;

constexpr std::pair<QRgb, const char*> kColors[] = {
    {0x808080, "灰色"}, {0x000000, "黑色"}, {0xD92D20, "红色"}, {0xF07C00, "橙色"},
    {0x1E8E4E, "绿色"}, {0x1F5FD0, "蓝色"}, {0xFFFFFF, "白色"},
};

} // namespace

SKCustomMarkViewController::SKCustomMarkViewController(QWidget* parent, Watermark mark,
                                                       std::function<void(const Watermark&)> confirm)
    : SKSheet(localized("自定义水印"), parent), mark_(std::move(mark)), picture_(new PagePicture)
{
    const std::pair<const char*, QWidget*> controls[] = {{"水印文字", makeTextField()},
                                                         {"字体", makeFontList()},
                                                         {"文字大小", makeSizeSlider()},
                                                         {"文字颜色", makeSwatches()},
                                                         {"不透明度", makeOpacitySlider()}};
    auto* options = new QVBoxLayout;
    options->setSpacing(kSpacing);
    for (const auto& [heading, control] : controls) {
        control->setFixedWidth(kOptionsWidthPx);
        options->addWidget(makeLabel(localized(heading), TextStyle::Section));
        options->addWidget(control);
        options->addSpacing(kSpacing);
    }
    options->addStretch();

    picture_->setFixedSize(kPictureSize);
    auto* body = new QHBoxLayout;
    body->setSpacing(kMargin);
    body->addWidget(picture_, 0, Qt::AlignTop);
    body->addLayout(options);
    contentLayout()->addLayout(body);

    controls[0].second->setFocus();
    connect(this, &SKSheet::accepted, this, [this, confirm = std::move(confirm)] { confirm(mark_); });
    showMark();
}

QWidget* SKCustomMarkViewController::makeTextField()
{
    auto* field = new SKTextField("markText", localized("水印文字"));
    field->setMaxLength(kMostCharacters);
    field->setText(mark_.contents);
    connect(field, &SKTextField::textEdited, this, [this](const QString& text) {
        mark_.contents = text.trimmed();
        showMark();
    });
    return field;
}

QWidget* SKCustomMarkViewController::makeFontList()
{
    auto* list = new SKPopUpButton("markFont", localized("字体"));
    const SKApplication& app = SKApplication::sharedApplication();
    list->addItems(app.systemFont);
    const QString shownName = app.systemFontDic.key(mark_.fontFamily, mark_.fontFamily);
    if (list->findText(shownName) < 0)
        list->insertItem(0, shownName);
    list->setCurrentText(shownName);
    connect(list, &SKPopUpButton::textActivated, this, [this](const QString& name) {
        mark_.fontFamily = SKApplication::sharedApplication().systemFontDic.value(name, name);
        showMark();
    });
    return list;
}

QWidget* SKCustomMarkViewController::makeSizeSlider()
{
    auto* slider = new SKVideoSlider("markSize", localized("文字大小"), kSmallestPercent, kLargestPercent);
    slider->setValue(mark_.sizePercent);
    connect(slider, &SKVideoSlider::mouseClick, this, [this](double percent) {
        mark_.sizePercent = int(std::lround(percent));
        showMark();
    });
    return makePercentRow(slider);
}

QWidget* SKCustomMarkViewController::makeSwatches()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    for (const auto& [rgb, name] : kColors) {
        auto* swatch = new SKColorWellButton("markColor" + QColor(rgb).name().mid(1), localized(name), QColor(rgb));
        connect(swatch, &SKButton::clicked, this, [this, swatch] {
            mark_.color = withAlpha(swatch->wellColor(), mark_.color.alphaF());
            showMark();
        });
        layout->addWidget(swatch);
        swatches_ << swatch;
    }
    return row;
}

QWidget* SKCustomMarkViewController::makeOpacitySlider()
{
    auto* slider = new SKVideoSlider("markOpacity", localized("不透明度"), kFaintestPercent, kOpaquePercent);
    slider->setValue(qRound(mark_.color.alphaF() * kOpaquePercent));
    connect(slider, &SKVideoSlider::mouseClick, this, [this](double percent) {
        mark_.color.setAlphaF(float(std::lround(percent)) / kOpaquePercent);
        showMark();
    });
    return makePercentRow(slider);
}

void SKCustomMarkViewController::showMark()
{
    confirmButton()->setEnabled(!mark_.contents.isEmpty());
    for (SKButton* swatch : std::as_const(swatches_))
        swatch->setChecked(swatch->wellColor().rgb() == mark_.color.rgb());
    picture_->render([mark = mark_](QSize fitting) {
        QImage page(kPaperShape.scaled(fitting, Qt::KeepAspectRatio), QImage::Format_RGB32);
        page.fill(mark.color.rgb() == kWhite.rgb() ? kFrame : kWhite);
        drawWatermark(page, mark);
        return page;
    });
}

} // namespace skrim
