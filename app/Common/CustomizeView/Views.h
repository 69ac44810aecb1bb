#pragma once

#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/Theme.h"

#include <QLabel>

class QScrollArea;

/// Labels, panes and other small views without behaviour. What is made here is owned by the layout it is put into.
namespace skrim {

/// Where the interface's lines start, at the left or, in a right-to-left language, at the right, whatever the direction
/// of a label's own text, and in the middle of its height: a label would start from the edge of its text's direction.
Qt::Alignment lineStartAlignment();

/// Margins given from where the interface's lines start to where they end: a layout mirrors its items for a
/// right-to-left language, but not its margins.
QMargins fromLineStart(int startPx, int topPx, int endPx, int bottomPx);

/// One line of plain text: a file's name is never taken for markup. It starts at the edge where the interface's lines
/// start, whatever the text's own direction.
QLabel* makeLabel(const QString& text, theme::TextStyle style = theme::TextStyle::Body);

/// The text cut as `mode` asks to fit `widthPx`, its ellipsis kept in the text's own direction: a Latin name cut in a
/// right-to-left window still ends in "…" at its right, an Arabic one in a left-to-right window at its left. A text
/// that fits comes back as it was.
QString elided(const QString& text, const QFontMetrics& metrics, Qt::TextElideMode mode, int widthPx);

/// The text cut at its end to fit `widthPx`, or nothing where not one letter of it fits beside the ellipsis, which
/// alone would say nothing.
QString cutToWidth(const QString& text, const QFontMetrics& metrics, int widthPx);

/// A `makeLabel` line that gives way where its row has no room for it, down to nothing, cut at its end; its tool tip
/// then shows it whole, before the tip of the view that it lies in.
QLabel* makeGivingLabel(const QString& text, theme::TextStyle style = theme::TextStyle::Body);

/// Plain text that wraps, with its paths kept whole as `withPathsOnNewLines` does, its Japanese phrases as
/// `keepingPhrasesWhole` does unless it is made selectable, and room at the end of its lines for the letters that reach
/// beyond their advance, as final Arabic letters do. A text set later with `setText` wraps alike, with its paths as
/// they were given.
QLabel* makeParagraph(const QString& text, theme::TextStyle style = theme::TextStyle::Body);

/// A `makeParagraph` text that asks for one line, and wraps only where its row has no room for that.
QLabel* makeWrappingLine(const QString& text, theme::TextStyle style = theme::TextStyle::Body);

/// In a right-to-left interface, a line that starts with a name, a path or a reason isolated from it would take no
/// direction from that and stand at the left edge: a right-to-left mark before it keeps the line at the right, the
/// name in its own order. Other texts come back as they were.
QString startingLinesRightToLeft(const QString& text);

/// Starts each file path inside a text on a line of its own. Text wraps after a slash, which would otherwise leave
/// the leading one of a path alone at the end of a line.
QString withPathsOnNewLines(const QString& text);

/// Japanese text that breaks between its phrases, as Japanese readers expect, rather than anywhere between two
/// letters: "…エクスポートします。" does not leave "す。" alone on the last line. A phrase is its words with the kana
/// that follow them; it breaks inside only where it is wider than `widthPx`, the width of a line, and then still never
/// before small kana or closing punctuation. Any other text comes back as it was. Invisible word joiners do it, so
/// the text is for showing only.
QString keepingPhrasesWhole(const QString& text, const QFontMetrics& metrics, int widthPx);

/// Answers a tool-tip event of a control whose text `whole` is cut at its present size by showing the whole text, with
/// the control's own tip `tip` where that says more. Whether the event was taken.
bool showWholeTextTip(QEvent* event, QWidget* control, const QString& tip, const QString& whole);

/// A line of one pixel between two areas.
QWidget* makeDivider(Qt::Orientation orientation = Qt::Horizontal);

/// A filled area; see `theme::setBackground`.
QWidget* makePane(const QColor& background);

/// Lets a column scroll up and down when the window is too low for it.
QScrollArea* makeScrollColumn(QWidget* content);
/// The same for an area of the caller's own kind: `content` becomes its widget.
void setUpScrollColumn(QScrollArea& area, QWidget* content);

/// For an empty list or a missing scanner: an icon, what is the matter, and what to do next, centred.
QWidget* makeEmptyState(Icon icon, const QString& title, const QString& advice);

class IconView : public QWidget {
public:
    IconView(Icon icon, int sidePx, const QColor& color, QWidget* parent = nullptr);

    void setGlyph(Icon icon, const QColor& color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Icon glyph_;
    QColor color_;
};

} // namespace skrim
