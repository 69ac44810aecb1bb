#include "app/Scanner/PageSheet/PageSheet.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "app/Scanner/PageSheet/Pager.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace skrim {
namespace {

using namespace theme;

constexpr int kOptionsWidthPx = 280;
constexpr int kCounterDigitPx = 10;
constexpr int kCounterSlashPx = 5;

/// The options of a sheet on a screen too short for them: as high as they ask where there is room, and as wide, with
/// the scroll bar beside them.
class OptionsScroll : public QScrollArea {
public:
    /// Scrolled `scrolledPx` down as soon as it has the room, unless the user scrolls or moves the focus into it first.
    OptionsScroll(QWidget* options, int scrolledPx) : keptPx_(scrolledPx)
    {
        setObjectName("optionsScroll");
        setUpScrollColumn(*this, options);
        // The sheet's white shows through, as it does behind options that do not scroll.
        viewport()->setAutoFillBackground(false);
        options->setAutoFillBackground(false);
        setMinimumWidth(options->minimumSizeHint().width() + barWidth());
        // Its range comes as the sheet is laid out, and may change again as the window manager answers.
        QScrollBar* bar = verticalScrollBar();
        connect(bar, &QScrollBar::rangeChanged, this, [this, bar] {
            if (keptPx_ <= 0)
                return;
            bar->setValue(keptPx_);
            if (bar->value() == keptPx_)
                keptPx_ = 0;
        });
        connect(bar, &QScrollBar::actionTriggered, this, [this] { keptPx_ = 0; });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now))
                keptPx_ = 0;
        });
    }

    QSize sizeHint() const override { return widget()->sizeHint() + QSize(barWidth(), 0); }

    /// Where the user left the options: the place that it keeps for them, while a room too tall for it holds them
    /// short of it, or else where they are.
    int scrolledPx() const { return keptPx_ > 0 ? keptPx_ : verticalScrollBar()->value(); }

private:
    int barWidth() const { return verticalScrollBar()->sizeHint().width(); }

    int keptPx_;
};

} // namespace

/// The line beside the pager, shortened in the middle to the room that it has, with the whole text as its tool tip:
/// a page's long file name must not widen the sheet, which would push its options and buttons off the screen. A
/// sentence is wrapped instead, since one cut in the middle no longer says anything.
class PictureCaption : public QLabel {
public:
    PictureCaption()
    {
        setObjectName("imageSizeText");
        setTextFormat(Qt::PlainText);
        setFont(theme::font(TextStyle::Secondary));
        setForegroundRole(QPalette::PlaceholderText);
        setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    void setWholeText(const QString& text, bool isSentence)
    {
        whole_ = text;
        setWordWrap(isSentence);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    void fit()
    {
        setText(wordWrap() ? whole_ : elided(whole_, fontMetrics(), Qt::ElideMiddle, contentsRect().width()));
        setToolTip(text() == whole_ ? QString() : "<p>" + whole_.toHtmlEscaped() + "</p>");
    }

    QString whole_;
};

PageSheet::PageSheet(const QString& title, SheetContext context)
    : SKModalViewController(title, std::move(context)), body_(new QHBoxLayout), optionsPane_(new QWidget),
      optionsColumns_(new QHBoxLayout(optionsPane_)), progress_(new SKProgressIndicator("progress")),
      progressPage_(makeLabel({}, TextStyle::Secondary))
{
    body_->setSpacing(kMargin);
    optionsColumns_->setContentsMargins({});
    optionsColumns_->setSpacing(kMargin);
    body_->addWidget(optionsPane_);
    beginOptionsColumn();

    progressPage_->setObjectName("progressPage");
    progressPage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(progressPage_);

    contentLayout()->addLayout(body_, 1);
    contentLayout()->addLayout(progressRow);
    cancelButton()->installEventFilter(this);
}

void PageSheet::beginOptionsColumn()
{
    options_ = new QVBoxLayout;
    options_->setSpacing(kSpacing);
    auto* column = new QVBoxLayout;
    column->addStrut(kOptionsWidthPx);
    column->addLayout(options_);
    column->addStretch();
    optionsColumns_->addLayout(column);
}

void PageSheet::hideProgress()
{
    progress_->hide();
    progressPage_->hide();
}

void PageSheet::addOption(const QString& heading, QWidget* control)
{
    if (!options_->isEmpty())
        options_->addSpacing(kSpacing);
    options_->addWidget(makeLabel(heading, TextStyle::Section));
    options_->addWidget(control);
}

void PageSheet::addPreview()
{
    picture_ = new PagePicture;
    addPreview(picture_);
}

void PageSheet::addPreview(QWidget* view)
{
    pager_ = new Pager;
    pictureCaption_ = new PictureCaption;

    auto* pagerRow = new QHBoxLayout;
    pagerRow->addWidget(pager_);
    pagerRow->addWidget(pictureCaption_, 1);
    auto* column = new QVBoxLayout;
    column->setSpacing(kSpacing);
    column->addWidget(view, 1);
    column->addLayout(pagerRow);
    body_->insertLayout(0, column, 1);

    connect(pager_, &Pager::turned, this, &PageSheet::showImage);
}

void PageSheet::open()
{
    resetProgress(selectArray.size());
    if (pager_) {
        pager_->setCount(previewCount());
        showImage();
    }
    SKModalViewController::open();
}

void PageSheet::fitScreen(int beyondPx)
{
    scrollOptions(beyondPx - lowerList(beyondPx));
    // The options scroll down to a least height of their own, and the picture beside them kept its own: on a screen
    // that left less than 490 points, the buttons of the export sheets lay below its edge.
    if (picture_) {
        forgetLaidOutSizes();
        if (const int stillPx = heightBeyondScreen(); stillPx > 0)
            picture_->setMinimumHeight(
                std::max(PagePicture::kLeastHeightPx - stillPx, PagePicture::kLeastHeightOnShortScreenPx));
    }
}

void PageSheet::scrollOptions(int leftPx)
{
    if (leftPx <= 0)
        return;
    forgetLaidOutSizes();
    // The focus stays where it was, in the options that go into the scroll: taken out of the sheet for a moment, they
    // gave it up to the buttons, where the next Space would have closed the sheet.
    QWidget* focused = focusWidget();
    const int at = body_->indexOf(optionsPane_);
    body_->removeWidget(optionsPane_);
    const int optionsHeight = optionsPane_->sizeHint().height();
    // Where the options had scrolled to, as the room changed again while they scroll, as when a panel grows: they had
    // gone back to their top. The focus, if it is in them, is brought into sight instead.
    const int scrolledPx = std::exchange(scrolledPx_, 0);
    optionsScroll_ = new OptionsScroll(optionsPane_, focused && optionsPane_->isAncestorOf(focused) ? 0 : scrolledPx);
    // No higher than the room leaves, also in a sheet that takes the size that it asks for.
    optionsScroll_->setMaximumHeight(std::max(optionsHeight - leftPx, optionsScroll_->minimumSizeHint().height()));
    body_->insertWidget(at, optionsScroll_);
    // Shown now, not once the sheet is laid out, so that the sheet is sized for it.
    optionsScroll_->show();
    optionsPane_->updateGeometry();
    if (keepFocusInOptions(focused))
        // In sight, once the scroll has its height.
        QMetaObject::invokeMethod(
            optionsScroll_,
            [scroll = QPointer(optionsScroll_), focused = QPointer(focused)] {
                if (scroll && focused && scroll->widget()->isAncestorOf(focused))
                    scroll->ensureWidgetVisible(focused);
            },
            Qt::QueuedConnection);
}

void PageSheet::unfitScreen()
{
    lowerList(0);
    if (picture_)
        picture_->setMinimumHeight(PagePicture::kLeastHeightPx);
    if (!optionsScroll_) {
        scrolledPx_ = 0;
        return;
    }
    // Not where a taller room held them for a while: they had come back short of where the user had left them.
    scrolledPx_ = static_cast<OptionsScroll*>(optionsScroll_)->scrolledPx();
    QWidget* focused = focusWidget();
    const int at = body_->indexOf(optionsScroll_);
    body_->removeWidget(optionsScroll_);
    optionsScroll_->takeWidget();
    body_->insertWidget(at, optionsPane_);
    optionsPane_->setAutoFillBackground(false);
    optionsPane_->show();
    delete std::exchange(optionsScroll_, nullptr);
    keepFocusInOptions(focused);
}

bool PageSheet::keepFocusInOptions(QWidget* focused)
{
    if (!focused || !optionsPane_->isAncestorOf(focused))
        return false;
    focused->setFocus();
    return true;
}

void PageSheet::setPictureCaption(const QString& text)
{
    pictureCaption_->setWholeText(text, false);
}

void PageSheet::setPictureNotice(const QString& text)
{
    pictureCaption_->setWholeText(text, true);
}

ImageModelPtr PageSheet::currentEntry() const
{
    return selectArray.value(pager_ ? pager_->index() : 0);
}

void PageSheet::showImage()
{
    if (const ImageModelPtr entry = currentEntry())
        picture_->load(entry->filePath);
    else
        picture_->clear();
}

void PageSheet::previouwPageAction()
{
    if (pager_ && !isRunning())
        pager_->turnTo(pager_->index() - 1);
}

void PageSheet::nextPageAction()
{
    if (pager_ && !isRunning())
        pager_->turnTo(pager_->index() + 1);
}

void PageSheet::beginRun(qsizetype total, std::function<void()> stop)
{
    if (!isRunning())
        shield_ = SkrimScannerHUD::showOnView(this, SkrimScannerHUD::Style::Shield);
    confirmButton()->setEnabled(false);
    stop_ = std::move(stop);
    // The cross answers as Cancel does, so it looks the same: a run that cannot be stopped has neither in reach.
    cancelButton()->setEnabled(bool(stop_));
    closeButton()->setEnabled(bool(stop_));
    if (stop_) {
        cancelButton()->setTitle(localized("停止"));
        cancelButton()->raise();
        cancelButton()->setFocus(Qt::OtherFocusReason);
    }
    resetProgress(total);
}

void PageSheet::reject()
{
    if (!isRunning())
        return SKModalViewController::reject();
    if (!stop_)
        return;
    // The controls beneath are not to take the keyboard while the pages in hand are finished.
    shield_->setFocus();
    cancelButton()->setEnabled(false);
    closeButton()->setEnabled(false);
    std::exchange(stop_, nullptr)();
}

bool PageSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != cancelButton() || !isRunning() || event->type() != QEvent::KeyPress)
        return SKModalViewController::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true; // Only Stop is within reach.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        reject();
        return true;
    default:
        return false;
    }
}

void PageSheet::resetProgress(qsizetype total)
{
    total_ = total;
    progress_->setMaxValue(double(total));
    progressPage_->setMinimumWidth(interLength(total) * 2 * kCounterDigitPx + kCounterSlashPx);
    setRunProgress(0);
}

void PageSheet::setRunProgress(qsizetype done)
{
    progress_->setDoubleValue(double(done));
    progressPage_->setText(QString("%1/%2").arg(done).arg(total_));
}

void PageSheet::setCountedTotal(qsizetype total)
{
    total_ = total;
    setRunProgress(0);
}

void PageSheet::lowerShield()
{
    stop_ = nullptr;
    closeButton()->setEnabled(true);
    cancelButton()->setTitle(localized("取消"));
    if (const QPointer shield = std::exchange(shield_, nullptr))
        shield->dismiss();
}

void PageSheet::endRun(const QString& message, CompletionAction action)
{
    lowerShield();
    handleComplete(message, std::move(action));
}

void PageSheet::endRunWithWarning(const QString& message)
{
    lowerShield();
    SKWarningViewController::present(this, {.message = message, .confirm = [this](bool) { dismiss(); }});
}

void PageSheet::abandonRun()
{
    confirmButton()->setEnabled(true);
    cancelButton()->setEnabled(true);
    lowerShield();
    resetProgress(selectArray.size());
}

} // namespace skrim
