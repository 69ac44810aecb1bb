#include "app/Scanner/Scan/Barcode/BarcodeMenu.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Collections.h"
#include "app/Common/Foundation/Encoding.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Theme/ViewLayout.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Scanner/Scan/Barcode/SKBarView.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace skrim {
namespace {

constexpr qsizetype kMostResults = 4;
constexpr int kPanelBottomPx = 50;
constexpr qreal kPanelOpacity = 0.9;
constexpr int kFadeMs = 250;

bool isBookNumber(const SKBarModel& bar)
{
    return bar.result.startsWith("978") || bar.result.startsWith("979");
}

} // namespace

BarcodeMenu::BarcodeMenu(QWidget& picture)
    : SKButton(Style::IconOnly, "barButton", localized("识别画面中的条码"), Icon::Barcode), picture_(picture),
      menu_(makePane(theme::kWhite)), barView_(new SKBarView(&picture))
{
    menu_->setParent(&picture);
    auto* column = new QVBoxLayout(menu_);
    column->setContentsMargins(QMargins() + theme::kSpacing / 2);
    column->setSpacing(0);
    const auto addItem = [&](const QString& objectName, const QString& title, Icon icon, Mode mode) {
        auto* item = new SKButton(Style::Row, objectName, title, icon);
        connect(item, &SKButton::clicked, this, [this, mode] { setMode(mode); });
        column->addWidget(item);
    };
    addItem("barNamedButton", localized("识别并命名"), Icon::Rename, Mode::Naming);
    addItem("identificationButton", localized("实时识别，显示数据"), Icon::Preview, Mode::Showing);
    menu_->hide();

    auto* opacity = new QGraphicsOpacityEffect(barView_);
    barView_->setGraphicsEffect(opacity);
    barView_->hide();
    fade_ = new QPropertyAnimation(opacity, "opacity", this);
    fade_->setDuration(kFadeMs);
    fade_->setStartValue(0.0);
    fade_->setEndValue(kPanelOpacity);
    connect(fade_, &QVariantAnimation::finished, this, [this] { barView_->setVisible(mode_ == Mode::Showing); });

    picture.installEventFilter(this);
    barView_->installEventFilter(this);
    connect(this, &SKButton::clicked, this, [this] { setMode(mode_ == Mode::Off ? Mode::Choosing : Mode::Off); });
    connect(&Notifications::shared(), &Notifications::decodeBar, this, &BarcodeMenu::showDecodeBar);
}

void BarcodeMenu::reset()
{
    setMode(Mode::Off);
    barResult_.clear();
}

void BarcodeMenu::setMode(Mode mode)
{
    const bool showsPanel = mode == Mode::Showing;
    if ((std::exchange(mode_, mode) == Mode::Showing) != showsPanel)
        fadePanel(showsPanel);
    if (mode == Mode::Choosing)
        barView_->setResults({});
    setChecked(mode != Mode::Off);
    setGlyph(mode == Mode::Naming || mode == Mode::Named ? Icon::Rename : showsPanel ? Icon::Preview : Icon::Barcode);
    menu_->setVisible(mode == Mode::Choosing);
    layOut();
    // Live frames are read only while their codes are wanted.
    SKUVCManager::sharedUVCManager().setIsScanBar(isScanBar());
}

void BarcodeMenu::fadePanel(bool shown)
{
    SKApplication::sharedApplication().isMouseFlag = false;
    barView_->show();
    fade_->setDirection(shown ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    fade_->start();
}

void BarcodeMenu::layOut()
{
    menu_->adjustSize();
    theme::setRight(menu_, picture_.width() - theme::kSpacing);
    theme::setTop(menu_, 0);
    barView_->move((picture_.width() - barView_->width()) / 2, picture_.height() - barView_->height() - kPanelBottomPx);
}

void BarcodeMenu::showDecodeBar(const QStringList& texts)
{
    if (!isScanBar())
        return;
    QList<SKBarModel> bars = barView_->results();
    for (const QString& text : texts) {
        if (std::ranges::find(bars, text, &SKBarModel::result) == bars.end())
            jn_appendObject(bars, SKBarModel{text});
        if (bars.size() > kMostResults)
            jn_removeFirstObject(bars);
    }
    if (mode_ == Mode::Showing)
        return barView_->setResults(bars);
    if (bars.isEmpty())
        return;
    const auto book = std::ranges::find_if(bars, isBookNumber);
    barResult_ = jn_encode((book == bars.end() ? bars.first() : *book).result);
    setMode(Mode::Named);
}

bool BarcodeMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &picture_ && event->type() == QEvent::Resize)
        layOut();
    if (watched == barView_ && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        SKApplication::sharedApplication().isMouseFlag = event->type() == QEvent::Enter;
    return false;
}

} // namespace skrim
