#pragma once

#include <QString>
#include <QStringList>

/// Chinese text in Latin letters, by ICU's Han-Latin transliterator, to show and to sort by. Characters that are not
/// Chinese pass through. Stateless; any thread.
namespace skrim {

/// One syllable for each Chinese character, with its tone marks, separated by blanks: "中文" is "zhōng wén".
QString jn_pinyinWithPhoneticSymbol(const QString& text);

/// The same without any combining mark.
QString jn_pinyin(const QString& text);

/// That, split at every blank or tab; runs of them give empty elements.
QStringList jn_pinyinArray(const QString& text);

/// Those elements joined, to sort by.
QString jn_pinyinWithoutBlank(const QString& text);

/// The first letter of each syllable: "中文" gives "z" and "w".
QStringList jn_pinyinInitialsArray(const QString& text);
QString jn_pinyinInitialsString(const QString& text);

} // namespace skrim
