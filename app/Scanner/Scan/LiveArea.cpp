#include "app/Scanner/Scan/LiveArea.h"

#include "app/Common/CustomizeView/Progress.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Marking/SKMarkingView.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKDevice.h"

#include <QBoxLayout>
#include <QPainter>

namespace skrim {
namespace {

using namespace theme;
using Method = SKImageProcessingMethod;

constexpr int kFacingTipMs = 4000;

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

/// A line of text that stays readable over paper.
class Tip : public QLabel {
public:
    explicit Tip(QWidget* parent) : QLabel(parent)
    {
        setObjectName("tipTextField");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setContentsMargins(2 * kSpacing, kSpacing, 2 * kSpacing, kSpacing);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBox(painter, rect(), withAlpha(Qt::black, 0.75), withAlpha(kWhite, 0.25));
        painter.setPen(kWhite);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

QString tipFor(Method method)
{
    switch (method) {
    case Method::FacingPages:
        return localized("请将书脊对准中线");
    case Method::CombineSides:
        return app().isFrontBack ? localized("请放置反面，再次扫描") : localized("请放置正面，进行扫描");
    case Method::ManualSelection:
        return localized("请使用鼠标框选扫描区域");
    default:
        return {};
    }
}

} // namespace

LiveArea::LiveArea(QWidget* parent)
    : QWidget(parent), videoView_(new SKOpenGLView(this)), markingView_(new SKMarkingView(MarkingStyle::Render, this)),
      tipTextField_(new Tip(this)), loadingView_(new SKScannerLoadingView(this))
{
    videoView_->setIsScanPreview(true);
    markingView_->videoHover = true;
    markingView_->showTargetSize = true;
    hideTip_.setSingleShot(true);
    hideTip_.callOnTimeout(tipTextField_, &QLabel::hide);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QMargins() + 2 * kSpacing);
    column->addWidget(tipTextField_, 0, Qt::AlignHCenter);
    column->addStretch();
}

void LiveArea::resizeEvent(QResizeEvent*)
{
    for (QWidget* layer : QWidgetList{videoView_, markingView_, loadingView_})
        layer->resize(size());
}

void LiveArea::showWaiting(const WaitingHint& hint)
{
    turn(0);
    showWaitingHint(*loadingView_, hint);
    loadingView_->show();
}

void LiveArea::showPicture()
{
    followSizes();
    limitBoxesToScanMode();
    setProcessingMode();
    loadingView_->hide();
}

void LiveArea::setRecording(bool recording)
{
    isRecording_ = recording;
    videoView_->setShowsOutlines(!recording);
    setProcessingMode();
}

void LiveArea::setProcessingMode()
{
    if (isRecording_) {
        showTip({});
        markingView_->hide();
        return videoView_->showLineAnimate(false);
    }
    const Method method = app().imageProcessingMethod();
    showTip(tipFor(method));
    markingView_->setVisible(method == Method::ManualSelection);
    if (method != Method::ManualSelection)
        markingView_->clearAllAreas();
    // Corners from before a change of method or options would be taken for the next capture's.
    videoView_->setPoints({});
    videoView_->showLineAnimate(method == Method::FacingPages);
    if (method == Method::FacingPages) {
        turn(0);
        hideTip_.start(kFacingTipMs);
    }
}

void LiveArea::showTip(const QString& text)
{
    hideTip_.stop();
    tipTextField_->setText(text);
    tipTextField_->setVisible(!text.isEmpty());
}

void LiveArea::followSizes()
{
    const QSize still = turnedStillSize(turnDegrees_);
    const QSize video = SKDevice::sharedDevice().defaultVideoSize();
    if (still.isEmpty())
        return;
    if (still != markingView_->originalSize())
        markingView_->clearAllAreas();
    markingView_->setPictureSizes(still, turnDegrees_ == 0 ? video : video.transposed());
}

void LiveArea::clearBoxes()
{
    markingView_->clearAllAreas();
}

void LiveArea::limitBoxesToScanMode()
{
    const bool isRescan = app().scanMode == ScanMode::Rescan;
    const qsizetype capacity = isRescan ? 1 : std::max(1, app().deviceFeatures().getManualSelectionAreaCount());
    if (std::exchange(markingView_->capacity, capacity) > capacity)
        markingView_->clearAllAreas();
}

void LiveArea::turn(int degrees)
{
    if (std::exchange(turnDegrees_, degrees) == degrees)
        return;
    videoView_->videoRotate(degrees);
    markingView_->clearAllAreas();
    followSizes();
}

Framing LiveArea::framing() const
{
    Framing framing{.turnDegrees = turnDegrees_};
    const qreal stillWidthPx = turnedStillSize(turnDegrees_).width();
    for (qsizetype index = 0;; ++index) {
        QPolygonF page = videoView_->getPageRectPointsWithIndex(index, stillWidthPx);
        if (page.isEmpty())
            break;
        framing.pages << std::move(page);
    }
    for (qsizetype index = 0; index < markingView_->selectBoxCount(); ++index)
        framing.selectedAreas << markingView_->availableSelectedAreaBasedDestSizeAtIndex(index);
    return framing;
}

} // namespace skrim
