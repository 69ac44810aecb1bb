#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <string>
#include <variant>

namespace skrim {

/// One value for `formatText`: a text, a number or an enumerator.
struct FormatArgument {
    FormatArgument(const QString& text) : value(text) {}
    FormatArgument(const char* text) : value(QString::fromUtf8(text)) {}
    FormatArgument(const std::string& text) : value(QString::fromStdString(text)) {}
    FormatArgument(std::floating_point auto number) : value(double(number)) {}
    template <class T>
    FormatArgument(T number) requires std::is_integral_v<T> || std::is_enum_v<T> : value(qint64(number))
    {
    }

    std::variant<QString, qint64, double> value;
};

QString formatTextWith(const QString& pattern, std::initializer_list<FormatArgument> arguments);

/// Fills printf-like placeholders, whatever the locale and without undefined behaviour: "%@" takes any value, as do
/// "%d", "%05ld", "%.2f", "%02X" and "%s"; "%2$@" takes the second; "%%" is the sign itself.
template <class... Args>
QString formatText(const QString& pattern, const Args&... arguments)
{
    return formatTextWith(pattern, {FormatArgument(arguments)...});
}

} // namespace skrim
