#pragma once

#include "app/Common/Theme/Icons.h"
#include "app/Managers/FileManager/SKImageModel.h"
#include "app/Scanner/FileList/Preview/PictureGeometry.h"
#include "app/Scanner/FileList/Preview/PreviewLoader.h"

#include <QWidget>

namespace skrim {

/// The large picture of the previewed entry, zoomed by wheel or pinch and panned by dragging. It shows pixels and holds
/// an overlay over them; what edits them is an `EditorTool`. Files are decoded off the main thread.
class SKPreviewView : public QWidget {
    Q_OBJECT

public:
    explicit SKPreviewView(QWidget* parent = nullptr);

    /// Null shows nothing. The same entry again keeps its zoom.
    void setPreviewModel(const ImageModelPtr& entry);
    const ImageModelPtr& previewModel() const { return entry_; }
    /// Takes the widget that is shown while there is no entry.
    void setEmptyTip(QWidget* tip);

    /// Shows the entry's file as it is now.
    void reload();
    /// Shows another file in its place, such as a working copy. Zoom and position stay unless the size differs.
    void loadImageData(const QString& path);
    /// Shows other pixels in its place, at the same scale and about the same centre.
    void setImage(const QImage& image);
    /// False after either of those two.
    bool showsEntryFile() const { return showsEntryFile_; }

    /// At full size. Null while a file is being decoded, and when that failed: there is nothing to edit then.
    const QImage& image() const { return image_; }
    bool isLoading() const { return isLoading_; }

    /// From now on the file of each entry that is set is copied, for resetting it.
    void keepBackups() { keepsBackups_ = true; }
    /// The shown entry's file as it was when it was set; empty when there is no such copy.
    const QString& backupPath() const { return loader_.backupPath(); }

    const PictureGeometry& pictureGeometry() const { return geometry_; }
    QRect pictureRect() const;
    void updatePreviewMode(PreviewMode mode);
    void panBy(QPointF offset);
    /// Whether wheel, pinch and drag act. While they do not, the page is fitted afresh whenever the pane is resized.
    void setCanMove(bool canMove);

    /// Takes a widget that covers exactly the picture through zoom and pan, and deletes the one before. May be null.
    /// The wheel and mouse events that it ignores zoom and pan.
    void setOverlay(QWidget* overlay);

signals:
    /// Decoding has ended, with or without an `image`.
    void previewComplete();
    /// The display mode or the zoom factor may have changed.
    void displayChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void load(const QString& path);
    void present(PreviewLoader::Picture picture);
    void showNotice(Icon icon, const QString& title, const QString& advice);
    void explainMissingPicture();
    bool canMove() const { return canMove_ && !image_.isNull(); }
    /// The open hand over the picture, which can be dragged; the arrow beside it.
    void showRestingCursor(QPointF position);
    void zoom(double delta);
    void followGeometry();
    QSize shownPixelSize() const;
    bool isReducedSharp() const;
    void sharpen();

    ImageModelPtr entry_;
    QImage image_;
    /// Smoothed to the shown size, which painting alone would do with jagged letters.
    QImage reduced_;
    PictureGeometry geometry_;
    bool isLoading_ = false;
    bool isNewEntry_ = false;
    bool showsEntryFile_ = true;
    bool keepsBackups_ = false;
    bool needsBackup_ = false;
    bool canMove_ = true;
    std::optional<QPointF> mouseDownPoint_;
    QPointer<QWidget> overlay_;
    QPointer<QWidget> notice_;
    QWidget* noImageTip_ = nullptr;
    PreviewLoader loader_;
};

} // namespace skrim
