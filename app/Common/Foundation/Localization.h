#pragma once

#include "platform/FormatText.h"

#include <QStringList>

/// The interface language. Texts are Chinese keys, translated by the catalogues in resources/translations/.
/// Any thread may look a text up; the main thread switches the language.
namespace skrim {

/// The text in the chosen language, or else in English. In Chinese, and when English lacks it too, the key stands.
QString localized(const char* key);

/// A text about a number of things, in the form that the language gives that number; "%n" in the key stands for it.
QString localizedCount(const char* key, qint64 count);

/// With its placeholders filled, as by `formatText`.
template <class First, class... Rest>
QString localized(const char* key, const First& first, const Rest&... rest)
{
    return formatText(localized(key), first, rest...);
}

/// Switches to a language ("en", "zh-Hans", …) and stores the choice; an empty code goes back to English and stores
/// nothing. Answers whether the language has texts of its own. Texts already on show keep their wording.
bool setAppLanguage(const QString& code);

/// Whether the interface has been translated into the language.
bool hasTextsInLanguage(const QString& code);

/// Stores the choice without switching.
void setupCurrentLanguage(const QString& code);

/// The user's languages, best first, as tags such as "de-DE". Chinese ones carry their script: "zh-Hant-TW".
QStringList systemPreferredLanguages();

} // namespace skrim
