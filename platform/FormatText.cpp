#include "platform/FormatText.h"

#include <QRegularExpression>

namespace skrim {
namespace {

QString formatted(const FormatArgument& argument, const QString& flags, QChar conversion)
{
    if (const auto* text = std::get_if<QString>(&argument.value))
        return *text;

    const auto* whole = std::get_if<qint64>(&argument.value);
    const double number = whole ? double(*whole) : std::get<double>(argument.value);
    const QByteArray start = '%' + flags.toLatin1();
    if (QStringView(u"feg").contains(conversion))
        return QString::asprintf(QByteArray(start + conversion.toLatin1()).constData(), number);
    if (!whole)
        return QString::number(number);
    const char integerConversion = QStringView(u"xXu").contains(conversion) ? conversion.toLatin1() : 'd';
    return QString::asprintf(QByteArray(start + "ll" + integerConversion).constData(), *whole);
}

} // namespace

QString formatTextWith(const QString& pattern, std::initializer_list<FormatArgument> arguments)
{
    // Never destroyed: threads may still log while the program ends.
    static const auto& placeholder =
        *new QRegularExpression(R"(%%|%(?:(\d)\$)?([-+0]?\d{0,3}(?:\.\d{1,2})?)[hlz]{0,2}([@dieufgxXs]))");

    QString result;
    qsizetype copied = 0;
    size_t next = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        result += QStringView(pattern).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (!match.hasCaptured(3)) {
            result += u'%';
            continue;
        }
        const size_t index = match.hasCaptured(1) ? match.captured(1).toUInt() - 1 : next++;
        result += index < arguments.size()
                      ? formatted(std::data(arguments)[index], match.captured(2), match.captured(3).front())
                      : match.captured();
    }
    return result += QStringView(pattern).mid(copied);
}

} // namespace skrim
