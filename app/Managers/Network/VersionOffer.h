#pragma once

#include "app/Managers/Network/WebReply.h"

#include <chrono>
#include <functional>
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

/// What the scanner's type says of the firmware that the server offers.
enum class FirmwareFit {
    Takes,       ///< Of the family that the firmware was asked for, and of one that can be updated.
    DoesNotTake, ///< Of another family, or of one that cannot be updated.
    NoAnswer,    ///< No type came: no scanner, or it did not answer in time.
};

/// A scanner that says nothing within this is taken as not answering. The helper gives up on a request after its
/// own time limit, and the question is two requests; the rest is for the commands queued before it.
inline constexpr std::chrono::milliseconds kFirmwareQuestionLimitMs{25'000};

/// Asks the scanner which family it is of. Main thread; `done` runs once, later, unless `context` is gone by then:
/// with the answer, or with `NoAnswer` once `limit` has passed. A later answer is passed over.
void askWhetherScannerTakesFirmware(QObject* context, std::function<void(FirmwareFit)> done,
                                    std::chrono::milliseconds limit = kFirmwareQuestionLimitMs);

/// What to tell the user when the scanner does not take the offered firmware, or cannot be asked.
QString firmwareRefusalText(FirmwareFit fit);

} // namespace skrim
