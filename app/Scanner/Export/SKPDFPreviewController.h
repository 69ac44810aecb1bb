#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Managers/Application/Modes.h"
#include "app/Managers/FileManager/SKImageModel.h"

#include <array>

class QListWidget;

namespace skrim {

class PagePicture;

/// The page-order sheet, shown before pages are merged into one document. It reorders a list of its own, and leaves
/// the entries and the file list as they are.
class SKPDFPreviewController : public SKSheet {
    Q_OBJECT

public:
    using Confirm = std::function<void(const ImageModels& ordered)>;

    /// `confirm` runs after the sheet has closed, unless it was cancelled. The title names the recognition `format`.
    static SKPDFPreviewController* present(QWidget* parent, ImageModels PDFImages, Confirm confirm,
                                           OcrStorageFormats format = {});

protected:
    void confirmAction() override;
    void fitScreen(int beyondPx) override;
    void unfitScreen() override;

private:
    enum class Move { ToTop, Up, Down, ToBottom };

    SKPDFPreviewController(QWidget* parent, const QString& title, ImageModels PDFImages, Confirm confirm);

    void makeList();
    void makeMoveButtons();
    int rowAfter(Move move) const;
    void moveImage(Move move);
    void updatePDFImage();
    void placeMoveButtons();

    ImageModels PDFImages_;
    Confirm confirm_;
    QListWidget* tableView_;
    PagePicture* imageView_;
    QLabel* pageText_;
    QWidget* sortStackView_;
    std::array<SKButton*, 4> moveButtons_{};
};

} // namespace skrim
