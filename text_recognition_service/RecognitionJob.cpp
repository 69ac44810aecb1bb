#include "text_recognition_service/RecognitionJob.h"

#include "platform/Log.h"
#include "platform/OrderedPool.h"
#include "platform/SafeFile.h"
#include "text_recognition_service/engine/PageReader.h"
#include "text_recognition_service/output/DocumentWriter.h"

#include <QFileInfo>
#include <QThread>

#include <filesystem>

namespace skrim::lexio {
namespace {

using Step = Failure::Step;

constexpr qint64 kMemoryBudgetBytes = qint64(2) << 30;
/// What one engine takes: its languages, and its several copies of the page.
constexpr qint64 kEngineBytes = 64 << 20;
constexpr qint64 kEngineBytesPerPixel = 16;

/// What no peer may ask: an engine without a language reads nothing, and a document in a page's place destroys it.
/// Only installed languages are named: the engine takes an empty name for its default, which it then breaks on, and
/// any other name for a path. A document that cannot be made where it is to go, as where a folder has its name, fails
/// as its writing would, but before a book has been read for it.
std::optional<Failure> refusalOf(const Job& job)
{
    if (job.languages.isEmpty())
        return Failure{Step::LoadLanguage, {}};
    const QStringList installed = installedLanguages();
    for (const QString& language : job.languages) {
        if (!installed.contains(language))
            return Failure{Step::LoadLanguage, language};
    }
    const std::filesystem::path output = QFile::encodeName(job.savePath).toStdString();
    for (const QString& page : job.filePaths) {
        std::error_code unknown;
        if (std::filesystem::equivalent(QFile::encodeName(page).toStdString(), output, unknown))
            return Failure{Step::Export, QFileInfo(job.savePath).fileName()};
    }
    if (const Status target = job.savePath.isEmpty() ? Status() : checkFileTarget(job.savePath); !target)
        return Failure{Step::Export, target.reason()};
    return std::nullopt;
}

class RecognitionJob {
public:
    RecognitionJob(const Job& job, std::stop_token cancelled, const ShowMessage& showMessage)
        : job_(job), cancelled_(std::move(cancelled)), showMessage_(showMessage)
    {
    }

    void run()
    {
        showMessage_(Code::Initializing, kInitializingText);
        std::optional<PageReader> reader;
        if (const std::optional<Failure> refusal = refusalOf(job_)) {
            fail(*refusal);
        } else {
            try {
                writeDocument(reader.emplace(job_, cancelled_));
            } catch (const MissingLanguage& missing) {
                fail({Step::LoadLanguage, missing.what()});
            } catch (const std::exception& error) { // Such as a lack of memory.
                fail({Step::Recognize, error.what()});
            }
        }
        if (cancelled_.stop_requested() && !isWritten_)
            return;
        showMessage_(Code::Unloading, kUnloadingText);
        reader.reset();
        showMessage_(Code::Ended, kEndedText);
    }

private:
    void writeDocument(PageReader& reader)
    {
        // A job killed while it wrote, or whose application was, left its hidden files there.
        if (!job_.savePath.isEmpty())
            removeStaleTemporaryFiles(QFileInfo(job_.savePath).path());
        const std::unique_ptr<DocumentWriter> writer = makeDocumentWriter(job_);
        if (!writer->status())
            return fail({Step::Export, writer->status().reason()});
        loadPages(reader);
        recognizePages(reader, *writer);
        if (cancelled_.stop_requested() || recognizedCount_ == 0)
            return;
        showMessage_(Code::Exporting, kExportingText);
        const Status written = writer->commit();
        isWritten_ = bool(written);
        if (!written)
            fail({Step::Export, written.reason()});
    }

    /// Only their headers: a book does not fit into memory, so each page is decoded when its turn comes.
    void loadPages(PageReader& reader)
    {
        const qsizetype count = job_.filePaths.size();
        for (qsizetype page = 0; page < count && !cancelled_.stop_requested(); ++page) {
            showMessage_(Code::Loading, formatText("%@ %d/%ld", kLoadingText, page + 1, count));
            // A file is counted as well as its pixels: one whose header cannot be read is still read whole.
            const PageSize size = reader.open(page);
            const qint64 pixels = qint64(size.pixels.width()) * size.pixels.height();
            largestPageBytes_ = std::max(largestPageBytes_, pixels * kEngineBytesPerPixel + size.fileBytes);
        }
    }

    void recognizePages(PageReader& reader, DocumentWriter& writer)
    {
        showPagesDone(0);
        produceInOrder(
            job_.filePaths.size(), threadCount(), [&](qsizetype page) { return reader.read(page); },
            [&](qsizetype page, const std::optional<RecognizedPage>& recognized) {
                if (cancelled_.stop_requested())
                    return false;
                if (recognized) {
                    writer.addPage(*recognized);
                    ++recognizedCount_;
                } else {
                    fail({reader.isTooLarge(page) ? Step::PageTooLarge : Step::ReadPage,
                          QFileInfo(job_.filePaths[page]).fileName()});
                }
                showPagesDone(page + 1);
                return bool(writer.status());
            });
    }

    int threadCount() const
    {
        const qint64 affordable = kMemoryBudgetBytes / (kEngineBytes + largestPageBytes_);
        return std::max(1, int(std::min<qint64>({QThread::idealThreadCount(), job_.filePaths.size(), affordable})));
    }

    void showPagesDone(qsizetype done)
    {
        const double percentage = 100.0 * double(done) / double(std::max<qsizetype>(job_.filePaths.size(), 1));
        showMessage_(Code::Recognizing, formatText("%@ %.0f%%", kRecognizingText, percentage));
    }

    void fail(const Failure& failure)
    {
        logError("text recognition for %@: %@", job_.savePath, failure.message());
        showMessage_(Code::StepFailed, failure.message());
    }

    const Job& job_;
    std::stop_token cancelled_;
    const ShowMessage& showMessage_;
    qint64 largestPageBytes_ = 0;
    qsizetype recognizedCount_ = 0;
    bool isWritten_ = false;
};

} // namespace

void runRecognitionJob(const Job& job, std::stop_token cancelled, const ShowMessage& showMessage)
{
    RecognitionJob(job, std::move(cancelled), showMessage).run();
}

} // namespace skrim::lexio
