#include "app/Scanner/FileList/EditorToolBar.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/FileList/EditorModeTable.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"
#include "app/Scanner/FileList/Preview/SKImageDisplayOption.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

#include <QBoxLayout>

namespace skrim {

constexpr int kBarPx = 64;
/// So that every tool fits into the smallest window.
constexpr int kNarrowestButtonPx = 48;

EditorToolBar::EditorToolBar(SKPreviewView& preview, EditorModeSwitch& modes, SKBaseViewController& screen)
    : preview_(preview), modes_(modes), previewBtn_(new SKButton(SKButton::Style::Tool, "previewBtn", {}, Icon::Fit)),
      imageDisplayOption_(new SKImageDisplayOption(&screen))
{
    setObjectName("editStackView");
    setFixedHeight(kBarPx);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(QMargins() + theme::kSpacing / 2);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(previewBtn_);
    for (const EditorModeRow& mode : editorModeTable()) {
        auto* button = new SKButton(SKButton::Style::Tool, mode.objectName, localized(mode.title), mode.icon);
        button->setMinimumWidth(kNarrowestButtonPx);
        if (mode.makeTool)
            modes.addTool(mode.mode, mode.makeTool);
        connect(button, &SKButton::clicked, this, [&] {
            if (mode.action)
                mode.action({preview.previewModel(), preview, modes, screen});
            else
                modes.configImagePreview(mode.mode, true);
        });
        row->addWidget(button);
        modeButtons_ << button;
    }
    row->addStretch();

    connect(previewBtn_, &SKButton::clicked, this, &EditorToolBar::imageDisplayMode);
    connect(imageDisplayOption_, &SKImageDisplayOption::imageDisplayOptionSelect, &preview,
            &SKPreviewView::updatePreviewMode);
    connect(&preview, &SKPreviewView::displayChanged, this, &EditorToolBar::refreshDisplayButton);
    connect(&preview, &SKPreviewView::previewComplete, this, &EditorToolBar::refresh);
    connect(&modes, &EditorModeSwitch::modeChanged, this, &EditorToolBar::refresh);
    connect(&SKApplication::sharedApplication(), &SKApplication::deviceChanged, this, &EditorToolBar::refresh);
    refresh();
}

void EditorToolBar::imageDisplayMode()
{
    if (modes_.isEditing())
        modes_.configImagePreview(SKImageEditorMode::Preview, true);
    else
        imageDisplayOption_->present(previewBtn_, preview_.pictureGeometry().mode());
}

void EditorToolBar::refresh()
{
    const ImageModelPtr entry = preview_.previewModel();
    const bool hasPage = entry && (preview_.isLoading() || !preview_.image().isNull());
    previewBtn_->setEnabled(hasPage || modes_.isEditing());
    previewBtn_->setChecked(hasPage && !modes_.isEditing());
    for (qsizetype row = 0; row < modeButtons_.size(); ++row) {
        const EditorModeRow& mode = editorModeTable()[row];
        modeButtons_[row]->setHidden(mode.isOffered && !mode.isOffered(entry.get()));
        modeButtons_[row]->setEnabled(hasPage);
        modeButtons_[row]->setChecked(modes_.isEditing() && mode.mode == modes_.mode());
    }
    refreshDisplayButton();
}

void EditorToolBar::refreshDisplayButton()
{
    const auto show = [this](Icon icon, const QString& title, const QString& toolTip) {
        previewBtn_->setGlyph(icon);
        previewBtn_->setTitle(title);
        previewBtn_->setToolTip(toolTip);
    };
    const PictureGeometry& geometry = preview_.pictureGeometry();
    SKApplication::sharedApplication().previewMode = geometry.mode();
    if (geometry.mode() == PreviewMode::FreeZoom)
        show(geometry.zoomFactor() < 1 ? Icon::ZoomOut : Icon::ZoomIn, scaleText(geometry.zoomFactor()), {});
    else if (geometry.mode() == PreviewMode::OneToOne)
        show(Icon::OneToOne, "1:1", localized("1:1显示"));
    else
        show(Icon::Fit, localized("自适应"), localized("自适应宽高"));
}

} // namespace skrim
