#pragma once

#include "protocol/LexioProtocol.h"
#include "text_recognition_service/RecognizedPage.h"

namespace skrim::lexio {

/// Takes a job's pages in order. The document appears, in the place of any older file, only through a `commit` that
/// succeeds. One thread at a time.
class DocumentWriter {
public:
    virtual ~DocumentWriter() = default;

    /// The first failure so far. It tells at once of a file that cannot be created.
    virtual Status status() const = 0;
    virtual void addPage(const RecognizedPage& page) = 0;
    virtual Status commit() = 0;
};

/// The one for the job's format.
std::unique_ptr<DocumentWriter> makeDocumentWriter(const Job& job);

/// UTF-8, line for line, with an empty line after each paragraph and a form feed between pages.
std::unique_ptr<DocumentWriter> makeTextWriter(const QString& path);
/// Paragraphs that flow, with headings in their relative size. Each page begins a new one.
std::unique_ptr<DocumentWriter> makeRtfWriter(const QString& path);
/// A sheet for each page.
std::unique_ptr<DocumentWriter> makeWorkbookWriter(const QString& path);
/// Each page's picture, with its words lying invisibly over it. With a paper, the pictures are fitted onto that.
std::unique_ptr<DocumentWriter> makeSearchablePdfWriter(const QString& path, bool pdfA, QSize paperPt);

} // namespace skrim::lexio
