#pragma once

#include <QString>

#include <cstdarg>

namespace skrim::bus_probe {

/// printf into a new text; the decoders' line formats are printf formats.
[[gnu::format(printf, 1, 2)]] inline QString text(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    QString result = QString::vasprintf(format, arguments);
    va_end(arguments);
    return result;
}

/// The line that says a descriptor ended before its fields did.
inline QString truncatedText(size_t had, size_t needed)
{
    return text("%zu of at least %zu bytes", had, needed);
}

} // namespace skrim::bus_probe
