#include "app/BaseClass/Window/TopBar.h"

#include "app/BaseClass/DeviceStatusView.h"
#include "app/BaseClass/WindowZoom.h"
#include "app/Common/CustomizeView/GivingWay.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Desktop/Desktop.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Network/MessageCentre.h"
#include "app/Setting/SKSettingViewController.h"
#include "platform/Log.h"

#include <QBoxLayout>
#include <QScreen>
#include <utility>

namespace skrim {
namespace {

using namespace theme;

constexpr int kBarPx = 52;
/// With the margin and the spacing, the tabs begin where the left column of a list ends.
constexpr int kNameWidthPx = 232;

/// The application's name. Every fifth click on it opens the home folder, for support.
class NameLabel : public QLabel {
public:
    NameLabel() : QLabel(SKApplication::appBundleName())
    {
        setFont(theme::font(TextStyle::Title));
        setAlignment(lineStartAlignment());
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mousePressEvent(QMouseEvent*) override
    {
        logDebug("open tmep folder: %ld", ++clickNum_);
        if (clickNum_ < kClicksToOpenHome)
            return;
        clickNum_ = 0;
        openInFileManager(appHomeDirectory(), warnOfNoFileManager(this));
    }

private:
    static constexpr int kClicksToOpenHome = 5;
    int clickNum_ = 0;
};

} // namespace

TopBar::TopBar(SKSwitchViewControllerProtocol& screens)
    : screens_(screens), pagesTab_(makeTab(Screen::FileList, "showScanView", localized("扫描文件"))),
      videosTab_(makeTab(Screen::VideoList, "showVideoView", localized("展台视频"))),
      settings_(new SKImageButton(SKButton::Style::IconOnly, "settingButton", localized("设置"), Icon::Settings)),
      status_(new DeviceStatusView(DeviceStatusView::Form::Compact)), row_(new QHBoxLayout), itemRow_(new QHBoxLayout)
{
    setObjectName("topBar");
    setFixedHeight(kBarPx);
    auto* name = new NameLabel;
    name->setObjectName("applicationName");
    name->setFixedWidth(kNameWidthPx);

    row_->setContentsMargins(fromLineStart(2 * kSpacing, 0, kSpacing, 0));
    row_->setSpacing(kSpacing);
    row_->addStrut(kBarPx - 1); // The divider has the rest.
    row_->addWidget(name);
    row_->addWidget(pagesTab_);
    row_->addWidget(videosTab_);
    row_->addStretch();
    row_->addWidget(status_);
    row_->addSpacing(kSpacing);
    row_->addLayout(itemRow_);
    row_->addWidget(settings_);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins({});
    column->addLayout(row_, 1);
    column->addWidget(makeDivider());
    new GivingWay(*this, *row_, [this] {
        QList<GivingControl> inTurn;
        for (const QList<GivingControl>& items : std::as_const(givingInTurn_))
            inTurn << items;
        return inTurn << GivingControl{status_};
    });

    connect(settings_, &SKButton::clicked, this, [this] { (new SKSettingViewController(window()))->open(); });
    connect(&SKApplication::sharedApplication(), &SKApplication::deviceChanged, this, &TopBar::refresh);
}

SKButton* TopBar::makeTab(Screen screen, const QString& objectName, const QString& title)
{
    auto* tab =
        new SKButton(SKButton::Style::Flat, objectName, title, screen == Screen::FileList ? Icon::Pages : Icon::Videos);
    connect(tab, &SKButton::clicked, this,
            [this, screen] { screens_.sk_transitionFromViewController(current_, screen, Transition::CrossFade); });
    return tab;
}

void TopBar::mouseDoubleClickEvent(QMouseEvent*)
{
    toggleWindowZoom(window());
}

void TopBar::addItems(Screen screen, QWidget* items, const QList<GivingControl>& givingInTurn)
{
    items_.insert(screen, items);
    givingInTurn_.insert(screen, givingInTurn);
    itemRow_->addWidget(items);
    // A screen's items come after the screen, so Tab would reach them after all of it and then go back to the tabs.
    // They stand before the settings button, and Tab reaches them there.
    QWidget* previous = settings_->previousInFocusChain();
    while (previous != this && !(previous->focusPolicy() & Qt::TabFocus))
        previous = previous->previousInFocusChain();
    QWidgetList reachable;
    for (QWidget* widget = items->nextInFocusChain(); items->isAncestorOf(widget); widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus)
            reachable << widget;
    for (QWidget* widget : std::as_const(reachable))
        setTabOrder(std::exchange(previous, widget), widget);
}

void TopBar::showFor(Screen screen)
{
    current_ = screen;
    for (const auto [owner, items] : items_.asKeyValueRange())
        items->setVisible(owner == screen);
    refresh();
    setVisible(screen == Screen::FileList || screen == Screen::VideoList);
}

void TopBar::refresh()
{
    const SKApplication& app = SKApplication::sharedApplication();
    // Whoever is among the videos needs a way back, whatever the model.
    const bool offersVideos = current_ == Screen::VideoList ||
                              (screens_.hasScreen(Screen::VideoList) && app.hasFeature(DeviceFeature::VideoBooth));
    pagesTab_->setVisible(offersVideos);
    videosTab_->setVisible(offersVideos);
    pagesTab_->setChecked(current_ == Screen::FileList);
    videosTab_->setChecked(current_ == Screen::VideoList);

    QStringList news;
    if (app.isHaveNewAppVersion || app.isFWVersion)
        news << localized("有新版本");
    if (messages::hasUnread())
        news << localized("有未读消息");
    settings_->setBadge(!news.isEmpty());
    settings_->setToolTip((QStringList(localized("设置")) + news).join('\n'));
}

} // namespace skrim
