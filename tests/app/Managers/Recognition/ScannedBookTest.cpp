#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/Recognition/RecognitionQueue.h"
#include "simulator/scene/SceneFiles.h"
#include "tests/app/Managers/FileManager/Captures.h"
#include "tests/text_recognition_service/RecognitionSupport.h"

#include <QRegularExpression>

namespace skrim::test {
namespace {

constexpr double kLeastShare = 0.99;

/// The box is in fractions of the page.
struct PlacedWord {
    QString text;
    QRectF box;
};

QRectF inFractions(const QRectF& box, QSizeF page)
{
    return QTransform::fromScale(1 / page.width(), 1 / page.height()).mapRect(box);
}

QList<PlacedWord> wordsThatTesseractFinds(const SKImageModel& page)
{
    QList<PlacedWord> words;
    for (const QString& line : outputOf("tesseract", {page.filePath, "-", "tsv"}).split('\n')) {
        const QStringList field = line.split('\t');
        if (field[0] == "5" && !field[11].trimmed().isEmpty()) {
            const QRect box(field[6].toInt(), field[7].toInt(), field[8].toInt(), field[9].toInt());
            words << PlacedWord{field[11].trimmed(), inFractions(box, QSize(page.pixelWidth, page.pixelHeight))};
        }
    }
    return words;
}

QList<PlacedWord> wordsInPdf(const QString& path, qsizetype pageIndex)
{
    static const QRegularExpression page(R"x(<page width="(.*?)" height="(.*?)")x");
    static const QRegularExpression word(R"x(xMin="(.*?)" yMin="(.*?)" xMax="(.*?)" yMax="(.*?)">(.*?)</word>)x");
    const QString number = QString::number(pageIndex + 1);
    const QString html = outputOf("pdftotext", {"-bbox", "-f", number, "-l", number, path, "-"});
    const QSizeF size(page.match(html).captured(1).toDouble(), page.match(html).captured(2).toDouble());
    QList<PlacedWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const auto at = [&](int group) { return match.captured(group).toDouble(); };
        words << PlacedWord{match.captured(5), inFractions(QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4))), size)};
    }
    return words;
}

QStringList wordsInRtf(QString rtf)
{
    static const QRegularExpression control(R"(\\(?:u(-?\d+)\\'3f|[a-z]+\d* ?))");
    for (QRegularExpressionMatch match; (match = control.match(rtf)).hasMatch();) {
        const QChar letter = match.hasCaptured(1) ? QChar(char16_t(match.captured(1).toInt())) : QChar(' ');
        rtf.replace(match.capturedStart(), match.capturedLength(), letter);
    }
    return rtf.simplified().split(' ');
}

class ScannedBook : public StoreFixture {
protected:
    void scanSpread(int leftPage)
    {
        processor = processInImageService;
        const QString stills = formatText("%@/shot%d", appHomeDirectory(), leftPage);
        sim::writeSceneFiles({.kind = sim::SceneKind::Book, .page = leftPage}, stills.toStdString());
        makeFile(laserDataPath(), fileBytes(stills + "/laser.data"));
        scan(SKImageModel::initWithFiles(stills + "/still.jpg", stills + "/laser.jpg", "shot",
                                         SKImageProcessingMethod::FacingPages, SKImageColorMode::Color,
                                         ImageCutType::LeftPageFirst));
    }

    QString exportAs(OcrStorageFormat format, const QString& name)
    {
        const TaskPtr task = recognition.appendingOCRQueueWithModels(store->imageList().entries(),
                                                                     {folder + '/' + name, {"eng"}, format});
        EXPECT_TRUE(waitUntil([&] { return task->hasEnded(); }, std::chrono::minutes(5)));
        return task->savePath;
    }

    TaskList tasks;
    RecognitionQueue recognition{tasks, [](const QString&, const QString&) {}};
};

TEST_F(ScannedBook, EveryFormatHoldsWhatTesseractFindsInThePages)
{
    scanSpread(2);
    ASSERT_EQ(store->imageList().size(), 2);
    const QString pdf = exportAs(OcrStorageFormat::Pdf, "book.pdf");
    QStringList inText = QString(fileBytes(exportAs(OcrStorageFormat::Text, "book.txt"))).simplified().split(' ');
    QStringList inRtf = wordsInRtf(fileBytes(exportAs(OcrStorageFormat::Word, "book.rtf")));

    int count = 0, foundInPdf = 0, foundInText = 0, foundInRtf = 0;
    for (qsizetype page = 0; page < 2; ++page) {
        const QList<PlacedWord> inPdf = wordsInPdf(pdf, page);
        for (const PlacedWord& word : wordsThatTesseractFinds(*row(page))) {
            ++count;
            foundInText += inText.removeOne(word.text);
            foundInRtf += inRtf.removeOne(word.text);
            foundInPdf += std::ranges::any_of(inPdf, [&](const PlacedWord& placed) {
                constexpr double kSlack = 0.002;
                return placed.text == word.text && placed.box.contains(word.box.center()) &&
                       std::abs(placed.box.left() - word.box.left()) < kSlack &&
                       std::abs(placed.box.right() - word.box.right()) < kSlack;
            });
        }
    }
    RecordProperty("words", formatText("%d: %d, %d, %d", count, foundInPdf, foundInText, foundInRtf).toStdString());
    ASSERT_GT(count, 300);
    EXPECT_GE(foundInPdf, kLeastShare * count);
    EXPECT_GE(foundInText, kLeastShare * count);
    EXPECT_GE(foundInRtf, kLeastShare * count);

    // The left page has a ruled table between its paragraphs.
    const QList<QStringList> rows = cellsOfWorkbook(exportAs(OcrStorageFormat::Excel, "book.xlsx"));
    const qsizetype head = rows.indexOf(QStringList{"Station", "High water", "Depth", "Vessels"});
    ASSERT_GE(head, 0);
    for (qsizetype below = 1; const char* station : {"Old Mill", "Ferry Stairs", "North Quay", "Outer Buoy"}) {
        const QString cells = rows.value(head + below).join('|');
        const QRegularExpression printed(formatText(R"(^%@\|0%d:\d\d\|\d\.\d ?m\|#\d+$)", station, 5 + below++));
        EXPECT_TRUE(cells.contains(printed)) << cells.toStdString();
    }
}

} // namespace
} // namespace skrim::test
