#include "tests/support/Sandbox.h"
#include "tests/text_recognition_service/RecognitionSupport.h"
#include "text_recognition_service/output/DocumentWriter.h"

#include <QBuffer>
#include <QRegularExpression>
#include <gmock/gmock.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <set>
#include <span>

namespace skrim::lexio {
namespace {

constexpr double kDpi = 300;
constexpr double kPointsPerPixel = 72 / kDpi;
constexpr int kFontSizePx = 40;

/// The words of a line as a reader takes them apart, with the span of each along the line in the page's pixels.
struct WordSpan {
    QString text;
    double leftPx, rightPx;
};

QList<WordSpan> wordSpans(const QString& pdf)
{
    static const QRegularExpression word(R"x(xMin="(.*?)" yMin=".*?" xMax="(.*?)" yMax=".*?">(.*?)</word>)x");
    QList<WordSpan> spans;
    for (const QRegularExpressionMatch& match : word.globalMatch(test::outputOf("pdftotext", {"-bbox", pdf, "-"})))
        spans << WordSpan{match.captured(3), match.captured(1).toDouble() / kPointsPerPixel,
                          match.captured(2).toDouble() / kPointsPerPixel};
    return spans;
}

struct PlacedWord {
    const char* text;
    QRect boxPx;
};

/// A white page of 1000 × 1000 pixels.
PdfPicture whitePage()
{
    QImage white(1000, 1000, QImage::Format_Grayscale8);
    white.fill(Qt::white);
    QBuffer jpeg;
    EXPECT_TRUE(jpeg.open(QIODevice::WriteOnly) && white.save(&jpeg, "JPG"));
    return {.data = jpeg.data(), .sizePx = white.size(), .isGrey = true};
}

/// A searchable PDF of one line on a white page of 1000 × 1000 pixels.
QString writeLine(const test::TempDir& folder, const QLineF& baselinePx, std::span<const PlacedWord> words)
{
    TextLine line{.baselinePx = baselinePx, .fontSizePx = kFontSizePx};
    for (const auto& [text, boxPx] : words)
        line.words << Word{text, boxPx};
    const QString pdf = QString::fromStdString(folder.file("line.pdf"));
    const std::unique_ptr<DocumentWriter> writer = makeSearchablePdfWriter(pdf, false, {});
    writer->addPage({.paragraphs = {Paragraph{{line}}}, .picture = whitePage(), .dpi = {kDpi, kDpi}});
    EXPECT_TRUE(writer->commit());
    return pdf;
}

/// What each reader makes of the page, its lines run together.
void expectReadByAll(const QString& pdf, const std::string& read)
{
    for (const QStringList& mode : {QStringList(), {"-layout"}, {"-raw"}})
        EXPECT_EQ(test::outputOf("pdftotext", QStringList(mode) << pdf << "-").simplified().toStdString(), read)
            << mode.join("").toStdString();
    EXPECT_EQ(test::outputOf("mutool", {"draw", "-q", "-F", "txt", pdf}).simplified().toStdString(), read);
}

// Words that stand close, as in a tight line of a poor scan, have boxes that touch or overlap; readers part two words
// only where a gap lies between their letters, whatever they are told of spaces.
TEST(SearchablePdf, WordsWhoseBoxesTouchAreReadApartAndStayInTheirBoxes)
{
    const PlacedWord words[] = {
        {"chair", {100, 60, 150, 40}},
        {"of", {262, 60, 48, 40}},   // Clear of the word before it, by 0.3 of the font size.
        {"the", {310, 60, 150, 40}}, // Touching it, and reaching over the next, as the engine's boxes now and then do.
        {"only", {378, 60, 90, 40}}, // Overlapping the one before.
        {"a", {471, 60, 22, 40}},    // Close to it.
        {"weir", {494, 60, 80, 40}}, // Closer still.
        {"committee", {600, 60, 200, 40}},
        {"on", {641, 60, 60, 40}}, // Within the first quarter of the box before it, which is read apart by the overlap.
        {"board", {710, 60, 100, 40}},
        {"to", {830, 60, 15, 40}},
        {"go", {840, 60, 50, 40}}, // As far inside a narrow box, whose overlap is too small to tell.
    };
    const test::TempDir folder;
    const QString pdf = writeLine(folder, QLineF(0, 100, 1000, 100), words);
    expectReadByAll(pdf, "chair of the only a weir committee on board to go");

    const QList<WordSpan> spans = wordSpans(pdf);
    ASSERT_EQ(spans.size(), std::ssize(words));
    constexpr double kSlackPx = 0.5;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const QRect boxPx = words[i].boxPx;
        SCOPED_TRACE(words[i].text);
        EXPECT_EQ(spans[i].text, words[i].text);
        EXPECT_NEAR(spans[i].leftPx, boxPx.left(), kSlackPx);
        EXPECT_LE(spans[i].rightPx, boxPx.left() + boxPx.width() + kSlackPx);
        // The letters take at least a quarter of the box, and all of it where the next word stands clear or begins
        // within that quarter.
        EXPECT_GE(spans[i].rightPx, boxPx.left() + boxPx.width() / 4.0 - kSlackPx);
    }
    EXPECT_NEAR(spans[0].rightPx, 250, kSlackPx);
    EXPECT_NEAR(spans[5].rightPx, 574, kSlackPx);
    EXPECT_NEAR(spans[6].rightPx, 800, kSlackPx);
}

// In a line that runs down the page, as on a book's spine, each word stands at the foot of its own box, so the words
// below one another, though their boxes overlap across the line, leave its letters the whole box.
TEST(SearchablePdf, WordsOfALineDownThePageFillTheirBoxes)
{
    const PlacedWord words[] = {
        {"alpha", {600, 100, 40, 200}},
        {"beta", {602, 320, 38, 160}},
        {"gamma", {601, 500, 39, 200}},
        {"delta", {603, 720, 37, 150}},
    };
    const test::TempDir folder;
    const QString pdf = writeLine(folder, QLineF(620, 100, 620, 900), words);
    expectReadByAll(pdf, "alpha beta gamma delta");

    const QList<WordSpan> spans = wordSpans(pdf);
    ASSERT_EQ(spans.size(), std::ssize(words));
    for (qsizetype i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(words[i].text);
        EXPECT_NEAR(spans[i].rightPx, words[i].boxPx.left() + words[i].boxPx.width(), 0.5);
    }
}

// Readers refuse or cut a page with a side of more than 14,400 units: at 1 DPI a page of 1000 pixels, 72,000 points, is
// measured in units of 5 points, and its words stay on its picture.
TEST(SearchablePdf, APageTooLargeForReadersKeepsItsWordsOnItsPicture)
{
    const test::TempDir folder;
    const QString pdf = QString::fromStdString(folder.file("large.pdf"));
    const std::unique_ptr<DocumentWriter> writer = makeSearchablePdfWriter(pdf, false, {});
    TextLine line{.baselinePx = QLineF(0, 100, 1000, 100), .fontSizePx = kFontSizePx};
    line.words << Word{"weir", QRect(100, 60, 150, 40)};
    writer->addPage({.paragraphs = {Paragraph{{line}}}, .picture = whitePage(), .dpi = {1, 1}});
    ASSERT_TRUE(writer->commit());

    EXPECT_THAT(test::outputOf("mutool", {"pages", pdf}).simplified().toStdString(),
                testing::HasSubstr(R"(r="14400" t="14400" /> <UserUnit v="5" />)"));
    expectReadByAll(pdf, "weir");
    const QList<WordSpan> spans = wordSpans(pdf);
    ASSERT_EQ(spans.size(), 1);
    // This reader measures in the page's units: the word's 100 pixels from the left are 7200 points.
    EXPECT_NEAR(spans[0].leftPx * kPointsPerPixel, 7200 / 5, 0.5);
}

// A letter beyond the first 65,536, as mathematical letters and the rarer Chinese characters are, is two units of
// UTF-16, which readers would take for two broken letters; and a word written right to left keeps its pairs whole.
TEST(SearchablePdf, LettersBeyondTheFirstPlaneAreReadAsTheyAre)
{
    const PlacedWord words[] = {
        {"\U0001D400\U0001D401c", {100, 60, 150, 40}},
        {"\U0002000B\u5B57", {300, 60, 100, 40}},
        {"\u05E9\u05DC\u05D5\u05DD", {450, 60, 120, 40}},
        {"\U0001E900\U0001E901\U0001E902", {600, 60, 30, 40}},
        {"plain", {700, 60, 150, 40}},
    };
    const test::TempDir folder;
    const QString pdf = writeLine(folder, QLineF(0, 100, 1000, 100), words);
    const QList<WordSpan> spans = wordSpans(pdf);
    ASSERT_EQ(spans.size(), std::ssize(words));
    for (qsizetype i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(words[i].text);
        // The boxes' reader gives the letters in the order that they stand on the page.
        QList<uint> letters = QString::fromUtf8(words[i].text).toUcs4();
        if (QString::fromUtf8(words[i].text).isRightToLeft())
            std::ranges::reverse(letters);
        EXPECT_EQ(spans[i].text,
                  QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData()), letters.size()));
        // Each letter is one code: the letters fill their box, no more.
        EXPECT_NEAR(spans[i].rightPx, words[i].boxPx.left() + words[i].boxPx.width(), 0.5);
    }
}

// A book's pages share one map of codes to letters, and it holds every letter beyond the first 65,536 that they hold,
// as far as there are codes for them: past the 2,048th such letter the others stand for U+FFFD, and take no code that
// a letter of the first 65,536 has. Readers take the map's blocks only as they are written.
TEST(SearchablePdf, ABookSharesOneMapOfItsLettersBeyondTheFirstPlane)
{
    constexpr int kPages = 3, kWordsPerPage = 28, kLettersPerWord = 25, kCodes = 2048;
    const auto letterOf = [](int index) { return char32_t(0x20000 + index); };
    const test::TempDir folder;
    const QString pdf = QString::fromStdString(folder.file("book.pdf"));
    const std::unique_ptr<DocumentWriter> writer = makeSearchablePdfWriter(pdf, false, {});
    QList<uint> expected;
    for (int pageIndex = 0; pageIndex < kPages; ++pageIndex) {
        QList<int> firsts;
        for (int word = 0; word < kWordsPerPage; ++word)
            firsts << (pageIndex * kWordsPerPage + word) * kLettersPerWord;
        if (pageIndex == kPages - 1)
            firsts << 0; // Letters of the first page, read again on the last.
        TextLine line{.baselinePx = QLineF(0, 100, 1000, 100), .fontSizePx = 10};
        for (qsizetype word = 0; word < firsts.size(); ++word) {
            QString text;
            for (int index = firsts[word]; index < firsts[word] + kLettersPerWord; ++index) {
                const char32_t letter = letterOf(index);
                text += QString::fromUcs4(&letter, 1);
                expected << (index < kCodes ? uint(letter) : 0xFFFDU);
            }
            line.words << Word{text, QRect(int(word) * 34, 60, 30, 40)};
        }
        writer->addPage({.paragraphs = {Paragraph{{line}}}, .picture = whitePage(), .dpi = {kDpi, kDpi}});
    }
    ASSERT_TRUE(writer->commit());

    for (const QStringList& reader :
         {QStringList{"pdftotext", "-raw", pdf, "-"}, QStringList{"mutool", "draw", "-q", "-F", "txt", pdf}}) {
        QList<uint> read = test::outputOf(reader.front(), reader.mid(1)).toUcs4();
        read.removeIf([](uint letter) { return letter <= 0xFFFF && letter != 0xFFFD; });
        EXPECT_EQ(read, expected) << reader.front().toStdString();
    }

    QPDF file;
    file.processFile(QFile::encodeName(pdf).constData());
    std::set<QPDFObjGen> maps;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(file).getAllPages())
        maps.insert(
            page.getObjectHandle().getKey("/Resources").getKey("/Font").getKey("/F1").getKey("/ToUnicode").getObjGen());
    ASSERT_EQ(maps.size(), 1U);
    const std::shared_ptr<Buffer> data = file.getObject(*maps.begin()).getStreamData();
    const QByteArray map(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
    static const QRegularExpression block(R"((\d+) begin(bfrange|bfchar)\n(.*?)end\2\n)",
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression code("^<([0-9A-F]{4})>");
    qsizetype ownCodes = 0;
    for (const QRegularExpressionMatch& match : block.globalMatch(QString::fromLatin1(map))) {
        const QStringList entries = match.captured(3).split('\n', Qt::SkipEmptyParts);
        EXPECT_LE(entries.size(), 100);
        EXPECT_EQ(match.captured(1).toInt(), entries.size());
        for (const QString& entry : entries) {
            const QRegularExpressionMatch first = code.match(entry);
            ASSERT_TRUE(first.hasMatch()) << entry.toStdString();
            const bool isOwn = first.captured(1).toUInt(nullptr, 16) >> 11 == 0xD800 >> 11;
            EXPECT_EQ(isOwn, match.captured(2) == "bfchar") << entry.toStdString();
            ownCodes += isOwn;
        }
    }
    EXPECT_EQ(ownCodes, kCodes);
}

} // namespace
} // namespace skrim::lexio
