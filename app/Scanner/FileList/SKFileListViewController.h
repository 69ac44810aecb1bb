#pragma once

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Scanner/FileList/FileImport.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"

#include <QPointer>

namespace skrim {

class ActionColumn;
class EditorToolBar;

/// The working screen over the store's page list. It only ties its parts together; docs/file-list.md names them.
class SKFileListViewController : public SKBaseViewController {
    Q_OBJECT

public:
    explicit SKFileListViewController(SKSwitchViewControllerProtocol& switchShowDelegate);

    EditorModeSwitch& editorModes() { return modes_; }
    /// Drops the entries whose files are gone and shows the previewed one anew, or else the first.
    void pageReload();

    void viewWillAppear() override;
    void viewWillDisappear() override;
    void settleBeforeQuit(bool mayAsk, std::function<void(bool mayQuit)> done) override;
    void updateEvent() override;
    TopBarItems makeTopBarItems() override;

protected:
    void modalViewClose(SKModalViewController* sheet) override;
    void resizeEvent(QResizeEvent*) override;
    /// Escape and Return from the preview or the list reach the editor's panel.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void addListButtons();
    void connectPreview();
    void previewNewImage();
    void followListSoon();
    void followEntry(const ImageModelPtr& entry);

    void pushSannerViewController();
    void beginScanFromRow(ScanMode mode);
    void showScannerViewController();
    void batchPrintAction(SKButton* sender);
    void passKeyboardToPanel(QWidget* panel);

    SKPreviewView* previewView_;
    EditorModeSwitch modes_;
    ActionColumn* actions_;
    EditorToolBar* toolBar_;
    FileListPane* pane_;
    FileImport import_;
    bool isOnShow_ = false;
    bool listChanged_ = false;
    /// The tool that gave the keyboard to the panel on show.
    QPointer<QWidget> keyboardTool_;
};

} // namespace skrim
