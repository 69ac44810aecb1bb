#pragma once

#include <QObject>

namespace skrim {

class FileListPane;

/// Brings pictures from the disk into the page list: asks for them, shows the progress, and leaves the work to the
/// store.
class FileImport : public QObject {
    Q_OBJECT

public:
    explicit FileImport(FileListPane& pane) : pane_(pane) {}

    /// The pictures of a folder take the place of the list; where the product imports files instead, the chosen ones
    /// join its end.
    void addImageFolder();
    /// Copies go before or after the previewed page, as `scanMode` says, which is an ordinary scan again afterwards.
    void importLocalFiles();

signals:
    void imported();

private:
    std::function<void(qsizetype, qsizetype)> beginProgress();
    void finish();

    FileListPane& pane_;
    bool isImporting_ = false;
};

} // namespace skrim
