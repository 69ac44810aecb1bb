#include "text_recognition_service/output/TableLayout.h"

namespace skrim::lexio {
namespace {

/// In font sizes: more than the widest space of justified text.
constexpr double kNarrowestColumnGap = 1.1;

using Cell = Word;
using Row = QList<Cell>;

bool standInOneCell(const QRect& left, const QRect& right, double fontSizePx, const QList<QRect>& rules)
{
    const auto partsThem = [&](const QRect& rule) {
        const bool isBeside = rule.top() < right.center().y() && right.center().y() < rule.bottom();
        return isBeside && left.center().x() < rule.center().x() && rule.center().x() < right.center().x();
    };
    return right.left() - left.right() < kNarrowestColumnGap * fontSizePx && std::ranges::none_of(rules, partsThem);
}

Row cutIntoCells(const TextLine& line, const QList<QRect>& rules)
{
    Row cells;
    QRect previous;
    for (const Word& word : line.words) {
        if (!cells.isEmpty() && standInOneCell(previous, word.boxPx, line.fontSizePx, rules))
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

} // namespace

QList<QStringList> arrangeInCells(const RecognizedPage& page)
{
    QList<Row> rows;
    QRect textAreaPx;
    for (const Paragraph& paragraph : page.paragraphs) {
        for (const TextLine& line : paragraph.lines) {
            rows << cutIntoCells(line, page.columnRulesPx);
            textAreaPx |= rows.last().first().boxPx | rows.last().last().boxPx;
        }
    }

    QList<QStringList> sheet;
    QList<Row> table;
    for (const Row& row : rows) {
        const bool isRunningText = row.size() == 1 && row.first().boxPx.width() > textAreaPx.width() / 2;
        if (isRunningText)
            sheet << arrangeTable(std::exchange(table, {})) << QStringList{row.first().text};
        else
            table << row;
    }
    return sheet + arrangeTable(table);
}

} // namespace skrim::lexio
