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

#include <QLayout>
#include <QStyle>

#include <numeric>

namespace skrim {
namespace {

constexpr int kBarPx = 64;
constexpr int kPaddingPx = theme::kSpacing / 2;
/// A tool shown as its icon alone.
constexpr int kIconToolPx = 48;

/// The tools side by side and centred, each as wide as its caption asks. Where a window is too narrow for them all with
/// their captions, as it can be in a language with long words, they show their icons alone, with the captions in their
/// tool tips, rather than cut a caption or take a second row from the page; only where even the icons have no room do
/// they go on in a second row.
class ToolRows : public QLayout {
public:
    explicit ToolRows(QWidget* bar) : QLayout(bar) { setContentsMargins(QMargins() + kPaddingPx); }
    ~ToolRows() override { qDeleteAll(items_); }

    void addItem(QLayoutItem* item) override { items_ << item; }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override
    {
        int width = 0;
        for (const QLayoutItem* item : shown())
            width += item->sizeHint().width();
        return {width + 2 * kPaddingPx, arrange(QRect(0, 0, QWIDGETSIZE_MAX, 0), false)};
    }
    QSize minimumSize() const override
    {
        int width = 0;
        for (const QLayoutItem* item : shown())
            width = std::max(width, item->sizeHint().width());
        return {width + 2 * kPaddingPx, kBarPx};
    }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    QList<QLayoutItem*> shown() const
    {
        QList<QLayoutItem*> items;
        for (QLayoutItem* item : items_)
            if (!item->isEmpty())
                items << item;
        return items;
    }

    /// One row's height: the tallest caption's, with the bar's own height for captions of one line.
    static int rowHeight(const QList<QLayoutItem*>& row)
    {
        int height = kBarPx - 2 * kPaddingPx;
        for (const QLayoutItem* item : row)
            height = std::max(height, item->sizeHint().height() - kPaddingPx);
        return height;
    }

    /// Each tool of a row its size hint where the row has room for them all. Where it has not, the widest narrow first,
    /// as far as their captions let them: the largest common width that fills the row.
    static QList<int> shareOut(const QList<QLayoutItem*>& row, int room)
    {
        const auto widthsAt = [&row](int cap) {
            QList<int> widths;
            for (const QLayoutItem* item : row)
                widths << std::clamp(cap, item->minimumSize().width(), item->sizeHint().width());
            return widths;
        };
        const auto total = [](const QList<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
        int low = 0;
        int high = room;
        while (low < high) {
            const int cap = (low + high + 1) / 2;
            if (total(widthsAt(cap)) <= room)
                low = cap;
            else
                high = cap - 1;
        }
        return widthsAt(low);
    }

    /// Whether the tools show their icons alone in a row `widthPx` wide.
    static bool showsIconsAlone(const QList<QLayoutItem*>& items, int widthPx)
    {
        const int captionedPx = std::accumulate(items.begin(), items.end(), 0, [](int sum, const QLayoutItem* item) {
            return sum + item->minimumSize().width();
        });
        return captionedPx > widthPx && items.size() * kIconToolPx <= widthPx;
    }

    /// Lays the tools out into `rect`, or only measures, and answers the height they take.
    int arrange(const QRect& rect, bool place) const
    {
        const QRect inner = rect - contentsMargins();
        const QList<QLayoutItem*> items = shown();
        const bool iconsAlone = showsIconsAlone(items, inner.width());
        if (place)
            for (QLayoutItem* item : items)
                if (auto* tool = qobject_cast<SKButton*>(item->widget()))
                    tool->setCaptionShown(!iconsAlone);
        if (iconsAlone) {
            int left = inner.left() + (inner.width() - int(items.size()) * kIconToolPx) / 2;
            for (QLayoutItem* item : items) {
                const QRect box(left, inner.top(), kIconToolPx, kBarPx - 2 * kPaddingPx);
                if (place)
                    item->setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), rect, box));
                left += kIconToolPx;
            }
            return kBarPx;
        }
        int top = inner.top();
        for (qsizetype first = 0; first < items.size();) {
            qsizetype end = first;
            int narrowest = 0;
            while (end < items.size() &&
                   (end == first || narrowest + items[end]->minimumSize().width() <= inner.width()))
                narrowest += items[end++]->minimumSize().width();
            const QList<QLayoutItem*> row = items.mid(first, end - first);
            const QList<int> widths = shareOut(row, inner.width());
            const int height = rowHeight(row);
            int left =
                inner.left() + std::max(0, (inner.width() - std::accumulate(widths.begin(), widths.end(), 0)) / 2);
            for (qsizetype index = 0; index < row.size(); ++index) {
                const QRect box(left, top, widths[index], height);
                if (place)
                    row[index]->setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), rect, box));
                left += box.width();
            }
            top += height;
            first = end;
        }
        return std::max(kBarPx, top - inner.top() + 2 * kPaddingPx);
    }

    QList<QLayoutItem*> items_;
};

} // namespace

EditorToolBar::EditorToolBar(SKPreviewView& preview, EditorModeSwitch& modes, SKBaseViewController& screen)
    : preview_(preview), modes_(modes), previewBtn_(new SKScaleButton("previewBtn", {}, Icon::Fit)),
      imageDisplayOption_(new SKImageDisplayOption(&screen))
{
    setObjectName("editStackView");
    auto* row = new ToolRows(this);
    row->addWidget(previewBtn_);
    for (const EditorModeRow& mode : editorModeTable()) {
        auto* button = new SKImageButton(mode.objectName, localized(mode.title), mode.icon);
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
        previewBtn_->setCaption(title);
        previewBtn_->setToolTip(toolTip);
    };
    const PictureGeometry& geometry = preview_.pictureGeometry();
    SKApplication::sharedApplication().previewMode = geometry.mode();
    if (geometry.mode() == PreviewMode::FreeZoom) {
        show(geometry.zoomFactor() < 1 ? Icon::ZoomOut : Icon::ZoomIn, {}, {});
        previewBtn_->setScale(geometry.zoomFactor());
    } else if (geometry.mode() == PreviewMode::OneToOne) {
        show(Icon::OneToOne, "1:1", localized("1:1显示"));
    } else {
        show(Icon::Fit, localized("自适应"), localized("自适应宽高"));
    }
}

} // namespace skrim
