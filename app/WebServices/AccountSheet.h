#pragma once

#include "app/Common/CustomizeView/SKSheet.h"

namespace skrim {

/// Shows who is signed in, and signs out. Closing it any other way posts the notice "refresh".
class AccountSheet : public SKSheet {
    Q_OBJECT

public:
    /// `refreshFailure` says why what is shown may be out of date.
    AccountSheet(const QString& refreshFailure, QWidget* parent);
};

/// How many formulas the user may still have recognised, in words; empty when the server does not say.
QString formulaAllowanceText();

} // namespace skrim
