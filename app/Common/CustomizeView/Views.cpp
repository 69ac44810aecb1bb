#include "app/Common/CustomizeView/Views.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QToolTip>

#include <cmath>

namespace skrim {

using namespace theme;

namespace {

constexpr QChar kWordJoiner(0x2060);
constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kRightToLeftMark(0x200F);
constexpr QChar kLeftToRightMark(0x200E);

bool isKana(QChar letter)
{
    const char16_t code = letter.unicode();
    return (code >= 0x3041 && code <= 0x30FF) || (code >= 0xFF66 && code <= 0xFF9F);
}

bool isHiragana(QChar letter)
{
    return letter.unicode() >= 0x3041 && letter.unicode() <= 0x309F;
}

bool endsClause(QChar letter)
{
    using enum QChar::Category;
    return letter.isSpace() || letter.category() == Punctuation_Other || letter.category() == Punctuation_Close ||
           letter.category() == Punctuation_FinalQuote;
}

bool opensClause(QChar letter)
{
    return letter.category() == QChar::Punctuation_Open || letter.category() == QChar::Punctuation_InitialQuote;
}

/// Between two phrases: after a clause's end or the kana of a phrase, before an opening bracket or the next word.
bool startsPhrase(QChar before, QChar after)
{
    return endsClause(before) || opensClause(after) || (isHiragana(before) && !isHiragana(after));
}

/// Draws Japanese text that no one selects with its phrases kept whole; anything else as any label does.
class Paragraph : public QLabel {
public:
    int heightForWidth(int width) const override
    {
        if (!keepsPhrases())
            return QLabel::heightForWidth(width);
        const QMargins margins = contentsMargins() + margin();
        const QRect box = QRect(0, 0, width, QWIDGETSIZE_MAX) - margins;
        return fontMetrics().boundingRect(box, textFlags(), shownText(box.width())).height() + margins.top() +
               margins.bottom();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!keepsPhrases())
            return QLabel::paintEvent(event);
        QPainter painter(this);
        const QRect box = contentsRect() - (QMargins() + margin());
        style()->drawItemText(&painter, box, textFlags(), palette(), isEnabled(), shownText(box.width()),
                              foregroundRole());
    }

private:
    /// A selectable text is laid out by the toolkit's own text control, which must see the words as they are.
    bool keepsPhrases() const
    {
        return !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
               std::ranges::any_of(text(), isKana);
    }

    int textFlags() const
    {
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        return int(QStyle::visualAlignment(direction, alignment())) | Qt::TextWordWrap |
               (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    }

    QString shownText(int widthPx) const { return keepingPhrasesWhole(text(), fontMetrics(), widthPx); }
};

class WrappingLine : public Paragraph {
public:
    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins() + margin();
        const QRect unwrapped = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 0, text());
        // A pixel more than the text's width, which rounding would otherwise leave a word short of.
        const int widthPx = unwrapped.width() + margins.left() + margins.right() + 1;
        return {widthPx, heightForWidth(widthPx)};
    }
};

class GivingLabel : public QLabel {
public:
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && isCut()) {
            const QString viewTip = parentWidget() ? parentWidget()->toolTip() : QString();
            return showWholeTextTip(event, this, viewTip, text());
        }
        return QLabel::event(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect box = contentsRect();
        style()->drawItemText(&painter, box, int(alignment()), palette(), isEnabled(),
                              cutToWidth(text(), fontMetrics(), box.width()), foregroundRole());
    }

private:
    bool isCut() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }
};

QLabel* styled(QLabel* label, const QString& text, TextStyle style)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // A heading "DPI" or a file's name would stand at the left of a right-to-left page, an Arabic name at the right of
    // a left-to-right one.
    label->setAlignment(lineStartAlignment());
    label->setFont(font(style));
    if (style == TextStyle::Secondary || style == TextStyle::Caption || style == TextStyle::Section)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

/// `cut`, the elided `text`, held to the text's own direction. The ellipsis is neutral: at the end of a Latin text in
/// a right-to-left line it would take the line's direction and stand before the text's first letter, as if its start
/// were cut. A mark of the text's own direction on each side holds it to the text where that differs from the
/// interface's. A text without a letter of either direction follows the line, as it would whole.
QString inOwnDirection(const QString& text, const QString& cut)
{
    if (cut == text)
        return cut;
    const bool lineIsRightToLeft = QGuiApplication::isRightToLeft();
    for (const char32_t code : QStringView(text).toUcs4()) {
        const QChar::Direction direction = QChar::direction(code);
        if (direction == QChar::DirL)
            return lineIsRightToLeft ? kLeftToRightMark + cut + kLeftToRightMark : cut;
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return lineIsRightToLeft ? cut : kRightToLeftMark + cut + kRightToLeftMark;
    }
    return cut;
}

} // namespace

Qt::Alignment lineStartAlignment()
{
    return Qt::AlignAbsolute | Qt::AlignVCenter | (QGuiApplication::isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
}

QMargins fromLineStart(int startPx, int topPx, int endPx, int bottomPx)
{
    return QGuiApplication::isRightToLeft() ? QMargins(endPx, topPx, startPx, bottomPx)
                                            : QMargins(startPx, topPx, endPx, bottomPx);
}

QLabel* makeLabel(const QString& text, TextStyle style)
{
    return styled(new QLabel, text, style);
}

QString elided(const QString& text, const QFontMetrics& metrics, Qt::TextElideMode mode, int widthPx)
{
    return inOwnDirection(text, metrics.elidedText(text, mode, widthPx));
}

QString cutToWidth(const QString& text, const QFontMetrics& metrics, int widthPx)
{
    const QString cut = metrics.elidedText(text, Qt::ElideRight, widthPx);
    return cut == QString(QChar(0x2026)) && text != cut ? QString() : inOwnDirection(text, cut);
}

QLabel* makeGivingLabel(const QString& text, TextStyle style)
{
    return styled(new GivingLabel, text, style);
}

QString withPathsOnNewLines(const QString& text)
{
    // A blank or a full-width colon before a slash and a name: "The location is /home/…", "位置：/home/…"; the path may
    // be isolated from the sentence around it.
    static const QRegularExpression pathStart(R"((\s|：)(?=[\x{2066}\x{2068}]*/[^\s/]))");
    QString lined;
    qsizetype copied = 0;
    for (auto match = pathStart.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch start = match.next();
        lined += QStringView(text).sliced(copied, start.capturedStart() - copied);
        lined += start.captured()[0].isSpace() ? QString("\n") : start.captured() + '\n';
        copied = start.capturedEnd();
    }
    lined += QStringView(text).sliced(copied);
    return lined;
}

QString startingLinesRightToLeft(const QString& text)
{
    if (!QGuiApplication::isRightToLeft())
        return text;
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.startsWith(kLeftToRightIsolate) || line.startsWith(kFirstStrongIsolate))
            line.prepend(kRightToLeftMark);
    }
    return lines.join(u'\n');
}

namespace {

QLabel* asParagraph(QLabel* label, const QString& text, TextStyle style)
{
    styled(label, startingLinesRightToLeft(withPathsOnNewLines(text)), style);
    label->setWordWrap(true);
    // A final Arabic letter, as the bowl of ن, reaches nearly a quarter of the line height beyond its advance: past
    // the label's edge, where the lines of a right-to-left interface end, it would be cut off.
    if (QGuiApplication::isRightToLeft())
        label->setContentsMargins(int(std::ceil(label->fontMetrics().height() / 4.0)), 0, 0, 0);
    return label;
}

} // namespace

QLabel* makeParagraph(const QString& text, TextStyle style)
{
    return asParagraph(new Paragraph, text, style);
}

QLabel* makeWrappingLine(const QString& text, TextStyle style)
{
    return asParagraph(new WrappingLine, text, style);
}

QString keepingPhrasesWhole(const QString& text, const QFontMetrics& metrics, int widthPx)
{
    if (std::ranges::none_of(text, isKana))
        return text;
    // Where the toolkit would break a line; a phrase is joined at those of its own only.
    QList<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        breaks << at;
    QString joined;
    qsizetype phraseStart = 0;
    const auto addPhrase = [&](qsizetype end) {
        const QStringView phrase = QStringView(text).sliced(phraseStart, end - phraseStart);
        qsizetype copied = phraseStart;
        if (metrics.horizontalAdvance(phrase.toString()) <= widthPx) {
            for (const qsizetype at : breaks) {
                if (at > phraseStart && at < end) {
                    joined += QStringView(text).sliced(copied, at - copied);
                    joined += kWordJoiner;
                    copied = at;
                }
            }
        }
        joined += QStringView(text).sliced(copied, end - copied);
        phraseStart = end;
    };
    for (const qsizetype at : breaks) {
        if (startsPhrase(text[at - 1], text[at]))
            addPhrase(at);
    }
    addPhrase(text.size());
    return joined;
}

bool showWholeTextTip(QEvent* event, QWidget* control, const QString& tip, const QString& whole)
{
    if (event->type() != QEvent::ToolTip || whole.isEmpty())
        return false;
    const QString shown = tip.contains(whole) ? tip : whole.contains(tip) ? whole : whole + u'\n' + tip;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, control);
    return true;
}

QWidget* makeDivider(Qt::Orientation orientation)
{
    QWidget* line = makePane(kDivider);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QWidget* makePane(const QColor& background)
{
    auto* pane = new QWidget;
    setBackground(pane, background);
    return pane;
}

QScrollArea* makeScrollColumn(QWidget* content)
{
    auto* area = new QScrollArea;
    setUpScrollColumn(*area, content);
    return area;
}

void setUpScrollColumn(QScrollArea& area, QWidget* content)
{
    area.setFrameShape(QFrame::NoFrame);
    area.setFocusPolicy(Qt::NoFocus);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setWidgetResizable(true);
    area.setWidget(content);
    // The area brings a control into view only when the keys move within it: Shift+Tab from the buttons below a
    // sheet's options landed on their last one out of sight. A click leaves the column where it is.
    QObject::connect(qApp, &QApplication::focusChanged, &area, [&area](QWidget*, QWidget* now) {
        if (now && area.widget() && area.widget()->isAncestorOf(now) && QGuiApplication::mouseButtons() == Qt::NoButton)
            area.ensureWidgetVisible(now, 0, kSpacing);
    });
}

QWidget* makeEmptyState(Icon icon, const QString& title, const QString& advice)
{
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(QMargins() + kMargin);
    column->addStretch();
    column->addWidget(new IconView(icon, 56, kFrame), 0, Qt::AlignHCenter);
    for (QLabel* label : {makeParagraph(title, TextStyle::Title), makeParagraph(advice, TextStyle::Secondary)}) {
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    column->addStretch();
    return view;
}

IconView::IconView(Icon icon, int sidePx, const QColor& color, QWidget* parent)
    : QWidget(parent), glyph_(icon), color_(color)
{
    setFixedSize(sidePx, sidePx);
}

void IconView::setGlyph(Icon icon, const QColor& color)
{
    glyph_ = icon;
    color_ = color;
    update();
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintIcon(painter, glyph_, rect(), color_);
}

} // namespace skrim
