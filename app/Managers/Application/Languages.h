#pragma once

#include <QList>
#include <QString>

namespace skrim {

struct Language {
    QString code;
    QString serverCode; ///< As the web services spell it.
    QString nativeName;
};

/// The interface languages that this application knows, in the order of the language page. Any thread.
const QList<Language>& offeredLanguages();

/// Null for a code that is not offered.
const Language* findLanguage(const QString& code);

} // namespace skrim
