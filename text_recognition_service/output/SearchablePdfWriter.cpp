#include "text_recognition_service/output/DocumentWriter.h"

#include <qpdf/QPDF.hh>

#include <cmath>
#include <limits>

namespace skrim::lexio {
namespace {

using Object = QPDFObjectHandle;

constexpr double kPointsPerInch = 72;
/// Every letter of the text layer is half as wide as the font is large; /DW below says the same.
constexpr double kLetterWidth = 0.5;
/// In font sizes. Readers part words whose letters lie more than 0.03 apart, and one that takes them in the order that
/// they are written only where they lie more than 0.15 apart.
constexpr double kLeastGapBetweenWords = 0.2;
/// In font sizes. Readers take a word apart from the one before it where it begins this far inside that one's letters.
constexpr double kLeastOverlapBetweenWords = 0.5;

/// Says that the codes of the text layer are UTF-16. A range may differ only in its last byte.
std::string unicodeMap()
{
    constexpr int kRangesPerBlock = 64;
    QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                     "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
    for (int block = 0; block < 256; block += kRangesPerBlock) {
        map += QByteArray::number(kRangesPerBlock) + " beginbfrange\n";
        for (int high = block; high < block + kRangesPerBlock; ++high)
            map += QString::asprintf("<%02X00> <%02XFF> <%02X00>\n", high, high, high).toLatin1();
        map += "endbfrange\n";
    }
    return (map + "endcmap CMapName currentdict /CMap defineresource pop end end\n").toStdString();
}

/// Sends every code to the one empty glyph.
std::string glyphMap()
{
    std::string map(2 << 16, '\0');
    for (size_t low = 1; low < map.size(); low += 2)
        map[low] = 1;
    return map;
}

/// A font for all scripts, since it is never drawn. Its program is the glyphless one that comes with the engine's
/// languages; without that the text is still found, and PDF/A asks for no program where text is invisible.
Object makeInvisibleFont(QPDF& pdf)
{
    Object descriptor = Object::parse("<< /Type /FontDescriptor /FontName /GlyphLessFont /Flags 5 /ItalicAngle 0"
                                      " /FontBBox [0 -200 500 800] /Ascent 800 /Descent -200 /CapHeight 800"
                                      " /StemV 80 >>");
    if (const std::optional<QByteArray> program = readFile(languageFolder() + "/pdf.ttf")) {
        Object file = pdf.newStream(program->toStdString());
        file.getDict().replaceKey("/Length1", Object::newInteger(program->size()));
        descriptor.replaceKey("/FontFile2", file);
    }
    Object glyphs = Object::parse("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /GlyphLessFont /DW 500"
                                  " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> >>");
    glyphs.replaceKey("/FontDescriptor", pdf.makeIndirectObject(descriptor));
    glyphs.replaceKey("/CIDToGIDMap", pdf.newStream(glyphMap()));

    Object font = Object::parse("<< /Type /Font /Subtype /Type0 /BaseFont /GlyphLessFont /Encoding /Identity-H >>");
    font.replaceKey("/DescendantFonts", Object::newArray({pdf.makeIndirectObject(glyphs)}));
    font.replaceKey("/ToUnicode", pdf.newStream(unicodeMap()));
    return pdf.makeIndirectObject(font);
}

QByteArray numbers(std::initializer_list<double> values)
{
    QByteArray text;
    for (const double value : values)
        text += QByteArray::number(value, 'f', 5) + ' ';
    return text;
}

QByteArray hexString(const QString& text)
{
    QByteArray hex;
    for (const QChar letter : text)
        hex += QByteArray::number(letter.unicode(), 16).rightJustified(4, '0');
    return '<' + hex + '>';
}

/// A line that runs down the page, as on a book's spine, has its words below one another, each standing at the foot
/// of its own box; the others stand side by side on the line's baseline.
bool runsDownThePage(const QLineF& baseline)
{
    return std::abs(baseline.dx()) <= std::abs(baseline.dy());
}

double baselineUnder(const Word& word, const QLineF& baseline)
{
    if (runsDownThePage(baseline))
        return word.boxPx.bottom();
    return baseline.y1() + (word.boxPx.center().x() - baseline.x1()) * baseline.dy() / baseline.dx();
}

/// Where the word's letters end: at its box's right edge, or, where the next word on the line comes closer than
/// that, as far short of it as readers need to part the two; they go by the gap between letters, not by the spaces
/// that the layer holds. The engine's box of a word now and then reaches over the next ones. Never within the box's
/// first quarter, where letters would be squeezed so tight that readers split them or run them into the next word.
/// Where that word begins so far inside the box, the letters fill the box, whose overlap parts the two if it is wide
/// enough; they end at the quarter only where that leaves a gap before the next word and the box, being narrow,
/// reaches too little over it. In a line down the page, whose next word stands below, always at the box's edge.
double lettersEndPx(const Word& word, const TextLine& line)
{
    const double leftPx = word.boxPx.left();
    const double boxEndPx = leftPx + std::max(word.boxPx.width(), 1);
    if (runsDownThePage(line.baselinePx))
        return boxEndPx;
    double nextLeftPx = std::numeric_limits<double>::infinity();
    for (const Word& other : line.words) {
        if (other.boxPx.left() > leftPx)
            nextLeftPx = std::min(nextLeftPx, double(other.boxPx.left()));
    }
    const double gapPx = kLeastGapBetweenWords * line.fontSizePx;
    const double quarterPx = leftPx + (boxEndPx - leftPx) / 4;
    if (nextLeftPx - gapPx >= quarterPx)
        return std::min(boxEndPx, nextLeftPx - gapPx);
    const bool quarterLeavesGap = nextLeftPx - quarterPx >= gapPx / 4;
    const bool overlapParts = boxEndPx - nextLeftPx >= kLeastOverlapBetweenWords * line.fontSizePx;
    return quarterLeavesGap && !overlapParts ? quarterPx : boxEndPx;
}

/// Stretched over the word's box. The space is what other readers part words by.
QByteArray placeWord(const Word& word, const TextLine& line)
{
    QString shown = word.text;
    if (shown.isRightToLeft()) // A PDF holds letters as they stand on the page.
        std::ranges::reverse(shown);
    const double widthScale = (lettersEndPx(word, line) - word.boxPx.left()) / (kLetterWidth * double(shown.size()));
    return numbers(
               {widthScale, 0, 0, -line.fontSizePx, double(word.boxPx.left()), baselineUnder(word, line.baselinePx)}) +
           "Tm " + hexString(shown + u' ') + " Tj\n";
}

/// Written in the picture's own pixels.
QByteArray textLayer(const RecognizedPage& page, const QRectF& pictureRectPt)
{
    const QSize sizePx = page.picture.sizePx;
    QByteArray layer = "q " +
                       numbers({pictureRectPt.width() / sizePx.width(), 0, 0, -pictureRectPt.height() / sizePx.height(),
                                pictureRectPt.x(), pictureRectPt.y() + pictureRectPt.height()}) +
                       "cm BT 3 Tr /F1 1 Tf\n";
    for (const Paragraph& paragraph : page.paragraphs) {
        for (const TextLine& line : paragraph.lines) {
            for (const Word& word : line.words)
                layer += placeWord(word, line);
        }
    }
    return layer + "ET Q\n";
}

class SearchablePdfWriter : public DocumentWriter {
public:
    SearchablePdfWriter(const QString& path, bool pdfA, QSize paperPt)
        : document_(path, {.pdfA = pdfA}), paperPt_(paperPt)
    {
        document_.addResource("/Font", "/F1", makeInvisibleFont(document_.objects()));
    }

    Status status() const override { return document_.status(); }
    Status commit() override { return document_.commit(); }

    void addPage(const RecognizedPage& page) override
    {
        const QSizeF exactPt = QSizeF(page.picture.sizePx) * (page.dpi > 0 ? kPointsPerInch / page.dpi : 1);
        const QSizeF ownPt(std::ceil(exactPt.width()), std::ceil(exactPt.height()));
        const QSizeF sizePt = paperFor(ownPt);
        QRectF pictureRectPt({}, ownPt.scaled(sizePt, Qt::KeepAspectRatio));
        pictureRectPt.moveCenter(QRectF({}, sizePt).center());
        document_.addPage({sizePt, page.picture, pictureRectPt, textLayer(page, pictureRectPt)});
    }

private:
    QSizeF paperFor(QSizeF picturePt) const
    {
        if (paperPt_.isEmpty())
            return picturePt;
        return picturePt.width() > picturePt.height() ? paperPt_.transposed() : paperPt_;
    }

    PdfDocument document_;
    QSizeF paperPt_;
};

} // namespace

std::unique_ptr<DocumentWriter> makeSearchablePdfWriter(const QString& path, bool pdfA, QSize paperPt)
{
    return std::make_unique<SearchablePdfWriter>(path, pdfA, paperPt);
}

} // namespace skrim::lexio
