#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>
#include <span>

/// Texts as HTML or XML: character references, line-break tags, white space, links, tags, plain text, and a small XML
/// document as nested maps. Outside input gives an empty or failed answer, never more. Stateless; any thread.
namespace skrim {

/// A named character reference and the UTF-16 code unit it stands for.
struct HtmlEntity {
    QStringView text;
    char16_t unit;
};

/// The special characters of HTML 4.01 and "&apos;", sorted by code unit.
std::span<const HtmlEntity> shortHtmlEntities();
/// All 252 character entities of HTML 4.01 and "&apos;", sorted by code unit.
std::span<const HtmlEntity> fullHtmlEntities();

/// Each UTF-16 code unit of the table as its entity; with `escapingUnicode`, every other one above 127 as "&#N;".
QString jn_stringByEscapingHTMLUsingTable(const QString& text, std::span<const HtmlEntity> table, bool escapingUnicode);
/// "<&\"'>" and the special characters as entities; other characters unchanged.
QString jn_stringByEscapingForHTML(const QString& text);
/// Pure ASCII: every entity of HTML 4.01, and a decimal reference for the rest above 127.
QString jn_stringByEscapingForAsciiHTML(const QString& text);

/// Named, decimal and hexadecimal references of 4 to 10 characters replaced by their character, one level deep:
/// "&amp;lt;" gives "&lt;". References to 0 or beyond 65534, and unknown names, stay.
QString jn_stringByUnescapingFromHTML(const QString& text);

/// "<br />" for each line break; CR LF is one.
QString jn_stringWithNewLinesAsBRs(const QString& text);

/// Each run of white space and line breaks as one blank, none at either end.
QString jn_stringByRemovingNewLinesAndWhitespace(const QString& text);

/// Web addresses in `<a href="…" class="linkified">…</a>`, except those already in an attribute.
QString jn_stringByLinkifyingURLs(const QString& text);

/// Tags removed, the bare a, span, strong and em tags without a trace and the others leaving a blank; white space
/// collapsed.
QString jn_stringByStrippingTags(const QString& text);

/// The readable text of an HTML fragment: no comments, scripts or tags, a blank where a block ends, white space
/// collapsed, references replaced.
QString jn_stringByConvertingHTMLToPlainText(const QString& text);

/// The document as maps: each element a map of its attributes under its name in its parent's, a list where a name
/// repeats, and its character data under "text". The root map holds the document's element. Nothing when it does not
/// parse or nests deeper than 512 elements.
std::optional<QVariantMap> jn_XMLDictionary(const QString& xml);

} // namespace skrim
