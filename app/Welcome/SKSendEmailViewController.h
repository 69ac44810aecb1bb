#pragma once

#include "app/Welcome/StartPage.h"

#include <functional>

namespace skrim {

class SKButton;
class SKTextField;

/// Hands an address to the maker's service. It answers on the main thread: with nothing, or with why it failed.
using SendEmail = std::function<void(const QString& address, std::function<void(const QString& failure)> complete)>;

/// Asks for an e-mail address after the survey.
class SKSendEmailViewController : public StartPage {
    Q_OBJECT

public:
    explicit SKSendEmailViewController(SendEmail sendEmail);

signals:
    /// The address was handed over, or the page was skipped.
    void finished();
    void wentBack();

private:
    void confirmAction();

    SendEmail sendEmail_;
    SKTextField* emailTextField_;
    SKButton* confirmButton_;
};

} // namespace skrim
