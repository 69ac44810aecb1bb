#include "text_recognition_service/RecognizedPage.h"

namespace skrim::lexio {
namespace {

/// In font sizes. The engine's boxes of single Chinese characters are rough, so only a wide gap is a real one.
constexpr double kWidestGapInRun = 1.2;

bool isOfSpacelessScript(QChar letter)
{
    const char16_t code = letter.unicode();
    const bool isWidePunctuation = (code >= 0x3000 && code <= 0x303F) || (code >= 0xFF00 && code <= 0xFFEF);
    const QChar::Script script = letter.script();
    return isWidePunctuation || script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

bool needsSpaceBetween(const QString& before, const QString& after)
{
    return !isOfSpacelessScript(before.back()) && !isOfSpacelessScript(after.front());
}

/// The hyphen stays, since nothing tells "to-day" from "well-known"; only the space after it would be wrong.
bool endsInHyphen(const QString& text)
{
    return text.size() > 1 && text.endsWith(u'-') && text[text.size() - 2].isLetter();
}

} // namespace

void TextLine::append(const Word& word)
{
    const bool continuesRun = !words.isEmpty() && !needsSpaceBetween(words.last().text, word.text) &&
                              word.boxPx.left() - words.last().boxPx.right() < kWidestGapInRun * fontSizePx;
    if (continuesRun) {
        words.last().text += word.text;
        words.last().boxPx |= word.boxPx;
    } else {
        words << word;
    }
}

QString TextLine::text() const
{
    QStringList texts;
    for (const Word& word : words)
        texts << word.text;
    return texts.join(u' ');
}

QString Paragraph::flowingText() const
{
    QString text;
    for (const TextLine& line : lines) {
        const QString next = line.text();
        if (!text.isEmpty() && needsSpaceBetween(text, next) && !endsInHyphen(text))
            text += u' ';
        text += next;
    }
    return text;
}

} // namespace skrim::lexio
