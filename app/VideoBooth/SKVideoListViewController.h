#pragma once

#include "app/BaseClass/SKBaseViewController.h"

namespace skrim {

class FileListPane;
class SKPreviewView;

/// The booth's recordings and screenshots, in the file list's own list, preview and player.
class SKVideoListViewController : public SKBaseViewController {
    Q_OBJECT

public:
    explicit SKVideoListViewController(SKSwitchViewControllerProtocol& switchShowDelegate);

    void viewWillAppear() override { pageReload(); }
    void updateEvent() override { pageReload(); }

protected:
    const DocumentList& sheetList() const override;
    void modalViewClose(SKModalViewController*) override { pageReload(); }

private:
    QWidget* makeToolBar();
    void pageReload();
    void showPreviewed();

    SKPreviewView* previewView_;
    FileListPane* pane_;
};

} // namespace skrim
