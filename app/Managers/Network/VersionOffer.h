#pragma once

#include "app/Managers/Network/WebReply.h"

#include <optional>

class QObject;

namespace skrim {

/// What the version check answered.
struct VersionOffer {
    /// With any other number, the message is all there is to show.
    enum class Code { UpToDate = 0, Software = 1, Firmware = 2 };

    Code msgCode = Code::UpToDate;
    QString message;
    QString appVersion;
    QString FWVersion;
    bool force = false;
    QUrl installUrl;
    QUrl firmwareUrl;
    QByteArray firmwareSha256;

    /// Logs the reply. Nothing when it failed or is not a version reply.
    static std::optional<VersionOffer> read(const WebReply& reply);

    /// Also beside newer software, which takes the code.
    bool offersFirmware() const { return msgCode == Code::Firmware || !firmwareUrl.isEmpty(); }
    /// The reply's page, or else the support page; empty when there is neither.
    QUrl downloadPage() const;

    /// The user asked not to be told of this version again.
    bool isIgnored() const;
    void ignore() const;
};

/// Asks the scanner whether it is of the hardware family that firmware was asked for, and of one that can be updated.
/// Main thread; `done` runs later, unless `context` is gone by then.
void askWhetherScannerTakesFirmware(QObject* context, std::function<void(bool)> done);

} // namespace skrim
