#include "text_recognition_service/output/TableLayout.h"

#include <algorithm>

namespace skrim::lexio {
namespace {

/// In font sizes: more than the widest space of justified text.
constexpr double kNarrowestColumnGap = 1.1;
/// In font sizes: a typewriter's two spaces after a full stop.
constexpr double kWidestSentenceGap = 2;

using Cell = Word;
using Row = QList<Cell>;

bool standInOneCell(const QRect& left, const QRect& right, double gapPx, const QList<QRect>& rules)
{
    const auto partsThem = [&](const QRect& rule) {
        const bool isBeside = rule.top() < right.center().y() && right.center().y() < rule.bottom();
        return isBeside && left.center().x() < rule.center().x() && rule.center().x() < right.center().x();
    };
    return right.left() - left.right() < gapPx && std::ranges::none_of(rules, partsThem);
}

Row cutIntoCells(const TextLine& line, double gap, const QList<QRect>& rules)
{
    Row cells;
    QRect previous;
    for (const Word& word : line.words) {
        if (!cells.isEmpty() && standInOneCell(previous, word.boxPx, gap * line.fontSizePx, rules))
            cells.last() = {cells.last().text + u' ' + word.text, cells.last().boxPx | word.boxPx};
        else
            cells << word;
        previous = word.boxPx;
    }
    return cells;
}

auto sharesColumnWith(const Cell& cell)
{
    return [box = cell.boxPx](const QRect& column) {
        return column.left() <= box.right() && box.left() <= column.right();
    };
}

/// From left to right. The fullest rows go first, so that a heading across several columns cannot join them.
QList<QRect> findColumns(QList<Row> rows)
{
    std::ranges::stable_sort(rows, std::greater(), &Row::size);
    QList<QRect> columns;
    for (const Row& row : rows) {
        if (row.size() == 1)
            break;
        for (const Cell& cell : row) {
            const auto touched = std::ranges::count_if(columns, sharesColumnWith(cell));
            if (touched == 0)
                columns << cell.boxPx;
            else if (touched == 1)
                *std::ranges::find_if(columns, sharesColumnWith(cell)) |= cell.boxPx;
        }
    }
    std::ranges::sort(columns, {}, &QRect::left);
    return columns;
}

QList<QStringList> arrangeTable(const QList<Row>& rows)
{
    const QList<QRect> columns = findColumns(rows);
    QList<QStringList> table;
    for (const Row& row : rows) {
        QStringList& texts = table.emplace_back();
        for (const Cell& cell : row) {
            const auto column = std::ranges::find_if(columns, sharesColumnWith(cell));
            // A cell whose column is taken moves to the right, and is never lost.
            if (column != columns.end())
                texts.resize(std::max<qsizetype>(texts.size(), column - columns.begin()));
            texts << cell.text;
        }
    }
    return table;
}

/// Without the bars that the edge of the paper and the remains of rules are read as.
QList<TextLine> linesOf(const RecognizedPage& page)
{
    QList<TextLine> lines;
    for (const Paragraph& paragraph : page.paragraphs) {
        for (TextLine line : paragraph.lines) {
            line.words.removeIf([](const Word& word) { return word.text == u"|"; });
            if (!line.words.isEmpty())
                lines << line;
        }
    }
    return lines;
}

} // namespace

QList<QStringList> arrangeInCells(const RecognizedPage& page)
{
    const QList<TextLine> lines = linesOf(page);
    QRect textAreaPx;
    for (const TextLine& line : lines)
        textAreaPx |= line.words.first().boxPx | line.words.last().boxPx;
    const auto isLong = [&](const Cell& cell) { return cell.boxPx.width() > textAreaPx.width() / 2; };

    QList<QStringList> sheet;
    QList<Row> table;
    for (const TextLine& line : lines) {
        const Row row = cutIntoCells(line, kNarrowestColumnGap, page.columnRulesPx);
        const bool isRunningText =
            std::ranges::any_of(row, isLong) && cutIntoCells(line, kWidestSentenceGap, page.columnRulesPx).size() == 1;
        if (isRunningText)
            sheet << arrangeTable(std::exchange(table, {})) << QStringList{line.text()};
        else
            table << row;
    }
    return sheet + arrangeTable(table);
}

} // namespace skrim::lexio
