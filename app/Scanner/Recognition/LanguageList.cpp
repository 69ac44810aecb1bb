#include "app/Scanner/Recognition/LanguageList.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "protocol/LexioProtocol.h"

#include <QBoxLayout>
#include <QCollator>
#include <QScrollArea>
#include <unicode/locid.h>

namespace skrim {
namespace {

using namespace theme;

constexpr int kListHeightPx = 168;

/// How many of the most recent languages were used together. The history alone cannot tell.
qsizetype lastChoiceSize = 1;

icu::Locale localeOf(const QString& tag)
{
    return icu::Locale::createCanonical(tag.toUtf8().constData());
}

/// The engine names a language by its three letters, and adds a word for a variant: "deu", "deu_frak".
QString tagOf(QString language)
{
    return language.replace("chi_sim", "zh_Hans").replace("chi_tra", "zh_Hant");
}

QString displayName(const QString& language)
{
    icu::UnicodeString name;
    localeOf(tagOf(language)).getDisplayName(localeOf(SKApplication::appLanguage()), name);
    return name.isEmpty() ? language : QString::fromUtf16(name.getBuffer(), name.length());
}

QStringList history()
{
    return objectForBehaviorKey(keys::OCRHistory).toStringList();
}

QStringList joinedWithoutRepeats(const QStringList& first, const QStringList& second)
{
    QStringList all = first + second;
    all.removeDuplicates();
    return all;
}

/// By name, but with the language of the interface first.
QStringList inUsualOrder(QStringList languages)
{
    std::ranges::sort(languages, QCollator(QLocale(SKApplication::appLanguage())), displayName);
    std::stable_partition(languages.begin(), languages.end(),
                          [own = localeOf(SKApplication::appLanguage())](const QString& language) {
                              return localeOf(tagOf(language)) == own;
                          });
    return languages;
}

/// Before any choice: the language of the interface when it is installed, or else English, the likeliest language of
/// print that is not in the interface's own. The order of the names alone would tick whichever the alphabet puts first.
QStringList firstChoice(const QStringList& inUsualOrder)
{
    const QString english = QStringLiteral("eng");
    const bool hasOwn =
        !inUsualOrder.isEmpty() && localeOf(tagOf(inUsualOrder.first())) == localeOf(SKApplication::appLanguage());
    if (!hasOwn && inUsualOrder.contains(english))
        return {english};
    return inUsualOrder.mid(0, 1);
}

} // namespace

LanguageList::LanguageList()
{
    const QStringList installed = inUsualOrder(lexio::installedLanguages());
    QStringList recent = history();
    recent.removeIf([&](const QString& language) { return !installed.contains(language); });
    const QStringList offered = joinedWithoutRepeats(recent, installed);
    chosen_ = recent.isEmpty() ? firstChoice(installed) : recent.mid(0, lastChoiceSize);

    QScrollArea* list = makeScrollColumn(makeChecks(offered));
    list->setFixedHeight(kListHeightPx);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(kSpacing);
    column->addWidget(list);
    column->addWidget(makeParagraph(localized("如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。"),
                                    TextStyle::Caption));
}

QWidget* LanguageList::makeChecks(const QStringList& languages)
{
    QWidget* pane = makePane(kPictureArea);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(fromLineStart(kSpacing * 3 / 2, kSpacing, kSpacing, kSpacing));
    column->setSpacing(kSpacing / 2);
    for (const QString& language : languages) {
        auto* check = new SKCheckButton("language_" + language, displayName(language));
        check->setChecked(chosen_.contains(language));
        check->toggleOnClick();
        connect(check, &SKCheckButton::toggled, this, [this, language](bool isOn) {
            chosen_.removeAll(language);
            if (isOn)
                chosen_ << language;
            emit changed();
        });
        column->addWidget(check);
    }
    if (languages.isEmpty())
        column->addWidget(makeParagraph(localized("尚未安装任何识别语言。"), TextStyle::Secondary));
    column->addStretch();
    return pane;
}

void LanguageList::remember() const
{
    lastChoiceSize = chosen_.size();
    setObject(joinedWithoutRepeats(chosen_, history()), keys::OCRHistory);
}

} // namespace skrim
