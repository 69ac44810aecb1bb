#include "app/Common/Foundation/PlainPropertyList.h"

#include <QStringDecoder>

namespace skrim {
namespace {

// The old plain-text form: texts quoted or bare, data in angle brackets, lists in parentheses, maps in braces, and
// comments as in C. Every leaf is a text or data. At the top level a run of "key = value;" entries without braces is
// a map too, as in a strings file.

class PlainReader {
public:
    explicit PlainReader(QString text) : text_(std::move(text)) {}

    std::optional<QVariant> read()
    {
        if (text_.startsWith(QChar(0xFEFF)))
            at_ = 1;
        if (!skipBlank() || atEnd())
            return std::nullopt;
        const qsizetype start = at_;
        std::optional<QVariant> root = readValue(0);
        if (!root || !skipBlank())
            return std::nullopt;
        if (atEnd())
            return root;
        if (root->typeId() != QMetaType::QString || text_[at_] != u'=')
            return std::nullopt;
        at_ = start;
        root = readEntries(u'\0', 0);
        return root && atEnd() ? root : std::nullopt;
    }

private:
    [[nodiscard]] bool atEnd() const { return at_ >= text_.size(); }

    static bool isBare(QChar c)
    {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"_$+/:.-").contains(c);
    }

    /// Past white space and comments; false for a comment that never ends.
    bool skipBlank()
    {
        while (!atEnd()) {
            const QChar c = text_[at_];
            if (c.isSpace()) {
                ++at_;
            } else if (c == u'/' && at_ + 1 < text_.size() && text_[at_ + 1] == u'/') {
                const qsizetype end = text_.indexOf(u'\n', at_);
                at_ = end < 0 ? text_.size() : end + 1;
            } else if (c == u'/' && at_ + 1 < text_.size() && text_[at_ + 1] == u'*') {
                const qsizetype end = text_.indexOf(u"*/", at_ + 2);
                if (end < 0)
                    return false;
                at_ = end + 2;
            } else {
                return true;
            }
        }
        return true;
    }

    std::optional<QVariant> readValue(int depth)
    {
        if (depth > kPropertyListMaxDepth || atEnd())
            return std::nullopt;
        const QChar c = text_[at_];
        if (c == u'{') {
            ++at_;
            return readEntries(u'}', depth);
        }
        if (c == u'(') {
            ++at_;
            return readList(depth);
        }
        if (c == u'<') {
            ++at_;
            return readData();
        }
        if (c == u'"' || c == u'\'') {
            ++at_;
            return readQuoted(c);
        }
        const qsizetype start = at_;
        while (!atEnd() && isBare(text_[at_]))
            ++at_;
        return at_ > start ? std::optional(QVariant(text_.mid(start, at_ - start))) : std::nullopt;
    }

    /// Entries up to the closing character, or to the end of the text when it is nul.
    std::optional<QVariant> readEntries(char16_t close, int depth)
    {
        QVariantMap map;
        while (true) {
            if (!skipBlank())
                return std::nullopt;
            if (atEnd()) {
                if (close != u'\0')
                    return std::nullopt;
                return map;
            }
            if (text_[at_] == close) {
                ++at_;
                return map;
            }
            const std::optional<QVariant> key = readValue(depth + 1);
            if (!key || key->typeId() != QMetaType::QString || !expect(u'='))
                return std::nullopt;
            if (!skipBlank())
                return std::nullopt;
            std::optional<QVariant> value = readValue(depth + 1);
            if (!value || !expect(u';'))
                return std::nullopt;
            map.insert(key->toString(), *value);
        }
    }

    std::optional<QVariant> readList(int depth)
    {
        QVariantList list;
        while (true) {
            if (!skipBlank() || atEnd())
                return std::nullopt;
            if (text_[at_] == u')') {
                ++at_;
                return list;
            }
            std::optional<QVariant> element = readValue(depth + 1);
            if (!element || !skipBlank() || atEnd())
                return std::nullopt;
            list << *element;
            if (text_[at_] == u',')
                ++at_;
            else if (text_[at_] != u')')
                return std::nullopt;
        }
    }

    bool expect(QChar c)
    {
        if (!skipBlank() || atEnd() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

    /// Pairs of hexadecimal digits, white space between them allowed, up to ">".
    std::optional<QVariant> readData()
    {
        QByteArray data;
        int high = -1;
        for (; !atEnd(); ++at_) {
            const QChar c = text_[at_];
            if (c == u'>') {
                ++at_;
                return high < 0 ? std::optional(QVariant(data)) : std::nullopt;
            }
            if (c.isSpace())
                continue;
            const int digit = hexValue(c);
            if (digit < 0)
                return std::nullopt;
            if (high < 0) {
                high = digit;
            } else {
                data.append(char(high << 4 | digit));
                high = -1;
            }
        }
        return std::nullopt;
    }

    static int hexValue(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    }

    /// A text up to the closing quote, with the escapes of C, "\U" and up to four hexadecimal digits, and "\" with up
    /// to three octal digits. Any other character after "\" stands for itself.
    std::optional<QVariant> readQuoted(QChar quote)
    {
        QString out;
        while (!atEnd()) {
            const QChar c = text_[at_++];
            if (c == quote)
                return QVariant(out);
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (atEnd())
                return std::nullopt;
            const QChar e = text_[at_++];
            static constexpr QStringView kNamed = u"abfnrtv";
            static constexpr QStringView kMeant = u"\a\b\f\n\r\t\v";
            if (const qsizetype named = kNamed.indexOf(e); named >= 0) {
                out += kMeant[named];
            } else if (e == u'U') {
                int value = 0;
                for (int count = 0; count < 4 && !atEnd() && hexValue(text_[at_]) >= 0; ++count)
                    value = value * 16 + hexValue(text_[at_++]);
                out += QChar(char16_t(value));
            } else if (e >= u'0' && e <= u'7') {
                int value = e.unicode() - u'0';
                for (int count = 1; count < 3 && !atEnd() && text_[at_] >= u'0' && text_[at_] <= u'7'; ++count)
                    value = value * 8 + (text_[at_++].unicode() - u'0');
                out += QChar(char16_t(value));
            } else {
                out += e;
            }
        }
        return std::nullopt;
    }

    QString text_;
    qsizetype at_ = 0;
};

} // namespace

std::optional<QVariant> readPlainPropertyList(QByteArrayView data)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(data);
    if (utf8.hasError())
        return std::nullopt;
    return PlainReader(std::move(text)).read();
}

} // namespace skrim
