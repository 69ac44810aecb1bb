#pragma once

#include "platform/UniqueFd.h"
#include "protocol/LexioProtocol.h"
#include "text_recognition_service/engine/TextEngine.h"

#include <mutex>

namespace skrim::lexio {

/// What reading a page takes: its pixels, as its header gives them, and its file, which is read whole and then decoded.
struct PageSize {
    QSize pixels;
    qint64 fileBytes = 0;
};

/// Reads the pages of one job, which must outlive it. Several threads may read at once: each borrows an engine, so
/// there are never more engines than threads.
class PageReader {
public:
    /// Loads the first engine, so that a `MissingLanguage` is thrown before any page is touched.
    PageReader(const Job& job, std::stop_token cancelled);

    /// Takes hold of the page's file, so that renaming pages while the job runs cannot put another in its place.
    /// Not while pages are being read. Answers the page's size, or nothing, also for what is no regular file.
    PageSize open(qsizetype page);
    /// After `open`: the page is not read, as the engine would refuse it.
    bool isTooLarge(qsizetype page) const { return tooLarge_[page]; }

    /// Nothing when the page cannot be read, or the job was cancelled.
    std::optional<RecognizedPage> read(qsizetype page);

private:
    QString pathOf(qsizetype page) const;
    std::unique_ptr<TextEngine> borrowEngine();
    std::optional<RecognizedPage> readWith(TextEngine& engine, qsizetype page) const;

    const Job& job_;
    std::stop_token cancelled_;
    std::vector<UniqueFd> files_;
    std::vector<char> tooLarge_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<TextEngine>> idleEngines_;
};

} // namespace skrim::lexio
