#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Managers/Network/FirmwareUpdate.h"

#include <QPointer>

namespace skrim {

class NoticeView;
class SKProgressIndicator;

/// Runs a firmware update and shows its progress. It can be cancelled only while the file is being downloaded.
class SKFirmwareViewController : public SKSheet {
    Q_OBJECT

public:
    SKFirmwareViewController(const VersionOffer& offer, QWidget* parent);

private:
    void showProgress(FirmwareUpdate::Stage stage, int percent);
    void showEnd(bool succeeded, const QString& text);
    void setClosable(bool closable);
    /// Grows the sheet to the height its wrapped texts need at its width, never below its usual size.
    void fitHeight();

    NoticeView* status_;
    SKProgressIndicator* progressBar_;
    QLabel* advice_;
    QPointer<QObject> closeBlocker_;
};

} // namespace skrim
