#include "app/Common/Foundation/Markup.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>

namespace skrim {
namespace {

constexpr HtmlEntity kShortEntities[] = {
    {u"&quot;", 34},     {u"&amp;", 38},      {u"&apos;", 39},     {u"&lt;", 60},       {u"&gt;", 62},
    {u"&OElig;", 338},   {u"&oelig;", 339},   {u"&Scaron;", 352},  {u"&scaron;", 353},  {u"&Yuml;", 376},
    {u"&circ;", 710},    {u"&tilde;", 732},   {u"&ensp;", 8194},   {u"&emsp;", 8195},   {u"&thinsp;", 8201},
    {u"&zwnj;", 8204},   {u"&zwj;", 8205},    {u"&lrm;", 8206},    {u"&rlm;", 8207},    {u"&ndash;", 8211},
    {u"&mdash;", 8212},  {u"&lsquo;", 8216},  {u"&rsquo;", 8217},  {u"&sbquo;", 8218},  {u"&ldquo;", 8220},
    {u"&rdquo;", 8221},  {u"&bdquo;", 8222},  {u"&dagger;", 8224}, {u"&Dagger;", 8225}, {u"&permil;", 8240},
    {u"&lsaquo;", 8249}, {u"&rsaquo;", 8250}, {u"&euro;", 8364},
};

constexpr HtmlEntity kFullEntities[] = {
    {u"&quot;", 34},     {u"&amp;", 38},      {u"&apos;", 39},      {u"&lt;", 60},        {u"&gt;", 62},
    {u"&nbsp;", 160},    {u"&iexcl;", 161},   {u"&cent;", 162},     {u"&pound;", 163},    {u"&curren;", 164},
    {u"&yen;", 165},     {u"&brvbar;", 166},  {u"&sect;", 167},     {u"&uml;", 168},      {u"&copy;", 169},
    {u"&ordf;", 170},    {u"&laquo;", 171},   {u"&not;", 172},      {u"&shy;", 173},      {u"&reg;", 174},
    {u"&macr;", 175},    {u"&deg;", 176},     {u"&plusmn;", 177},   {u"&sup2;", 178},     {u"&sup3;", 179},
    {u"&acute;", 180},   {u"&micro;", 181},   {u"&para;", 182},     {u"&middot;", 183},   {u"&cedil;", 184},
    {u"&sup1;", 185},    {u"&ordm;", 186},    {u"&raquo;", 187},    {u"&frac14;", 188},   {u"&frac12;", 189},
    {u"&frac34;", 190},  {u"&iquest;", 191},  {u"&Agrave;", 192},   {u"&Aacute;", 193},   {u"&Acirc;", 194},
    {u"&Atilde;", 195},  {u"&Auml;", 196},    {u"&Aring;", 197},    {u"&AElig;", 198},    {u"&Ccedil;", 199},
    {u"&Egrave;", 200},  {u"&Eacute;", 201},  {u"&Ecirc;", 202},    {u"&Euml;", 203},     {u"&Igrave;", 204},
    {u"&Iacute;", 205},  {u"&Icirc;", 206},   {u"&Iuml;", 207},     {u"&ETH;", 208},      {u"&Ntilde;", 209},
    {u"&Ograve;", 210},  {u"&Oacute;", 211},  {u"&Ocirc;", 212},    {u"&Otilde;", 213},   {u"&Ouml;", 214},
    {u"&times;", 215},   {u"&Oslash;", 216},  {u"&Ugrave;", 217},   {u"&Uacute;", 218},   {u"&Ucirc;", 219},
    {u"&Uuml;", 220},    {u"&Yacute;", 221},  {u"&THORN;", 222},    {u"&szlig;", 223},    {u"&agrave;", 224},
    {u"&aacute;", 225},  {u"&acirc;", 226},   {u"&atilde;", 227},   {u"&auml;", 228},     {u"&aring;", 229},
    {u"&aelig;", 230},   {u"&ccedil;", 231},  {u"&egrave;", 232},   {u"&eacute;", 233},   {u"&ecirc;", 234},
    {u"&euml;", 235},    {u"&igrave;", 236},  {u"&iacute;", 237},   {u"&icirc;", 238},    {u"&iuml;", 239},
    {u"&eth;", 240},     {u"&ntilde;", 241},  {u"&ograve;", 242},   {u"&oacute;", 243},   {u"&ocirc;", 244},
    {u"&otilde;", 245},  {u"&ouml;", 246},    {u"&divide;", 247},   {u"&oslash;", 248},   {u"&ugrave;", 249},
    {u"&uacute;", 250},  {u"&ucirc;", 251},   {u"&uuml;", 252},     {u"&yacute;", 253},   {u"&thorn;", 254},
    {u"&yuml;", 255},    {u"&OElig;", 338},   {u"&oelig;", 339},    {u"&Scaron;", 352},   {u"&scaron;", 353},
    {u"&Yuml;", 376},    {u"&fnof;", 402},    {u"&circ;", 710},     {u"&tilde;", 732},    {u"&Alpha;", 913},
    {u"&Beta;", 914},    {u"&Gamma;", 915},   {u"&Delta;", 916},    {u"&Epsilon;", 917},  {u"&Zeta;", 918},
    {u"&Eta;", 919},     {u"&Theta;", 920},   {u"&Iota;", 921},     {u"&Kappa;", 922},    {u"&Lambda;", 923},
    {u"&Mu;", 924},      {u"&Nu;", 925},      {u"&Xi;", 926},       {u"&Omicron;", 927},  {u"&Pi;", 928},
    {u"&Rho;", 929},     {u"&Sigma;", 931},   {u"&Tau;", 932},      {u"&Upsilon;", 933},  {u"&Phi;", 934},
    {u"&Chi;", 935},     {u"&Psi;", 936},     {u"&Omega;", 937},    {u"&alpha;", 945},    {u"&beta;", 946},
    {u"&gamma;", 947},   {u"&delta;", 948},   {u"&epsilon;", 949},  {u"&zeta;", 950},     {u"&eta;", 951},
    {u"&theta;", 952},   {u"&iota;", 953},    {u"&kappa;", 954},    {u"&lambda;", 955},   {u"&mu;", 956},
    {u"&nu;", 957},      {u"&xi;", 958},      {u"&omicron;", 959},  {u"&pi;", 960},       {u"&rho;", 961},
    {u"&sigmaf;", 962},  {u"&sigma;", 963},   {u"&tau;", 964},      {u"&upsilon;", 965},  {u"&phi;", 966},
    {u"&chi;", 967},     {u"&psi;", 968},     {u"&omega;", 969},    {u"&thetasym;", 977}, {u"&upsih;", 978},
    {u"&piv;", 982},     {u"&ensp;", 8194},   {u"&emsp;", 8195},    {u"&thinsp;", 8201},  {u"&zwnj;", 8204},
    {u"&zwj;", 8205},    {u"&lrm;", 8206},    {u"&rlm;", 8207},     {u"&ndash;", 8211},   {u"&mdash;", 8212},
    {u"&lsquo;", 8216},  {u"&rsquo;", 8217},  {u"&sbquo;", 8218},   {u"&ldquo;", 8220},   {u"&rdquo;", 8221},
    {u"&bdquo;", 8222},  {u"&dagger;", 8224}, {u"&Dagger;", 8225},  {u"&bull;", 8226},    {u"&hellip;", 8230},
    {u"&permil;", 8240}, {u"&prime;", 8242},  {u"&Prime;", 8243},   {u"&lsaquo;", 8249},  {u"&rsaquo;", 8250},
    {u"&oline;", 8254},  {u"&frasl;", 8260},  {u"&euro;", 8364},    {u"&image;", 8465},   {u"&weierp;", 8472},
    {u"&real;", 8476},   {u"&trade;", 8482},  {u"&alefsym;", 8501}, {u"&larr;", 8592},    {u"&uarr;", 8593},
    {u"&rarr;", 8594},   {u"&darr;", 8595},   {u"&harr;", 8596},    {u"&crarr;", 8629},   {u"&lArr;", 8656},
    {u"&uArr;", 8657},   {u"&rArr;", 8658},   {u"&dArr;", 8659},    {u"&hArr;", 8660},    {u"&forall;", 8704},
    {u"&part;", 8706},   {u"&exist;", 8707},  {u"&empty;", 8709},   {u"&nabla;", 8711},   {u"&isin;", 8712},
    {u"&notin;", 8713},  {u"&ni;", 8715},     {u"&prod;", 8719},    {u"&sum;", 8721},     {u"&minus;", 8722},
    {u"&lowast;", 8727}, {u"&radic;", 8730},  {u"&prop;", 8733},    {u"&infin;", 8734},   {u"&ang;", 8736},
    {u"&and;", 8743},    {u"&or;", 8744},     {u"&cap;", 8745},     {u"&cup;", 8746},     {u"&int;", 8747},
    {u"&there4;", 8756}, {u"&sim;", 8764},    {u"&cong;", 8773},    {u"&asymp;", 8776},   {u"&ne;", 8800},
    {u"&equiv;", 8801},  {u"&le;", 8804},     {u"&ge;", 8805},      {u"&sub;", 8834},     {u"&sup;", 8835},
    {u"&nsub;", 8836},   {u"&sube;", 8838},   {u"&supe;", 8839},    {u"&oplus;", 8853},   {u"&otimes;", 8855},
    {u"&perp;", 8869},   {u"&sdot;", 8901},   {u"&lceil;", 8968},   {u"&rceil;", 8969},   {u"&lfloor;", 8970},
    {u"&rfloor;", 8971}, {u"&lang;", 9001},   {u"&rang;", 9002},    {u"&loz;", 9674},     {u"&spades;", 9824},
    {u"&clubs;", 9827},  {u"&hearts;", 9829}, {u"&diams;", 9830},
};

constexpr qsizetype kMaxXmlDepth = 512;

bool isLineBreak(QChar character)
{
    switch (character.unicode()) {
    case u'\n':
    case u'\r':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isWhiteSpace(QChar character)
{
    return isLineBreak(character) || character == u' ' || character == u'\t';
}

/// The character of a reference such as "&#65;", "&#x41;" or "&lt;", or nothing.
std::optional<QChar> referencedCharacter(QStringView reference)
{
    if (reference.size() < 4 || reference.size() > 10)
        return std::nullopt;
    if (reference[1] == u'#') {
        const bool hexadecimal = reference[2] == u'x' || reference[2] == u'X';
        QStringView digits = reference.sliced(hexadecimal ? 3 : 2).chopped(1);
        if (!hexadecimal) {
            // Leading white space and a sign, as a decimal reading takes them.
            while (!digits.isEmpty() && isWhiteSpace(digits.front()))
                digits = digits.sliced(1);
        }
        const QStringView body =
            !hexadecimal && !digits.isEmpty() && (digits[0] == u'+' || digits[0] == u'-') ? digits.sliced(1) : digits;
        const auto isDigit = [&](QChar c) {
            return c.unicode() < 128 && (hexadecimal ? std::isxdigit(c.unicode()) : std::isdigit(c.unicode()));
        };
        bool isNumber = false;
        const qint64 value = digits.toLongLong(&isNumber, hexadecimal ? 16 : 10);
        if (body.isEmpty() || !std::ranges::all_of(body, isDigit) || !isNumber || value < 1 || value > 65534)
            return std::nullopt;
        return QChar(char16_t(value));
    }
    const std::span<const HtmlEntity> table = fullHtmlEntities();
    const auto entity = std::ranges::find(table, reference, &HtmlEntity::text);
    return entity == table.end() ? std::nullopt : std::optional(QChar(entity->unit));
}

/// A blank, unless nothing is written yet or the text has ended.
void appendBlank(QString& result, qsizetype at, qsizetype length)
{
    if (!result.isEmpty() && at < length)
        result += u' ';
}

/// Past the next occurrence of the mark, or at the end.
qsizetype skipPast(const QString& text, qsizetype from, QStringView mark)
{
    const qsizetype found = text.indexOf(mark, from);
    return found < 0 ? text.size() : found + mark.size();
}

bool isInlineTag(const QString& name)
{
    static const QSet<QString> inlineTags = {"a",      "b",    "i",    "q",       "span", "em",
                                             "strong", "cite", "abbr", "acronym", "label"};
    return inlineTags.contains(name.toLower());
}

/// Files the finished element under its name in its parent: alone, or in a list once the name repeats.
void fileElement(QVariantMap& parent, const QString& name, QVariantMap element)
{
    QVariant& slot = parent[name];
    if (slot.isNull()) {
        slot = element;
    } else if (slot.typeId() == QMetaType::QVariantList) {
        // Taken out of the slot first, so that the list is not shared and grows without being copied.
        QVariantList list = slot.toList();
        slot.clear();
        list.append(element);
        slot = std::move(list);
    } else {
        slot = QVariantList{slot, element};
    }
}

} // namespace

std::span<const HtmlEntity> shortHtmlEntities()
{
    return kShortEntities;
}

std::span<const HtmlEntity> fullHtmlEntities()
{
    return kFullEntities;
}

QString jn_stringByEscapingHTMLUsingTable(const QString& text, std::span<const HtmlEntity> table, bool escapingUnicode)
{
    QString result;
    result.reserve(text.size());
    for (const QChar unit : text) {
        const auto entity = std::ranges::lower_bound(table, unit.unicode(), {}, &HtmlEntity::unit);
        if (entity != table.end() && entity->unit == unit.unicode())
            result += entity->text;
        else if (escapingUnicode && unit.unicode() > 127)
            result += QString::asprintf("&#%d;", int(unit.unicode()));
        else
            result += unit;
    }
    return result;
}

QString jn_stringByEscapingForHTML(const QString& text)
{
    return jn_stringByEscapingHTMLUsingTable(text, shortHtmlEntities(), false);
}

QString jn_stringByEscapingForAsciiHTML(const QString& text)
{
    return jn_stringByEscapingHTMLUsingTable(text, fullHtmlEntities(), true);
}

QString jn_stringByUnescapingFromHTML(const QString& text)
{
    QString result = text;
    // From the last "&" back, so that what is replaced lies behind what is still to be read.
    qsizetype limit = result.size();
    for (qsizetype amp = result.lastIndexOf(u'&'); amp >= 0; amp = amp > 0 ? result.lastIndexOf(u'&', amp - 1) : -1) {
        // Only as far as the "&" handled before, so that the whole text is read once.
        const qsizetype found = QStringView(result).sliced(amp + 1, limit - amp - 1).indexOf(u';');
        const qsizetype semicolon = found < 0 ? -1 : amp + 1 + found;
        if (semicolon >= 0) {
            if (const std::optional<QChar> character =
                    referencedCharacter(QStringView(result).sliced(amp, semicolon - amp + 1)))
                result.replace(amp, semicolon - amp + 1, *character);
        }
        limit = amp;
    }
    return result;
}

QString jn_stringWithNewLinesAsBRs(const QString& text)
{
    QString result;
    for (qsizetype at = 0; at < text.size();) {
        if (!isLineBreak(text[at])) {
            result += text[at++];
        } else if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') {
            result += u"<br />";
            at += 2;
        } else {
            for (; at < text.size() && isLineBreak(text[at]); ++at)
                result += u"<br />";
        }
    }
    return result;
}

QString jn_stringByRemovingNewLinesAndWhitespace(const QString& text)
{
    QString result;
    for (qsizetype at = 0; at < text.size();) {
        if (!isWhiteSpace(text[at])) {
            result += text[at++];
            continue;
        }
        while (at < text.size() && isWhiteSpace(text[at]))
            ++at;
        appendBlank(result, at, text.size());
    }
    return result;
}

QString jn_stringByLinkifyingURLs(const QString& text)
{
    static const QRegularExpression address(
        R"((?<!=")\b((http|https):\/\/[\w\-_]+(\.[\w\-_]+)+([\w\-\.,@?^=%%&amp;:/~\+#]*[\w\-\@?^=%%&amp;/~\+#])?))",
        QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).replace(address, R"(<a href="\1" class="linkified">\1</a>)");
}

QString jn_stringByStrippingTags(const QString& text)
{
    if (!text.contains(u'<'))
        return text;
    QStringList tags;
    for (qsizetype open = text.indexOf(u'<'); open >= 0;) {
        const qsizetype close = text.indexOf(u'>', open);
        const QString tag = text.mid(open, close < 0 ? -1 : close - open) + u'>';
        if (!tags.contains(tag))
            tags << tag;
        open = close < 0 ? -1 : text.indexOf(u'<', close);
    }
    static const QSet<QString> vanishing = {"<a>",      "</a>",      "<span>", "</span>",
                                            "<strong>", "</strong>", "<em>",   "</em>"};
    QString result = text;
    for (const QString& tag : tags)
        result.replace(tag, vanishing.contains(tag) ? "" : " ");
    return jn_stringByRemovingNewLinesAndWhitespace(result);
}

QString jn_stringByConvertingHTMLToPlainText(const QString& text)
{
    QString result;
    const qsizetype length = text.size();
    for (qsizetype at = 0; at < length;) {
        const QChar character = text[at];
        if (character == u'<') {
            const QStringView rest = QStringView(text).sliced(at + 1);
            if (rest.startsWith(u"!--")) {
                at = skipPast(text, at + 4, u"-->");
            } else if (rest.startsWith(u"script")) {
                at = skipPast(text, at + 7, u"</script>");
            } else {
                bool blank = false;
                if (rest.startsWith(u'/')) {
                    qsizetype nameEnd = at + 2;
                    while (nameEnd < length && text[nameEnd].unicode() < 128 && text[nameEnd].isLetter())
                        ++nameEnd;
                    const QString name = text.mid(at + 2, nameEnd - at - 2);
                    blank = name.isEmpty() || !isInlineTag(name);
                }
                at = skipPast(text, at + 1, u">");
                if (blank)
                    appendBlank(result, at, length);
            }
        } else if (isWhiteSpace(character)) {
            while (at < length && isWhiteSpace(text[at]))
                ++at;
            appendBlank(result, at, length);
        } else {
            result += character;
            ++at;
        }
    }
    return jn_stringByUnescapingFromHTML(result);
}

std::optional<QVariantMap> jn_XMLDictionary(const QString& xml)
{
    QXmlStreamReader reader(xml.toUtf8());
    std::vector<QVariantMap> open(1);
    std::vector<QString> names;
    QString characters;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (qsizetype(names.size()) >= kMaxXmlDepth)
                return std::nullopt;
            QVariantMap element;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            open.push_back(element);
            names.push_back(reader.qualifiedName().toString());
            break;
        }
        case QXmlStreamReader::Characters:
            characters += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            QVariantMap element = std::move(open.back());
            open.pop_back();
            if (!characters.isEmpty())
                element.insert("text", std::exchange(characters, QString()));
            fileElement(open.back(), names.back(), std::move(element));
            names.pop_back();
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return open.front();
}

} // namespace skrim
