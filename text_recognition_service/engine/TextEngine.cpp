#include "text_recognition_service/engine/TextEngine.h"

#include "protocol/LexioProtocol.h"
#include "text_recognition_service/engine/PageImage.h"

#include <QFile>

#include <filesystem>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

namespace skrim::lexio {
namespace {

using namespace tesseract;

/// Below this, pages of figures and pictures are turned at random.
constexpr float kLeastOrientationConfidence = 2;
/// Below this, a turn is checked by reading the page both ways: upright tables of figures, which look much alike
/// either way up, and handwriting were found turned at 2 to 8, and turned pages of books at 11 and more.
constexpr float kSureOrientationConfidence = 15;

std::unique_ptr<TessBaseAPI> load(QStringList languages)
{
    // The engine loads a language once however often it is named, but its reading of the names copies all that
    // follow each one: 800,000 names of English, as many as a job can carry, held it 100 s before the first page. The
    // main one stays first.
    languages.removeDuplicates();
    // The engine would wait for good on a link to a FIFO that nobody writes, or read a device for as long.
    for (const QString& language : languages) {
        std::error_code unknown;
        const QString file = languageFolder() + u'/' + language + ".traineddata";
        if (!std::filesystem::is_regular_file(QFile::encodeName(file).toStdString(), unknown))
            throw MissingLanguage(language.toStdString());
    }
    auto api = std::make_unique<TessBaseAPI>();
    std::vector<std::string> loaded;
    if (api->Init(QFile::encodeName(languageFolder()).constData(), languages.join(u'+').toUtf8().constData()) == 0)
        api->GetLoadedLanguagesAsVector(&loaded);
    // An engine that has not started reads nothing. Tesseract is content with any one of them.
    if (loaded.empty())
        throw MissingLanguage(languages.value(0).toStdString());
    for (const QString& language : languages) {
        if (std::ranges::find(loaded, language.toStdString()) == loaded.end())
            throw MissingLanguage(language.toStdString());
    }
    api->SetVariable("debug_file", "/dev/null");
    return api;
}

Word wordAt(const ResultIterator& place)
{
    const std::unique_ptr<const char[]> text(place.GetUTF8Text(RIL_WORD));
    int left = 0, top = 0, right = 0, bottom = 0;
    place.BoundingBox(RIL_WORD, &left, &top, &right, &bottom);
    return {QString::fromUtf8(text.get()).trimmed(), QRect(left, top, right - left, bottom - top)};
}

TextLine emptyLineAt(const ResultIterator& place)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    place.Baseline(RIL_TEXTLINE, &x1, &y1, &x2, &y2);
    float rowHeight = 0, descenders = 0, ascenders = 0;
    place.RowAttributes(&rowHeight, &descenders, &ascenders);
    return {.baselinePx = QLineF(x1, y1, x2, y2), .fontSizePx = std::max(rowHeight, 1.0f)};
}

QList<Paragraph> paragraphsFrom(ResultIterator& place)
{
    QList<Paragraph> paragraphs;
    // Both are begun only by a word with text: pictures and rules come as blank ones.
    bool startsParagraph = true;
    bool startsLine = true;
    do {
        if (place.Empty(RIL_WORD))
            continue;
        startsParagraph |= place.IsAtBeginningOf(RIL_PARA);
        startsLine |= startsParagraph || place.IsAtBeginningOf(RIL_TEXTLINE);
        const Word word = wordAt(place);
        if (word.text.isEmpty())
            continue;
        if (std::exchange(startsParagraph, false))
            paragraphs.emplace_back();
        if (std::exchange(startsLine, false))
            paragraphs.last().lines << emptyLineAt(place);
        paragraphs.last().lines.last().append(word);
    } while (place.Next(RIL_WORD));
    return paragraphs;
}

} // namespace

TextEngine::TextEngine(const QStringList& languages) : reader_(load(languages)) {}

TextEngine::~TextEngine() = default;

std::optional<QList<Paragraph>> TextEngine::recognize(const PageImage& image, Layout layout, std::stop_token cancelled)
{
    ETEXT_DESC monitor;
    monitor.cancel_this = &cancelled;
    monitor.cancel = [](void* token, int) { return static_cast<std::stop_token*>(token)->stop_requested(); };

    reader_->SetPageSegMode(layout == Layout::Rows ? PSM_SINGLE_BLOCK : PSM_AUTO);
    reader_->SetImage(image.pix());
    if (reader_->Recognize(&monitor) != 0 || cancelled.stop_requested())
        return std::nullopt;
    const std::unique_ptr<ResultIterator> place(reader_->GetIterator());
    return place ? paragraphsFrom(*place) : QList<Paragraph>();
}

int TextEngine::quarterTurnsToUpright(const PageImage& image)
{
    if (!orientation_)
        orientation_ = load({kOrientationData});
    orientation_->SetPageSegMode(PSM_OSD_ONLY);
    orientation_->SetImage(image.pix());
    int turnedDegrees = 0;
    float confidence = 0;
    const bool found = orientation_->DetectOrientationScript(&turnedDegrees, &confidence, nullptr, nullptr);
    const int quarterTurns = found && confidence >= kLeastOrientationConfidence ? (360 - turnedDegrees) / 90 % 4 : 0;
    if (quarterTurns == 0 || confidence >= kSureOrientationConfidence)
        return quarterTurns;
    // Read the wrong way up, the words come out as guesses.
    return wordConfidence(image.turnedClockwise(quarterTurns)) > wordConfidence(image) ? quarterTurns : 0;
}

int TextEngine::wordConfidence(const PageImage& image)
{
    // The page's layout would find lines that run down a page lying on its side and read them as well as level ones.
    reader_->SetPageSegMode(PSM_SINGLE_BLOCK);
    reader_->SetImage(image.pix());
    return reader_->Recognize(nullptr) == 0 ? reader_->MeanTextConf() : 0;
}

} // namespace skrim::lexio
