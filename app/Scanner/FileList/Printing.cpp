#include "app/Scanner/FileList/Printing.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/FileManager/PaperSize.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"
#include "platform/Log.h"
#include "platform/WorkQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace skrim {
namespace {

/// The pages that the user chose in the dialog, in the order of printing. A printer that makes copies itself is sent
/// one; for a file, the copies are its own pages, set after set or each page repeated as the printer collates.
QStringList chosenPages(const QStringList& paths, const QPrinter& printer)
{
    const QPageRanges ranges = printer.pageRanges();
    QStringList chosen;
    for (int page = 1; page <= paths.size(); ++page) {
        if (printer.printRange() != QPrinter::PageRange || ranges.isEmpty() || ranges.contains(page))
            chosen << paths[page - 1];
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    QStringList printed;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy)
            printed << chosen;
    } else {
        for (const QString& path : std::as_const(chosen))
            for (int copy = 0; copy < copies; ++copy)
                printed << path;
    }
    return printed;
}

/// Whether the file ends as a PDF does. The printer's file writer does not tell of a write that fails, so that a full
/// disk leaves a file cut short, or an empty one, behind a print that seemed to succeed. What is not a file, as a pipe
/// that a program reads as it comes, cannot be read back, and the print is what the writer told.
bool endsAsPdf(const QString& path)
{
    constexpr qint64 kTailBytes = 32;
    if (const QFileInfo written(path); written.exists() && !written.isFile())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - kTailBytes)))
        return false;
    return file.readAll().contains("%%EOF");
}

/// One page at a time, so that a whole book needs no more memory than a page. Any thread.
bool paintPages(const QStringList& paths, QPrinter& printer)
{
    QPainter painter;
    for (const QString& path : paths) {
        const std::optional<JpegHeader> header = readJpegHeader(path);
        const QImage page = header ? loadImage(path) : QImage();
        if (page.isNull()) {
            logWarning("cannot read %@ for printing", path);
            continue;
        }
        if (!(painter.isActive() ? printer.newPage() : painter.begin(&printer)))
            return false;
        painter.drawImage(aspectFit(printedPageSizePt(page.size(), header->metadata.dpi), painter.viewport()), page);
    }
    if (!painter.isActive() || !painter.end() || printer.printerState() == QPrinter::Error)
        return false;
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return endsAsPdf(printer.outputFileName());
    // The print service is handed the job as the painter ends, and a printer that has gone by then loses it unsaid.
    return QPrinterInfo::availablePrinterNames().contains(printer.printerName());
}

/// Lives from the dialog until the last page has been handed to the printer.
class PrintJob : public QObject {
public:
    PrintJob(QStringList paths, QWidget* screen, std::function<void()> closed)
        : QObject(screen), paths_(std::move(paths)), screen_(screen), closed_(std::move(closed))
    {
        printer_.setPageMargins({});
        dialog_ = std::make_unique<QPrintDialog>(&printer_, screen);
        dialog_->setWindowTitle(localized("打印"));
        dialog_->setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange | QPrintDialog::PrintShowPageSize);
        dialog_->setMinMax(1, int(paths_.size()));
        connect(dialog_.get(), &QDialog::finished, this,
                [this](int result) { result == QDialog::Accepted ? print() : end(); });
        dialog_->open();
    }

private:
    void print()
    {
        const QPointer busy =
            SkrimScannerHUD::showOnView(screen_->window(), SkrimScannerHUD::Style::Busy, localized("正在打印…"));
        const auto work = [this, pages = chosenPages(paths_, printer_)] { return paintPages(pages, printer_); };
        worker_.run(this, work, [this, busy](bool printed) {
            if (busy)
                busy->dismiss();
            if (!printed)
                SKWarningViewController::present(
                    screen_, {.message = localized("未能打印。请检查打印机或保存位置，以及所选页面能否打开。")});
            end();
        });
    }

    void end()
    {
        logInfo("用户打印完毕或取消！！！");
        deleteLater();
        closed_();
    }

    QStringList paths_;
    QWidget* screen_;
    std::function<void()> closed_;
    QPrinter printer_{QPrinter::HighResolution};
    std::unique_ptr<QPrintDialog> dialog_;
    WorkQueue worker_{"print"};
};

} // namespace

QSize printedPageSizePt(QSize pixels, QSize dpi)
{
    const auto points = [](int lengthPx, int perInch) {
        return qCeil(lengthPx * kPointsPerInch / (perInch > 0 ? perInch : kPointsPerInch));
    };
    return {points(pixels.width(), dpi.width()), points(pixels.height(), dpi.height())};
}

void printImages(const ImageModels& entries, QWidget* screen, std::function<void()> printerWindowClosed)
{
    QStringList paths;
    for (const ImageModelPtr& entry : entries)
        paths << entry->filePath;
    new PrintJob(std::move(paths), screen, std::move(printerWindowClosed));
}

void PrintTool::start()
{
    printImages({context().entry}, &context().screen,
                [&modes = context().modes] { modes.configImagePreview(SKImageEditorMode::Preview, true); });
}

} // namespace skrim
