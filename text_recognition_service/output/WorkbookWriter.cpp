#include "text_recognition_service/output/DocumentWriter.h"
#include "text_recognition_service/output/TableLayout.h"

#include <QFile>
#include <QRegularExpression>
#include <xlsxwriter.h>

#include <algorithm>

namespace skrim::lexio {
namespace {

constexpr qsizetype kNarrowestColumnLetters = 8;
constexpr qsizetype kWidestColumnLetters = 50;
constexpr qsizetype kMostExactDigits = 15;

using Sheet = QList<QStringList>;

/// The decimals of a plain number. "007" and long account numbers are none: a spreadsheet would change them.
std::optional<qsizetype> decimalsOfNumber(const QString& text)
{
    static const QRegularExpression number(R"(^-?(?:0|[1-9][0-9]*)(?:\.([0-9]+))?$)");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() && text.size() <= kMostExactDigits ? std::optional(match.capturedLength(1)) : std::nullopt;
}

/// The cells of the row that a sheet can hold.
lxw_col_t columnsOf(const QStringList& row)
{
    return lxw_col_t(std::min<qsizetype>(row.size(), LXW_COL_MAX));
}

/// One pass of the library, which writes all at once when it is closed.
class Workbook {
public:
    explicit Workbook(const QString& path) : book_(workbook_new(QFile::encodeName(path).constData())) {}

    void addSheet(const Sheet& rows)
    {
        lxw_worksheet* sheet = book_ ? workbook_add_worksheet(book_.get(), nullptr) : nullptr;
        if (!sheet)
            return note(LXW_ERROR_MEMORY_MALLOC_FAILED);
        for (lxw_row_t row = 0; row < rows.size(); ++row) {
            if (rows[row].size() > LXW_COL_MAX)
                note(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
            for (lxw_col_t column = 0; column < columnsOf(rows[row]); ++column)
                writeCell(sheet, row, column, rows[row][column]);
        }
        fitColumns(sheet, rows);
    }

    lxw_error close()
    {
        if (book_)
            note(workbook_close(book_.release()));
        return error_;
    }

private:
    void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text)
    {
        if (const std::optional<qsizetype> decimals = decimalsOfNumber(text))
            note(worksheet_write_number(sheet, row, column, text.toDouble(), numberFormat(*decimals)));
        else if (!text.isEmpty())
            note(worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr));
    }

    /// Shows a number as it was printed, trailing zeros and all.
    lxw_format* numberFormat(qsizetype decimals)
    {
        lxw_format*& format = numberFormats_[decimals];
        if (!format && (format = workbook_add_format(book_.get())))
            format_set_num_format(format, decimals == 0 ? "0" : ("0." + std::string(decimals, '0')).c_str());
        return format;
    }

    /// A cell that is alone in its row runs over its empty neighbours, and needs no room.
    void fitColumns(lxw_worksheet* sheet, const Sheet& rows)
    {
        std::map<lxw_col_t, qsizetype> widths;
        for (const QStringList& row : rows) {
            for (lxw_col_t column = 0; row.size() > 1 && column < columnsOf(row); ++column)
                widths[column] = std::max(widths[column], row[column].toUtf8().size() + 2);
        }
        for (const auto& [column, letters] : widths) {
            const auto width = double(std::clamp(letters, kNarrowestColumnLetters, kWidestColumnLetters));
            note(worksheet_set_column(sheet, column, column, width, nullptr));
        }
    }

    void note(lxw_error error)
    {
        if (error_ == LXW_NO_ERROR)
            error_ = error;
    }

    struct Free {
        void operator()(lxw_workbook* book) const { lxw_workbook_free(book); }
    };

    std::unique_ptr<lxw_workbook, Free> book_;
    std::map<qsizetype, lxw_format*> numberFormats_;
    lxw_error error_ = LXW_NO_ERROR;
};

class WorkbookWriter : public DocumentWriter {
public:
    explicit WorkbookWriter(const QString& path)
        : path_(path), file_(path, IfExists::Replace), book_(file_.temporaryPath())
    {
    }

    Status status() const override { return file_.status(); }
    void addPage(const RecognizedPage& page) override { book_.addSheet(arrangeInCells(page)); }

    Status commit() override
    {
        if (const lxw_error error = book_.close(); error != LXW_NO_ERROR)
            return Status::failure(path_ + ": " + lxw_strerror(error));
        return file_.commit();
    }

private:
    QString path_;
    AtomicFile file_;
    Workbook book_;
};

} // namespace

std::unique_ptr<DocumentWriter> makeWorkbookWriter(const QString& path)
{
    return std::make_unique<WorkbookWriter>(path);
}

} // namespace skrim::lexio
