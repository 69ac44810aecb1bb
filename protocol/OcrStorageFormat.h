#pragma once

#include <QFlags>

namespace skrim {

/// What text recognition is asked to write.
enum class OcrStorageFormat { CurrentImageOnly = 1, Word = 2, Excel = 4, Pdf = 8, PdfA = 16, Text = 32 };
Q_DECLARE_FLAGS(OcrStorageFormats, OcrStorageFormat)
Q_DECLARE_OPERATORS_FOR_FLAGS(OcrStorageFormats)

/// A job writes one file, so of several formats only one counts.
inline OcrStorageFormat writtenFormat(OcrStorageFormats formats)
{
    using enum OcrStorageFormat;
    for (const OcrStorageFormat format : {Word, Excel, PdfA, Pdf}) {
        if (formats.testFlag(format))
            return format;
    }
    return Text;
}

} // namespace skrim
