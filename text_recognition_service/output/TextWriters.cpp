#include "text_recognition_service/output/DocumentWriter.h"

namespace skrim::lexio {
namespace {

constexpr int kBodyHalfPoints = 22;
constexpr int kLargestHalfPoints = 72;
/// Measured sizes scatter, so only what is this much larger than the body text counts as a heading.
constexpr double kLeastHeadingScale = 1.25;

double medianFontSizePx(const QList<Paragraph>& paragraphs)
{
    std::vector<double> sizesPx;
    for (const Paragraph& paragraph : paragraphs) {
        for (const TextLine& line : paragraph.lines)
            sizesPx.push_back(line.fontSizePx);
    }
    std::ranges::sort(sizesPx);
    return sizesPx.empty() ? 1 : sizesPx[sizesPx.size() / 2];
}

QByteArray rtfEscaped(const QString& text)
{
    QByteArray escaped;
    for (const QChar letter : text) {
        if (letter == u'\\' || letter == u'{' || letter == u'}')
            escaped += '\\';
        if (letter >= u' ' && letter <= u'~')
            escaped += letter.toLatin1();
        else
            escaped += "\\u" + QByteArray::number(qint16(letter.unicode())) + "\\'3f";
    }
    return escaped;
}

QByteArray rtfPage(const RecognizedPage& page, bool isFirst)
{
    // On the paragraph and not a break of its own, which would leave an empty line at the head of each page.
    QByteArray pageBreak = isFirst ? "" : "\\pagebb";
    if (page.paragraphs.isEmpty())
        return "\\pard" + pageBreak + "\\par\n";

    const double bodySizePx = medianFontSizePx(page.paragraphs);
    QByteArray rtf;
    for (const Paragraph& paragraph : page.paragraphs) {
        const double scale = medianFontSizePx({paragraph}) / bodySizePx;
        const int halfPoints = scale < kLeastHeadingScale
                                   ? kBodyHalfPoints
                                   : std::min(qRound(kBodyHalfPoints * scale), kLargestHalfPoints);
        rtf += "\\pard" + std::exchange(pageBreak, {}) + "\\sa120\\fs" + QByteArray::number(halfPoints) + ' ' +
               rtfEscaped(paragraph.flowingText()) + "\\par\n";
    }
    return rtf;
}

QByteArray plainPage(const RecognizedPage& page, bool isFirst)
{
    QString text = isFirst ? "" : "\f";
    for (const Paragraph& paragraph : page.paragraphs) {
        for (const TextLine& line : paragraph.lines)
            text += line.text() + u'\n';
        text += u'\n';
    }
    return text.toUtf8();
}

struct Markup {
    QByteArray head;
    QByteArray (*page)(const RecognizedPage&, bool isFirst);
    QByteArray tail;
};

/// Writes each page as it comes. The file keeps a failure for `status`.
class StreamWriter : public DocumentWriter {
public:
    StreamWriter(const QString& path, Markup markup) : file_(path, IfExists::Replace), markup_(std::move(markup))
    {
        std::ignore = file_.write(markup_.head);
    }

    Status status() const override { return file_.status(); }

    void addPage(const RecognizedPage& page) override
    {
        std::ignore = file_.write(markup_.page(page, std::exchange(isEmpty_, false)));
    }

    Status commit() override
    {
        std::ignore = file_.write(markup_.tail);
        return file_.commit();
    }

private:
    AtomicFile file_;
    Markup markup_;
    bool isEmpty_ = true;
};

} // namespace

std::unique_ptr<DocumentWriter> makeTextWriter(const QString& path)
{
    return std::make_unique<StreamWriter>(path, Markup{.page = plainPage});
}

std::unique_ptr<DocumentWriter> makeRtfWriter(const QString& path)
{
    constexpr char kHead[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\froman Times New Roman;}}\n";
    return std::make_unique<StreamWriter>(path, Markup{kHead, rtfPage, "}\n"});
}

} // namespace skrim::lexio
