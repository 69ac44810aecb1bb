#include "text_recognition_service/engine/PageReader.h"

#include "platform/SafeFile.h"
#include "text_recognition_service/engine/PageImage.h"

#include <sys/resource.h>

#include <cmath>

namespace skrim::lexio {
namespace {

/// The scale of the plain PDF export, so that a level gives the same pictures in both.
int libjpegQuality(int level)
{
    constexpr double kQualityPerLevel = 0.0075;
    return std::clamp(qRound(100 * std::sqrt(std::max(level, 0) * kQualityPerLevel)), 1, 100);
}

/// How many pages can be held open, once the process's limit is raised as far as it goes.
qsizetype mostOpenPages()
{
    constexpr qsizetype kOtherFiles = 128;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &files) == 0 ? qsizetype(files.rlim_cur) - kOtherFiles : 0;
}

} // namespace

PageReader::PageReader(const Job& job, std::stop_token cancelled)
    : job_(job), cancelled_(std::move(cancelled)), files_(job.filePaths.size()), tooLarge_(job.filePaths.size())
{
    idleEngines_.push_back(std::make_unique<TextEngine>(job.languages));
}

PageSize PageReader::open(qsizetype page)
{
    static const qsizetype kMostOpenPages = mostOpenPages();
    // Anything but a regular file, such as a FIFO that nobody writes, is a page that cannot be read.
    Status opened;
    PageSize size{{0, 0}, 0};
    UniqueFd file = openRegularFile(job_.filePaths[page], opened, &size.fileBytes);
    if (!file)
        return {{0, 0}, 0};
    size.pixels = PageImage::sizeOfFile(heldPath(file));
    tooLarge_[page] = PageImage::isTooLarge(heldPath(file));
    if (page < kMostOpenPages)
        files_[page] = std::move(file);
    return size;
}

QString PageReader::pathOf(qsizetype page) const
{
    return files_[page] ? heldPath(files_[page]) : job_.filePaths[page];
}

std::optional<RecognizedPage> PageReader::read(qsizetype page)
{
    if (cancelled_.stop_requested() || tooLarge_[page])
        return std::nullopt;
    std::unique_ptr<TextEngine> engine = borrowEngine();
    std::optional<RecognizedPage> recognized = readWith(*engine, page);
    const std::scoped_lock lock(mutex_);
    idleEngines_.push_back(std::move(engine));
    return recognized;
}

std::unique_ptr<TextEngine> PageReader::borrowEngine()
{
    if (const std::scoped_lock lock(mutex_); !idleEngines_.empty()) {
        std::unique_ptr<TextEngine> engine = std::move(idleEngines_.back());
        idleEngines_.pop_back();
        return engine;
    }
    return std::make_unique<TextEngine>(job_.languages);
}

std::optional<RecognizedPage> PageReader::readWith(TextEngine& engine, qsizetype page) const
{
    std::optional<PageImage> image = PageImage::read(pathOf(page));
    if (!image)
        return std::nullopt;
    if (job_.processingMethod & TurnUpright)
        image->turnClockwise(engine.quarterTurnsToUpright(*image));
    if (job_.processingMethod & Straighten)
        image->straighten();

    RecognizedPage recognized;
    const OcrStorageFormat format = writtenFormat(OcrStorageFormats::fromInt(job_.storageFormat));
    const bool isTable = format == OcrStorageFormat::Excel;
    if (isTable) {
        recognized.columnRulesPx = image->eraseRules();
    } else if (format == OcrStorageFormat::Pdf || format == OcrStorageFormat::PdfA) {
        const int measuredDPI = job_.autoDPI ? 0 : job_.measuredDPI.value(page);
        recognized.dpi = measuredDPI > 0 ? QSizeF(measuredDPI, measuredDPI) : QSizeF(image->dpi());
        recognized.picture = image->encodeForPdf(libjpegQuality(job_.quality));
    }

    std::optional<QList<Paragraph>> paragraphs =
        engine.recognize(*image, isTable ? TextEngine::Layout::Rows : TextEngine::Layout::Columns, cancelled_);
    if (!paragraphs)
        return std::nullopt;
    recognized.paragraphs = std::move(*paragraphs);
    return recognized;
}

} // namespace skrim::lexio
