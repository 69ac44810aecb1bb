#include "app/Common/Foundation/Pinyin.h"

#include <QRegularExpression>
#include <unicode/translit.h>

#include <memory>

namespace skrim {
namespace {

/// ICU's transliterators are not to be shared between threads while they work, so each thread has its own.
QString transliterated(const QString& text, const char* rules)
{
    UErrorCode status = U_ZERO_ERROR;
    thread_local std::map<std::string, std::unique_ptr<icu::Transliterator>> transliterators;
    std::unique_ptr<icu::Transliterator>& transliterator = transliterators[rules];
    if (!transliterator)
        transliterator.reset(icu::Transliterator::createInstance(rules, UTRANS_FORWARD, status));
    icu::UnicodeString result(text.utf16(), int32_t(text.size()));
    if (!transliterator || U_FAILURE(status))
        return text;
    transliterator->transliterate(result);
    return QString::fromUtf16(result.getBuffer(), result.length());
}

} // namespace

QString jn_pinyinWithPhoneticSymbol(const QString& text)
{
    return transliterated(text, "Han-Latin");
}

QString jn_pinyin(const QString& text)
{
    return transliterated(text, "Han-Latin; NFD; [:Mark:] Remove; NFC");
}

QStringList jn_pinyinArray(const QString& text)
{
    static const QRegularExpression blank(R"([\t\p{Zs}])");
    return jn_pinyin(text).split(blank);
}

QString jn_pinyinWithoutBlank(const QString& text)
{
    return jn_pinyinArray(text).join("");
}

QStringList jn_pinyinInitialsArray(const QString& text)
{
    QStringList initials;
    for (const QString& syllable : jn_pinyinArray(text)) {
        if (!syllable.isEmpty())
            initials << syllable.left(1);
    }
    return initials;
}

QString jn_pinyinInitialsString(const QString& text)
{
    return jn_pinyinInitialsArray(text).join("");
}

} // namespace skrim
