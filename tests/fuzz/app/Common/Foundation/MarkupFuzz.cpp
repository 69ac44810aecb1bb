// The markup helpers on outside text: the XML reader, and the HTML helpers with what must hold of them.
//
// Input: one byte that chooses, then UTF-8 text.

#include "app/Common/Foundation/Markup.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace skrim;

enum class Door { Xml, Html };

/// Escaped for ASCII, a text is ASCII and reads back as it was; only U+FFFF, beyond what a reference may name, stays
/// escaped.
void checkEscaping(const QString& text)
{
    const QString escaped = jn_stringByEscapingForAsciiHTML(text);
    FUZZ_CHECK(std::ranges::all_of(escaped, [](QChar unit) { return unit.unicode() < 128; }));
    if (!text.contains(QChar(0xFFFF)))
        FUZZ_CHECK(jn_stringByUnescapingFromHTML(escaped) == text);
    FUZZ_CHECK(jn_stringByUnescapingFromHTML(jn_stringByEscapingForHTML(text)) == text);
}

/// Visits every element by the kind of what it holds. Qt's reader is not instrumented, so that only here does the
/// fuzzer see a document of a new shape as new ground.
int elementsOf(const QVariant& value)
{
    int elements = 0;
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        elements = 1;
        for (auto entry = map.begin(); entry != map.end(); ++entry)
            elements += entry.key() == "text" ? 0 : elementsOf(entry.value());
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& element : value.toList())
            elements += elementsOf(element);
    }
    return elements;
}

/// Collapsed white space has no run of blanks and none at either end.
void checkCollapsed(const QString& text)
{
    FUZZ_CHECK(!text.startsWith(u' ') && !text.endsWith(u' ') && !text.contains(u"  "));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (Door(data[0] % 2)) {
    case Door::Xml:
        if (const std::optional<QVariantMap> document = jn_XMLDictionary(text))
            FUZZ_CHECK(elementsOf(*document) >= 2); // the root map and the document's element
        break;
    case Door::Html:
        checkEscaping(text);
        checkCollapsed(jn_stringByRemovingNewLinesAndWhitespace(text));
        if (text.contains(u'<'))
            checkCollapsed(jn_stringByStrippingTags(text));
        (void)jn_stringByConvertingHTMLToPlainText(text);
        (void)jn_stringByLinkifyingURLs(text);
        (void)jn_stringWithNewLinesAsBRs(text);
        break;
    }
    return 0;
}
