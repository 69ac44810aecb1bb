#pragma once

#include "app/Common/CustomizeView/SKSheet.h"

namespace skrim {

class NoticeView;
class SKCheckButton;
class SKTextField;

/// The sign-in form. After a success it closes and posts the notice "signed in".
class SKPassportViewController : public SKSheet {
    Q_OBJECT

public:
    explicit SKPassportViewController(QWidget* parent);

    /// The page of the account service on which an account is made.
    static QUrl registrationPage();

protected:
    void confirmAction() override;

private:
    void addField(SKTextField* field);
    void setWaiting(bool waiting);
    /// The warning of a missing name or password goes once both are there.
    void dropMissingFieldsWarning();

    SKTextField* username_;
    SKTextField* password_;
    SKCheckButton* remember_;
    NoticeView* status_;
    bool isWarnedOfMissingFields_ = false;
};

} // namespace skrim
