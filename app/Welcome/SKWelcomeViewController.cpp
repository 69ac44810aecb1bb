#include "app/Welcome/SKWelcomeViewController.h"

#include "app/BaseClass/DeviceStatusView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"

#include <QBoxLayout>
#include <QCollator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTimer>

#include <utility>

namespace skrim {
namespace {

constexpr int kColumnPx = 600;

/// The families that text marks use at first in the languages that need their own.
const QHash<QString, QString> kEastAsianFonts = {{"zh-Hans", "Noto Sans CJK SC"},
                                                 {"zh-Hant", "Noto Sans CJK TC"},
                                                 {"ja", "Noto Serif CJK JP"},
                                                 {"ko", "Noto Serif CJK KR"}};

void loadFontList()
{
    const QString language = SKApplication::systemLanguage();
    // A family that two foundries make is listed as "Name [Foundry]"; the user sees the name, and the later one wins.
    static const QRegularExpression kFoundry(R"( \[[^\]]*\]$)");
    QHash<QString, QString> familyOfName;
    for (const QString& family : QFontDatabase::families()) {
        if (family != "Material Icons" && !QFontDatabase::isPrivateFamily(family))
            familyOfName.insert(QString(family).remove(kFoundry), family);
    }
    QStringList names = familyOfName.keys();
    if (kEastAsianFonts.contains(language))
        std::sort(names.begin(), names.end(), QCollator(QLocale(language)));
    else
        names.sort();
    SKApplication::sharedApplication().systemFont = names;
    SKApplication::sharedApplication().systemFontDic = familyOfName;

    // Fontconfig answers a family that exists.
    if (!objectForBehaviorKey(keys::CommonFont).isValid())
        setObject(QFontInfo(QFont(kEastAsianFonts.value(language, "Liberation Sans"))).family(), keys::CommonFont);
}

} // namespace

SKWelcomeViewController::SKWelcomeViewController(const QList<Screen>& screens)
    : StartPage(SKApplication::appBundleName(), localized("把书籍和文件变成平整、清晰的电子文档。"), kColumnPx)
{
    auto* entries = new QHBoxLayout;
    const auto addEntry = [&](Screen screen, const char* name, const QString& title, Icon icon, const QString& detail) {
        if (!screens.contains(screen))
            return;
        auto* card = new SKSelectView(name, title, icon);
        card->setDetail(detail);
        connect(card, &SKButton::clicked, this, [this, screen] { emit screenChosen(screen); });
        entries->addWidget(card);
    };
    addEntry(Screen::FileList, "goToScanner", localized("扫描仪"), Icon::Scan, localized("扫描、整理并导出页面。"));
    addEntry(Screen::VideoList, "goToVideoBooth", localized("视频展台"), Icon::Videos,
             localized("展示实时画面，进行标注和录制。"));
    column()->addLayout(entries);
    column()->addSpacing(2 * theme::kSpacing);
    column()->addWidget(new DeviceStatusView(DeviceStatusView::Form::WithAdvice));

    QTimer::singleShot(0, this, loadFontList);
}

void SKWelcomeViewController::showEvent(QShowEvent* event)
{
    StartPage::showEvent(event);
    // The window gives the keys back to the entry that had them as it comes back.
    if (std::exchange(hiddenWithTheWindow_, false) || event->spontaneous())
        return;
    // The window would give the keys to the first entry as it comes to the front, where no ring shows them until a
    // Tab, which then moved them on to the second: the page keeps them until a Tab gives them to an entry.
    setFocus(Qt::OtherFocusReason);
}

void SKWelcomeViewController::hideEvent(QHideEvent* event)
{
    StartPage::hideEvent(event);
    // A window that hides is no longer visible as its pages are told; a page that gives way to another is.
    hiddenWithTheWindow_ = !event->spontaneous() && !window()->isVisible();
}

} // namespace skrim
