#include "app/Setting/SKSettingViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Network/MessageCentre.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Setting/SKFeaturesTableCellView.h"
#include "app/Setting/SettingPages.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

namespace skrim {
namespace {

using namespace theme;

constexpr QSize kSize(780, 640);
constexpr int kListPx = 224;

void replaceContent(QScrollArea* area, QWidget* content)
{
    // The old content may be what is calling us.
    if (QWidget* old = area->takeWidget())
        old->deleteLater();
    area->setWidget(content);
}

QWidget* makePage(const SettingPage& page)
{
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(QMargins() + kMargin);
    column->addWidget(makeLabel(page.title, TextStyle::Title));
    column->addWidget(makeParagraph(page.explanation, TextStyle::Secondary));
    column->addSpacing(kSpacing);
    page.addControls(column);
    column->addStretch();
    return view;
}

} // namespace

SKSettingViewController::SKSettingViewController(QWidget* parent, Form form)
    : SKSheet(localized("设置"), parent), form_(form), list_(makeScrollColumn(new QWidget)),
      page_(makeScrollColumn(new QWidget))
{
    setBackground(list_, kPane);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(list_);
    row->addWidget(makeDivider(Qt::Vertical));
    row->addWidget(page_, 1);
    contentLayout()->setContentsMargins(0, 0, 0, 0);
    contentLayout()->setSpacing(0);
    contentLayout()->addWidget(makeDivider());
    contentLayout()->addLayout(row, 1);
    cancelButton()->hide();
    confirmButton()->hide();
    closeButton()->setFocusPolicy(Qt::TabFocus);
    // The main window's own is out of reach beneath a sheet.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, &Notifications::shared(),
                  &Notifications::terminateRequested);
    resize(kSize);

    connect(&SKApplication::sharedApplication(), &SKApplication::deviceChanged, this,
            &SKSettingViewController::listPages);
    connect(&Notifications::shared(), &Notifications::newsChanged, this, &SKSettingViewController::showBadges);
    // The first page would have nothing to say but that it has no server.
    if (!SKNetwork::hasConnectivity(WebService::Maker))
        shown_ = DeviceFeature::LanguagePage;
    listPages();
}

bool SKSettingViewController::lists(const SettingPage& page) const
{
    using enum DeviceFeature;
    const DeviceFeature feature = page.feature;
    if (form_ == Form::Scanner && (feature <= PrivacyPage || feature == VideoSettingsPage))
        return false;
    if (form_ == Form::VideoBooth && feature <= PaginationPage)
        return false;
    const SKDeviceFeatures model = SKApplication::sharedApplication().deviceFeatures();
    return model.hasModel() ? model.getFeature(feature) : feature == LanguagePage || feature == PrivacyPage;
}

void SKSettingViewController::listPages()
{
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(kSpacing * 3 / 2, 0, kSpacing * 3 / 2, kSpacing * 3 / 2);
    column->setSpacing(0);
    QList<DeviceFeature> listed;
    QString group;
    for (const SettingPage& page : settingPages()) {
        if (!lists(page))
            continue;
        if (std::exchange(group, page.group) != page.group) {
            QLabel* heading = makeLabel(group, TextStyle::Section);
            heading->setContentsMargins(fromLineStart(kSpacing / 2, kSpacing * 3 / 2, 0, kSpacing));
            column->addWidget(heading);
        }
        auto* row = new SKFeaturesTableCellView(page.objectName, page.title, page.icon);
        connect(row, &SKButton::clicked, this, [this, feature = page.feature] { showPage(feature); });
        column->addWidget(row);
        listed << page.feature;
    }
    column->addStretch();
    if (!SKApplication::sharedApplication().deviceFeatures().hasModel() && !listed.isEmpty())
        column->addWidget(makeParagraph(localized("连接扫描仪后，可在此设置分辨率、DPI 等选项。"), TextStyle::Caption));
    replaceContent(list_, list);
    // A language with long page names widens the list rather than cut them.
    int widest = 0;
    for (const SKButton* row : list->findChildren<SKButton*>())
        widest = std::max(widest, row->sizeHint().width());
    list_->setFixedWidth(std::max(kListPx, widest + kSpacing * 3));
    heightenForList();
    showBadges();

    list_->setHidden(listed.isEmpty());
    const std::optional<DeviceFeature> wanted = shown_;
    if (listed.isEmpty() && SKApplication::sharedApplication().deviceFeatures().hasModel())
        replaceContent(page_, makeEmptyState(Icon::Settings, localized("此扫描仪没有可在这里更改的设置。"), {}));
    else if (listed.isEmpty())
        replaceContent(page_, makeEmptyState(Icon::Disconnected, localized("未连接扫描仪"),
                                             localized("连接扫描仪后，可在此设置分辨率、DPI 等选项。")));
    else
        showPage(wanted && listed.contains(*wanted) ? *wanted : listed.first());
    // The page comes back with its scanner, as after a firmware update.
    shown_ = wanted;
}

void SKSettingViewController::heightenForList()
{
    // A language whose script needs taller lines would otherwise hide the last pages below the list's edge. The window
    // grows to show every page, as far as the main window beneath it reaches; only beyond that does the list scroll.
    layout()->activate();
    const int missing = list_->widget()->sizeHint().height() - list_->height();
    const int room = parentWidget() ? parentWidget()->window()->height() - height() : 0;
    if (missing > 0 && room > 0)
        resize(width(), height() + std::min(missing, room));
}

void SKSettingViewController::showBadges()
{
    const SKApplication& app = SKApplication::sharedApplication();
    const std::pair<const char*, bool> news[] = {{"softwarePage", app.isHaveNewAppVersion},
                                                 {"firmwarePage", app.isFWVersion},
                                                 {"messagesPage", messages::hasUnread()}};
    for (const auto& [objectName, hasNews] : news) {
        if (auto* row = list_->widget()->findChild<SKFeaturesTableCellView*>(objectName))
            row->setFeatures(row->text(), hasNews);
    }
}

void SKSettingViewController::showPage(DeviceFeature feature)
{
    const QList<SettingPage> pages = settingPages();
    const auto wanted = std::ranges::find(pages, feature, &SettingPage::feature);
    if (wanted == pages.end() || !lists(*wanted))
        return;
    shown_ = feature;
    for (SKFeaturesTableCellView* row : list_->widget()->findChildren<SKFeaturesTableCellView*>())
        row->setIsShow(row->objectName() == wanted->objectName);
    // Made afresh each time, since one page's values may follow another's.
    QWidget* page = makePage(*wanted);
    page->installEventFilter(this);
    replaceContent(page_, page);
    widenForPage();
}

bool SKSettingViewController::eventFilter(QObject* watched, QEvent* event)
{
    // A page's controls may change after it is shown, as when a check finds an update to offer.
    if (event->type() == QEvent::LayoutRequest && watched == page_->widget())
        widenForPage();
    return SKSheet::eventFilter(watched, event);
}

void SKSettingViewController::widenForPage()
{
    // The page column does not scroll sideways: a page that needs more room, as buttons with long captions side by
    // side can, widens the window rather than be cut at its edge. The window keeps that width for the other pages.
    const int needed = page_->widget()->minimumSizeHint().width() + page_->verticalScrollBar()->sizeHint().width();
    page_->setMinimumWidth(std::max(page_->minimumWidth(), needed));
}

} // namespace skrim
