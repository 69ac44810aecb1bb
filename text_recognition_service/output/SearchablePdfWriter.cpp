#include "text_recognition_service/output/DocumentWriter.h"

#include <qpdf/QPDF.hh>

#include <cmath>
#include <limits>
#include <map>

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

/// The codes of the text layer are UTF-16 units, one a letter. A letter beyond the first 65,536 would take two, which
/// readers take for two letters that are none: each one that a document holds is given a code of its own among the
/// 2,048 that UTF-16 keeps for those halves, which no letter has. Beyond that many, one stands for U+FFFD.
class TextCodes {
public:
    QByteArray hexString(const QList<uint>& letters)
    {
        QByteArray hex;
        for (const uint letter : letters)
            hex += QByteArray::number(codeOf(letter), 16).rightJustified(4, '0');
        return '<' + hex + '>';
    }

    /// Says what letter each code stands for. A range may differ only in its last byte, and a block holds at most 100.
    std::string unicodeMap() const
    {
        constexpr qsizetype kMostPerBlock = 100;
        QList<QByteArray> ranges;
        for (uint high = 0; high < 256; ++high) {
            if (high < kFirstCode >> 8 || high > kLastCode >> 8)
                ranges << QString::asprintf("<%02X00> <%02XFF> <%02X00>\n", high, high, high).toLatin1();
        }
        QList<QByteArray> letters;
        for (const auto& [letter, code] : codes_) {
            const char32_t one[] = {letter};
            QByteArray units;
            for (const QChar unit : QString::fromUcs4(one, 1))
                units += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
            letters << QString::asprintf("<%04X> <", code).toLatin1() + units.toUpper() + ">\n";
        }
        QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                         "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                         "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
        for (const auto& [lines, kind] : {std::pair{&ranges, "bfrange"}, {&letters, "bfchar"}}) {
            for (qsizetype first = 0; first < lines->size(); first += kMostPerBlock) {
                const QList<QByteArray> block = lines->mid(first, kMostPerBlock);
                map += QByteArray::number(block.size()) + " begin" + kind + "\n" + block.join() + "end" + kind + "\n";
            }
        }
        return (map + "endcmap CMapName currentdict /CMap defineresource pop end end\n").toStdString();
    }

private:
    static constexpr uint kFirstCode = 0xD800;
    static constexpr uint kLastCode = 0xDFFF;
    static constexpr uint kReplacement = 0xFFFD;

    uint codeOf(uint letter)
    {
        if (letter <= 0xFFFF)
            return (letter >= kFirstCode && letter <= kLastCode) ? kReplacement : letter;
        if (const auto known = codes_.find(char32_t(letter)); known != codes_.end())
            return known->second;
        if (codes_.size() > kLastCode - kFirstCode)
            return kReplacement;
        const uint code = kFirstCode + uint(codes_.size());
        codes_.emplace(char32_t(letter), code);
        return code;
    }

    std::map<char32_t, uint> codes_;
};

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
/// Its map of codes to letters, `unicodes`, is written once the document's letters are known.
Object makeInvisibleFont(QPDF& pdf, const Object& unicodes)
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
    font.replaceKey("/ToUnicode", unicodes);
    return pdf.makeIndirectObject(font);
}

QByteArray numbers(std::initializer_list<double> values)
{
    QByteArray text;
    for (const double value : values)
        text += QByteArray::number(value, 'f', 5) + ' ';
    return text;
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
QByteArray placeWord(const Word& word, const TextLine& line, TextCodes& codes)
{
    QList<uint> shown = word.text.toUcs4();
    if (word.text.isRightToLeft()) // A PDF holds letters as they stand on the page.
        std::ranges::reverse(shown);
    const double widthScale = (lettersEndPx(word, line) - word.boxPx.left()) / (kLetterWidth * double(shown.size()));
    return numbers(
               {widthScale, 0, 0, -line.fontSizePx, double(word.boxPx.left()), baselineUnder(word, line.baselinePx)}) +
           "Tm " + codes.hexString(shown << uint(u' ')) + " Tj\n";
}

/// Written in the picture's own pixels.
QByteArray textLayer(const RecognizedPage& page, const QRectF& pictureRectPt, TextCodes& codes)
{
    const QSize sizePx = page.picture.sizePx;
    QByteArray layer = "q " +
                       numbers({pictureRectPt.width() / sizePx.width(), 0, 0, -pictureRectPt.height() / sizePx.height(),
                                pictureRectPt.x(), pictureRectPt.y() + pictureRectPt.height()}) +
                       "cm BT 3 Tr /F1 1 Tf\n";
    for (const Paragraph& paragraph : page.paragraphs) {
        for (const TextLine& line : paragraph.lines) {
            for (const Word& word : line.words)
                layer += placeWord(word, line, codes);
        }
    }
    return layer + "ET Q\n";
}

class SearchablePdfWriter : public DocumentWriter {
public:
    SearchablePdfWriter(const QString& path, bool pdfA, QSize paperPt)
        : document_(path, {.pdfA = pdfA}), unicodes_(document_.objects().newStream()), paperPt_(paperPt)
    {
        document_.addResource("/Font", "/F1", makeInvisibleFont(document_.objects(), unicodes_));
    }

    Status status() const override { return document_.status(); }

    Status commit() override
    {
        unicodes_.replaceStreamData(codes_.unicodeMap(), Object::newNull(), Object::newNull());
        return document_.commit();
    }

    void addPage(const RecognizedPage& page) override
    {
        const auto sideInPoints = [](int pixels, double dpi) {
            return std::ceil(pixels * (dpi > 0 ? kPointsPerInch / dpi : 1));
        };
        const QSizeF ownPt(sideInPoints(page.picture.sizePx.width(), page.dpi.width()),
                           sideInPoints(page.picture.sizePx.height(), page.dpi.height()));
        const QSizeF sizePt = paperFor(ownPt);
        QRectF pictureRectPt({}, ownPt.scaled(sizePt, Qt::KeepAspectRatio));
        pictureRectPt.moveCenter(QRectF({}, sizePt).center());
        document_.addPage({sizePt, page.picture, pictureRectPt, textLayer(page, pictureRectPt, codes_)});
    }

private:
    QSizeF paperFor(QSizeF picturePt) const
    {
        if (paperPt_.isEmpty())
            return picturePt;
        return picturePt.width() > picturePt.height() ? paperPt_.transposed() : paperPt_;
    }

    PdfDocument document_;
    TextCodes codes_;
    Object unicodes_;
    QSizeF paperPt_;
};

} // namespace

std::unique_ptr<DocumentWriter> makeSearchablePdfWriter(const QString& path, bool pdfA, QSize paperPt)
{
    return std::make_unique<SearchablePdfWriter>(path, pdfA, paperPt);
}

} // namespace skrim::lexio
