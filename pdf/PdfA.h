#pragma once

#include <string>

class QPDF;

namespace skrim {

/// Adds what PDF/A-2b asks of the catalogue: the XMP record and an sRGB output intent. `producer` is plain text, and
/// the same as in the document's information. Throws as qpdf does.
void addPdfAParts(QPDF& pdf, const std::string& producer);

} // namespace skrim
