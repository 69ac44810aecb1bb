#include "text_recognition_service/output/TableLayout.h"

#include "tests/support/QtSupport.h"

#include <QRegularExpression>

namespace skrim::lexio {
namespace {

constexpr int kLetterPx = 10;
constexpr int kRowPx = 30;

/// Words lie where they stand in the lines; a bar is a rule.
RecognizedPage pageOf(const QStringList& lines)
{
    static const QRegularExpression wordOrRule(R"([^ |]+|\|)");
    RecognizedPage page{.paragraphs = {Paragraph()}};
    for (int row = 0; row < lines.size(); ++row) {
        TextLine line{.fontSizePx = 2 * kLetterPx};
        for (const QRegularExpressionMatch& match : wordOrRule.globalMatch(lines[row])) {
            const QRect box(int(match.capturedStart()) * kLetterPx, row * kRowPx,
                            int(match.capturedLength()) * kLetterPx, 2 * kLetterPx);
            if (match.captured() == "|")
                page.columnRulesPx << box;
            else
                line.append({match.captured(), box});
        }
        page.paragraphs.first().lines << line;
    }
    return page;
}

TEST(TableLayout, CellsFindTheirColumns)
{
    const struct {
        const char* what;
        QStringList lines;
        QList<QStringList> cells;
    } cases[] = {
        {"empty cells and figures set to the right",
         {"Item name    Count    Note", //
          "Nails          120",         //
          "                 7    lost"},
         {{"Item name", "Count", "Note"}, {"Nails", "120"}, {"", "7", "lost"}}},
        {"a heading across two columns",
         {"Year    Goods in and out", //
          "1901    14           15"},
         {{"Year", "Goods in and out"}, {"1901", "14", "15"}}},
        {"rules between cells that nearly touch", {"a b|c|d", "e f|g|h"}, {{"a b", "c", "d"}, {"e f", "g", "h"}}},
        {"a wide space after a full stop", {"The river rose again.   It fell."}, {{"The river rose again. It fell."}}},
        {"running text between two tables",
         {"a      b      c",           //
          "Then the river rose again", //
          "           d        e"},
         {{"a", "b", "c"}, {"Then the river rose again"}, {"d", "e"}}},
    };
    for (const auto& [what, lines, cells] : cases)
        EXPECT_EQ(arrangeInCells(pageOf(lines)), cells) << what;
}

} // namespace
} // namespace skrim::lexio
