#include "app/Common/Foundation/PropertyList.h"

#include "app/Common/Foundation/PlainPropertyList.h"

#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <cmath>
#include <set>

namespace skrim {
namespace {

constexpr QByteArrayView kBinaryMagic = "bplist00";
constexpr qsizetype kTrailerBytes = 32;

/// Dates count seconds from the first moment of 2001 (UTC).
const QDateTime kReferenceDate(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());

double secondsSinceReference(const QDateTime& date);
std::optional<QDateTime> dateAt(double seconds);

enum class Kind { Boolean, Integer, Unsigned, Real, Date, Data, Text, List, Map, None };

Kind kindOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return Kind::Integer;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return value.toULongLong() > quint64(std::numeric_limits<qint64>::max()) ? Kind::Unsigned : Kind::Integer;
    case QMetaType::Float:
    case QMetaType::Double:
        return std::isfinite(value.toDouble()) ? Kind::Real : Kind::None;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() && dateAt(secondsSinceReference(value.toDateTime())) ? Kind::Date
                                                                                                 : Kind::None;
    case QMetaType::QByteArray:
        return Kind::Data;
    case QMetaType::QString:
        return Kind::Text;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return Kind::List;
    case QMetaType::QVariantMap:
        return Kind::Map;
    default:
        return Kind::None;
    }
}

double secondsSinceReference(const QDateTime& date)
{
    return double(kReferenceDate.msecsTo(date)) / 1000.0;
}

std::optional<QDateTime> dateAt(double seconds)
{
    // Some 30000 years either way, within which milliseconds are exact in a double.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e12)
        return std::nullopt;
    return kReferenceDate.addMSecs(qint64(std::llround(seconds * 1000.0)));
}

// The binary form: objects, a table of their offsets, and a trailer that says where the table lies.

class BinaryWriter {
public:
    [[nodiscard]] std::optional<QByteArray> write(const QVariant& root)
    {
        if (!collect(root, 0))
            return std::nullopt;
        refBytes_ = objects_.size() < 0x100 ? 1 : objects_.size() < 0x10000 ? 2 : 4;
        QByteArray out(kBinaryMagic.data(), kBinaryMagic.size());
        QList<quint64> offsets;
        next_ = 0;
        for (const QVariant& object : std::as_const(objects_)) {
            offsets << quint64(out.size());
            writeObject(out, object);
        }
        const quint64 tableOffset = quint64(out.size());
        const int offsetBytes = tableOffset < 0x100 ? 1 : tableOffset < 0x10000 ? 2 : tableOffset < 0x100000000 ? 4 : 8;
        for (const quint64 offset : offsets)
            appendBigEndian(out, offset, offsetBytes);
        out.append(6, '\0');
        out.append(char(offsetBytes));
        out.append(char(refBytes_));
        appendBigEndian(out, quint64(objects_.size()), 8);
        appendBigEndian(out, 0, 8);
        appendBigEndian(out, tableOffset, 8);
        return out;
    }

private:
    /// Every object in the order written: a container before what it holds, which follows it depth first.
    bool collect(const QVariant& value, int depth)
    {
        const Kind kind = kindOf(value);
        if (kind == Kind::None || depth > kPropertyListMaxDepth)
            return false;
        objects_ << value;
        if (kind == Kind::List) {
            for (const QVariant& element : value.toList()) {
                if (!collect(element, depth + 1))
                    return false;
            }
        } else if (kind == Kind::Map) {
            const QVariantMap map = value.toMap();
            for (auto entry = map.begin(); entry != map.end(); ++entry)
                objects_ << entry.key();
            for (const QVariant& element : map) {
                if (!collect(element, depth + 1))
                    return false;
            }
        }
        return true;
    }

    static void appendBigEndian(QByteArray& out, quint64 value, int bytes)
    {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
            out.append(char((value >> shift) & 0xFF));
    }

    static void appendMarker(QByteArray& out, int type, quint64 count)
    {
        if (count < 15) {
            out.append(char((type << 4) | int(count)));
            return;
        }
        out.append(char((type << 4) | 0xF));
        appendInteger(out, qint64(count));
    }

    static void appendInteger(QByteArray& out, qint64 value)
    {
        // One, two and four bytes are read as unsigned, eight as signed.
        const int power = value < 0 ? 3 : value < 0x100 ? 0 : value < 0x10000 ? 1 : value < 0x100000000 ? 2 : 3;
        out.append(char(0x10 | power));
        appendBigEndian(out, quint64(value), 1 << power);
    }

    void writeObject(QByteArray& out, const QVariant& value)
    {
        ++next_; // this object's index is next_ - 1; what it holds follows in `objects_`
        switch (kindOf(value)) {
        case Kind::Boolean:
            out.append(char(value.toBool() ? 0x09 : 0x08));
            break;
        case Kind::Integer:
            appendInteger(out, value.toLongLong());
            break;
        case Kind::Unsigned:
            out.append(char(0x14));
            appendBigEndian(out, 0, 8);
            appendBigEndian(out, value.toULongLong(), 8);
            break;
        case Kind::Real: {
            out.append(char(0x23));
            appendBigEndian(out, std::bit_cast<quint64>(value.toDouble()), 8);
            break;
        }
        case Kind::Date:
            out.append(char(0x33));
            appendBigEndian(out, std::bit_cast<quint64>(secondsSinceReference(value.toDateTime())), 8);
            break;
        case Kind::Data: {
            const QByteArray bytes = value.toByteArray();
            appendMarker(out, 0x4, quint64(bytes.size()));
            out.append(bytes);
            break;
        }
        case Kind::Text: {
            const QString text = value.toString();
            if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 128; })) {
                appendMarker(out, 0x5, quint64(text.size()));
                out.append(text.toLatin1());
            } else {
                appendMarker(out, 0x6, quint64(text.size()));
                for (const QChar unit : text)
                    appendBigEndian(out, unit.unicode(), 2);
            }
            break;
        }
        case Kind::List: {
            const QVariantList list = value.toList();
            appendMarker(out, 0xA, quint64(list.size()));
            qsizetype child = next_;
            for (const QVariant& element : list) {
                appendBigEndian(out, quint64(child), refBytes_);
                child += subtreeSize(element);
            }
            break;
        }
        case Kind::Map: {
            const QVariantMap map = value.toMap();
            appendMarker(out, 0xD, quint64(map.size()));
            qsizetype child = next_;
            for (qsizetype key = 0; key < map.size(); ++key)
                appendBigEndian(out, quint64(child++), refBytes_);
            for (const QVariant& element : map) {
                appendBigEndian(out, quint64(child), refBytes_);
                child += subtreeSize(element);
            }
            break;
        }
        case Kind::None:
            break;
        }
    }

    /// How many objects a value and what it holds take.
    static qsizetype subtreeSize(const QVariant& value)
    {
        qsizetype size = 1;
        if (kindOf(value) == Kind::List) {
            for (const QVariant& element : value.toList())
                size += subtreeSize(element);
        } else if (kindOf(value) == Kind::Map) {
            const QVariantMap map = value.toMap();
            size += map.size();
            for (const QVariant& element : map)
                size += subtreeSize(element);
        }
        return size;
    }

    QVariantList objects_;
    qsizetype next_ = 0;
    int refBytes_ = 1;
};

class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView data) : data_(data) {}

    [[nodiscard]] std::optional<QVariant> read()
    {
        if (data_.size() < kBinaryMagic.size() + kTrailerBytes || !data_.startsWith(kBinaryMagic))
            return std::nullopt;
        const qsizetype trailer = data_.size() - kTrailerBytes;
        offsetBytes_ = uchar(data_[trailer + 6]);
        refBytes_ = uchar(data_[trailer + 7]);
        const quint64 objects = bigEndian(trailer + 8, 8).value_or(0);
        const quint64 top = bigEndian(trailer + 16, 8).value_or(0);
        tableOffset_ = bigEndian(trailer + 24, 8).value_or(0);
        if (!validSize(offsetBytes_) || !validSize(refBytes_) || objects == 0 || top >= objects ||
            tableOffset_ < quint64(kBinaryMagic.size()) || tableOffset_ > quint64(trailer) ||
            objects > (quint64(trailer) - tableOffset_) / quint64(offsetBytes_))
            return std::nullopt;
        objectCount_ = objects;
        return object(top, 0);
    }

private:
    static bool validSize(int bytes) { return bytes == 1 || bytes == 2 || bytes == 4 || bytes == 8; }

    std::optional<quint64> bigEndian(quint64 at, int bytes) const
    {
        if (at > quint64(data_.size()) || quint64(bytes) > quint64(data_.size()) - at)
            return std::nullopt;
        quint64 value = 0;
        for (int index = 0; index < bytes; ++index)
            value = (value << 8) | uchar(data_[qsizetype(at) + index]);
        return value;
    }

    /// The object of an index, each read once: a shared one is the same value, and one that holds itself is damage.
    std::optional<QVariant> object(quint64 index, int depth)
    {
        if (index >= objectCount_ || depth > kPropertyListMaxDepth || reading_.contains(index))
            return std::nullopt;
        if (const auto known = read_.find(index); known != read_.end())
            return known->second;
        const std::optional<quint64> offset = bigEndian(tableOffset_ + index * quint64(offsetBytes_), offsetBytes_);
        if (!offset || *offset < quint64(kBinaryMagic.size()) || *offset >= tableOffset_)
            return std::nullopt;
        reading_.insert(index);
        std::optional<QVariant> value = objectAt(*offset, depth);
        reading_.erase(index);
        if (value)
            read_.emplace(index, *value);
        return value;
    }

    /// The count after a marker, and where what it counts begins.
    std::optional<std::pair<quint64, quint64>> countAt(quint64 at, int low)
    {
        if (low != 0xF)
            return std::pair(quint64(low), at + 1);
        const std::optional<quint64> marker = bigEndian(at + 1, 1);
        if (!marker || (*marker >> 4) != 0x1 || (*marker & 0xF) > 3)
            return std::nullopt;
        const int bytes = 1 << (*marker & 0xF);
        const std::optional<quint64> count = bigEndian(at + 2, bytes);
        if (!count)
            return std::nullopt;
        return std::pair(*count, at + 2 + quint64(bytes));
    }

    /// Whether `count` items of `size` bytes fit between `at` and the offset table.
    bool fits(quint64 at, quint64 count, quint64 size) const
    {
        return at <= tableOffset_ && count <= (tableOffset_ - at) / size;
    }

    std::optional<QVariant> objectAt(quint64 at, int depth)
    {
        const std::optional<quint64> marker = bigEndian(at, 1);
        if (!marker)
            return std::nullopt;
        const int type = int(*marker >> 4);
        const int low = int(*marker & 0xF);
        switch (type) {
        case 0x0:
            if (low == 0x8 || low == 0x9)
                return QVariant(low == 0x9);
            return std::nullopt;
        case 0x1: {
            if (low > 4)
                return std::nullopt;
            if (low == 4) {
                const std::optional<quint64> high = bigEndian(at + 1, 8);
                const std::optional<quint64> value = bigEndian(at + 9, 8);
                if (!high || !value || (*high != 0 && *high != ~0ull))
                    return std::nullopt;
                return *high == 0 && *value > quint64(std::numeric_limits<qint64>::max()) ? QVariant(*value)
                                                                                          : QVariant(qint64(*value));
            }
            const int bytes = 1 << low;
            const std::optional<quint64> value = bigEndian(at + 1, bytes);
            return value ? std::optional(QVariant(qint64(*value))) : std::nullopt;
        }
        case 0x2: {
            if (low != 2 && low != 3)
                return std::nullopt;
            const std::optional<quint64> bits = bigEndian(at + 1, 1 << low);
            if (!bits)
                return std::nullopt;
            return QVariant(low == 2 ? double(std::bit_cast<float>(quint32(*bits))) : std::bit_cast<double>(*bits));
        }
        case 0x3: {
            const std::optional<quint64> bits = low == 3 ? bigEndian(at + 1, 8) : std::nullopt;
            const std::optional<QDateTime> date = bits ? dateAt(std::bit_cast<double>(*bits)) : std::nullopt;
            return date ? std::optional(QVariant(*date)) : std::nullopt;
        }
        case 0x4:
        case 0x5:
        case 0x6: {
            const auto count = countAt(at, low);
            const quint64 unitBytes = type == 0x6 ? 2 : 1;
            if (!count || !fits(count->second, count->first, unitBytes))
                return std::nullopt;
            const char* start = data_.data() + count->second;
            const qsizetype size = qsizetype(count->first);
            if (type == 0x4)
                return QVariant(QByteArray(start, size));
            if (type == 0x5)
                return QVariant(QString::fromLatin1(start, size));
            QString text(size, Qt::Uninitialized);
            for (qsizetype unit = 0; unit < size; ++unit)
                text[unit] = QChar(qFromBigEndian<quint16>(start + 2 * unit));
            return QVariant(text);
        }
        case 0xA:
        case 0xD: {
            const auto count = countAt(at, low);
            const quint64 references = type == 0xD ? 2 : 1;
            if (!count || count->first > std::numeric_limits<quint64>::max() / references ||
                !fits(count->second, count->first * references, quint64(refBytes_)))
                return std::nullopt;
            const auto reference = [&](quint64 item) {
                return bigEndian(count->second + item * quint64(refBytes_), refBytes_).value_or(objectCount_);
            };
            if (type == 0xA) {
                QVariantList list;
                for (quint64 item = 0; item < count->first; ++item) {
                    std::optional<QVariant> element = object(reference(item), depth + 1);
                    if (!element)
                        return std::nullopt;
                    list << *element;
                }
                return QVariant(list);
            }
            QVariantMap map;
            for (quint64 item = 0; item < count->first; ++item) {
                const std::optional<QVariant> key = object(reference(item), depth + 1);
                std::optional<QVariant> element = object(reference(count->first + item), depth + 1);
                if (!key || key->typeId() != QMetaType::QString || !element)
                    return std::nullopt;
                map.insert(key->toString(), *element);
            }
            return QVariant(map);
        }
        default:
            return std::nullopt;
        }
    }

    QByteArrayView data_;
    int offsetBytes_ = 0;
    int refBytes_ = 0;
    quint64 tableOffset_ = 0;
    quint64 objectCount_ = 0;
    std::set<quint64> reading_;
    std::map<quint64, QVariant> read_;
};

// The XML form.

bool writeXmlValue(QXmlStreamWriter& xml, const QVariant& value, int depth)
{
    if (depth > kPropertyListMaxDepth)
        return false;
    switch (kindOf(value)) {
    case Kind::Boolean:
        xml.writeEmptyElement(value.toBool() ? "true" : "false");
        return true;
    case Kind::Integer:
        xml.writeTextElement("integer", QString::number(value.toLongLong()));
        return true;
    case Kind::Unsigned:
        xml.writeTextElement("integer", QString::number(value.toULongLong()));
        return true;
    case Kind::Real:
        xml.writeTextElement("real", QString::number(value.toDouble(), 'g', 17));
        return true;
    case Kind::Date: {
        // The XML form's dates have years of four digits.
        const QDateTime date = value.toDateTime().toUTC();
        if (date.date().year() < 1 || date.date().year() > 9999)
            return false;
        xml.writeTextElement("date", date.toString("yyyy-MM-dd'T'HH:mm:ss'Z'"));
        return true;
    }
    case Kind::Data:
        xml.writeTextElement("data", QString::fromLatin1(value.toByteArray().toBase64()));
        return true;
    case Kind::Text:
        xml.writeTextElement("string", value.toString());
        return true;
    case Kind::List:
        xml.writeStartElement("array");
        for (const QVariant& element : value.toList()) {
            if (!writeXmlValue(xml, element, depth + 1))
                return false;
        }
        xml.writeEndElement();
        return true;
    case Kind::Map: {
        xml.writeStartElement("dict");
        const QVariantMap map = value.toMap();
        for (auto entry = map.begin(); entry != map.end(); ++entry) {
            xml.writeTextElement("key", entry.key());
            if (!writeXmlValue(xml, entry.value(), depth + 1))
                return false;
        }
        xml.writeEndElement();
        return true;
    }
    case Kind::None:
        return false;
    }
    return false;
}

/// Reads the value whose start tag the reader stands on, and leaves it on its end tag.
std::optional<QVariant> readXmlValue(QXmlStreamReader& xml, int depth)
{
    if (depth > kPropertyListMaxDepth)
        return std::nullopt;
    const QStringView name = xml.name();
    if (name == u"true" || name == u"false") {
        const bool value = name == u"true";
        xml.skipCurrentElement();
        return QVariant(value);
    }
    if (name == u"array" || name == u"dict") {
        const bool isMap = name == u"dict";
        QVariantList list;
        QVariantMap map;
        std::optional<QString> key;
        while (xml.readNextStartElement()) {
            if (isMap && !key) {
                if (xml.name() != u"key")
                    return std::nullopt;
                key = xml.readElementText();
                continue;
            }
            std::optional<QVariant> element = readXmlValue(xml, depth + 1);
            if (!element)
                return std::nullopt;
            if (isMap)
                map.insert(*std::exchange(key, std::nullopt), *element);
            else
                list << *element;
        }
        if (xml.hasError() || key)
            return std::nullopt;
        return isMap ? QVariant(map) : QVariant(list);
    }
    const QString text = xml.readElementText();
    if (xml.hasError())
        return std::nullopt;
    bool isNumber = false;
    if (name == u"string")
        return QVariant(text);
    if (name == u"integer") {
        const QString digits = text.trimmed();
        const qint64 value = digits.toLongLong(&isNumber);
        if (isNumber)
            return QVariant(value);
        const quint64 large = digits.toULongLong(&isNumber);
        return isNumber ? std::optional(QVariant(large)) : std::nullopt;
    }
    if (name == u"real") {
        const double value = text.trimmed().toDouble(&isNumber);
        return isNumber ? std::optional(QVariant(value)) : std::nullopt;
    }
    if (name == u"date") {
        const QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        return date.isValid() && dateAt(secondsSinceReference(date)) ? std::optional(QVariant(date)) : std::nullopt;
    }
    if (name == u"data") {
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1());
        return decoded ? std::optional(QVariant(*decoded)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QVariant> readXml(QByteArrayView data)
{
    QXmlStreamReader xml(data.toByteArray());
    if (!xml.readNextStartElement() || xml.name() != u"plist" || !xml.readNextStartElement())
        return std::nullopt;
    std::optional<QVariant> root = readXmlValue(xml, 0);
    // Nothing but the end of the plist element may follow.
    if (!root || xml.readNextStartElement() || xml.hasError())
        return std::nullopt;
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? std::nullopt : root;
}

template <class T>
std::optional<T> rootAs(const std::optional<QVariant>& root, QMetaType::Type type)
{
    if (!root || root->typeId() != type)
        return std::nullopt;
    return root->value<T>();
}

} // namespace

std::optional<QVariant> readPropertyList(QByteArrayView data)
{
    if (data.startsWith(kBinaryMagic))
        return BinaryReader(data).read();
    if (std::optional<QVariant> root = readXml(data))
        return root;
    return readPlainPropertyList(data);
}

std::optional<QByteArray> binaryPropertyList(const QVariant& root)
{
    return BinaryWriter().write(root);
}

std::optional<QString> xmlPropertyList(const QVariant& root)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1); // a tab
    xml.writeStartDocument();
    xml.writeStartElement("plist");
    xml.writeAttribute("version", "1.0");
    if (!writeXmlValue(xml, root, 0))
        return std::nullopt;
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

std::optional<QVariantList> jn_arrayWithPlistData(QByteArrayView data)
{
    return rootAs<QVariantList>(readPropertyList(data), QMetaType::QVariantList);
}

std::optional<QVariantList> jn_arrayWithPlistString(const QString& text)
{
    return jn_arrayWithPlistData(text.toUtf8());
}

std::optional<QVariantMap> jn_dictionaryWithPlistData(QByteArrayView data)
{
    return rootAs<QVariantMap>(readPropertyList(data), QMetaType::QVariantMap);
}

std::optional<QVariantMap> jn_dictionaryWithPlistString(const QString& text)
{
    return jn_dictionaryWithPlistData(text.toUtf8());
}

std::optional<QByteArray> jn_plistData(const QVariantList& list)
{
    return binaryPropertyList(list);
}

std::optional<QByteArray> jn_plistData(const QVariantMap& map)
{
    return binaryPropertyList(map);
}

std::optional<QString> jn_plistString(const QVariantList& list)
{
    return xmlPropertyList(list);
}

std::optional<QString> jn_plistString(const QVariantMap& map)
{
    return xmlPropertyList(map);
}

} // namespace skrim
