#pragma once

#include "app/Managers/Network/VersionOffer.h"

#include <QObject>
#include <QTimer>

namespace skrim {

/// One update of the connected scanner: download, check, write, and wait for the scanner to come back. The application
/// refuses to quit meanwhile. Deleting it cancels a download; keep it while the scanner is being written to.
/// Main thread.
class FirmwareUpdate : public QObject {
    Q_OBJECT

public:
    enum class Stage { Downloading, Writing, Restarting };

    FirmwareUpdate(VersionOffer offer, QObject* parent);
    ~FirmwareUpdate() override;

    void start();

signals:
    /// The percentage is of the whole update.
    void progressed(Stage stage, int percent);
    /// Once, and last. The text is for the user.
    void ended(bool succeeded, const QString& text);

private:
    void downloaded(const WebReply& reply);
    void write(const QString& path);
    void awaitRestart();
    void countRestartSecond();
    void followScanner();
    void end(bool succeeded, const QString& text);

    const VersionOffer offer_;
    const QString serialNumber_;
    QTimer restartTimer_;
    int restartSeconds_ = 0;
    bool isRunning_ = false;
};

} // namespace skrim
