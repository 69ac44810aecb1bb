#include "app/Managers/Application/Languages.h"

#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

#include <algorithm>

namespace skrim {
namespace {

bool isOffered(const Language& language)
{
    if (language.code == "cs")
        return SKAppTypeFeatures::getAppFeature(AppFeature::Czech);
    if (language.code == "ro" || language.code == "ar")
        return SKAppTypeFeatures::getAppFeature(AppFeature::RomanianAndArabic);
    return true;
}

} // namespace

const QList<Language>& offeredLanguages()
{
    static const QList<Language> languages = [] {
        QList<Language> all = {
            {"zh-Hans", "zho", "简体中文"}, {"zh-Hant", "zho_nan", "繁體中文"},
            {"en", "eng", "English"},       {"fr", "fra", "Français"},
            {"it", "ita", "Italiano"},      {"es", "spa", "Español"},
            {"de", "deu", "Deutsch"},       {"pt", "por", "Português"},
            {"ru", "rus", "Русский"},       {"ja", "jpn", "日本語"},
            {"vi", "vie", "Tiếng Việt"},    {"ko", "kor", "한국어"},
            {"cs", "ces", "Čeština"},       {"ro", "ro", "Română"},
            {"pl", "pl", "Polski"},         {"ar", "ara", "العربية"},
        };
        all.removeIf([](const Language& language) { return !isOffered(language); });
        return all;
    }();
    return languages;
}

const Language* findLanguage(const QString& code)
{
    const QList<Language>& languages = offeredLanguages();
    const auto found = std::ranges::find(languages, code, &Language::code);
    return found != languages.end() ? &*found : nullptr;
}

} // namespace skrim
