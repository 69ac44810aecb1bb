#pragma once

#include "platform/FormatText.h"

#include <QLocale>
#include <QStringList>

/// The interface language. Texts are Chinese keys, translated by the catalogues in resources/translations/.
/// Any thread may look a text up; the main thread switches the language.
namespace skrim {

/// The text in the chosen language, or else in English. In Chinese, and when English lacks it too, the key stands.
QString localized(const char* key);

/// With its placeholders filled, as by `formatText`.
template <class First, class... Rest>
QString localized(const char* key, const First& first, const Rest&... rest)
{
    return formatText(localized(key), first, rest...);
}

/// A text that shows a count as "%n", in the plural form that the language uses for it (Qt's numerus forms); the
/// count is written as the language writes numbers. Further placeholders are filled as by `formatText`.
QString localizedCount(const char* key, qint64 count);

template <class First, class... Rest>
QString localizedCount(const char* key, qint64 count, const First& first, const Rest&... rest)
{
    return formatText(localizedCount(key, count), first, rest...);
}

/// One to a line, for a warning; of many, the first few and the number of the rest. A line break within a line, as in a
/// file's name, shows as "↵", and any other control character as the replacement character "�", so that each stays on
/// its line.
QString listedForWarning(const QStringList& lines);

/// A number with its unit, a size or a name that keeps its left-to-right order where it stands inside a right-to-left
/// text ("96 DPI" does not become "DPI 96"); invisible in a left-to-right one.
QString leftToRight(const QString& text);

/// A reason told after a sentence, kept whole in the direction of its own first letter: a path and the system's error
/// stay left to right inside a right-to-left notice, and a reason in the interface's language reads as its sentence.
QString isolatedReason(const QString& text);

/// The conventions of the interface language, for the numbers that the interface shows in its own formats; a language
/// whose digits are not the Western ones keeps those of the other numbers on show.
QLocale interfaceLocale();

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
