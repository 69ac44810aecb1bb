#pragma once

#include "app/Common/CustomizeView/SKCheckButton.h"

class QBoxLayout;

/// The check boxes of the settings sheets. Each is added to a column, and starts as the settings have it.
namespace skrim {

SKCheckButton* addOption(QBoxLayout* column, const QString& objectName, const QString& text, bool on,
                         bool offered = true);

// Those that two sheets share
SKCheckButton* addRoundedCornersOption(QBoxLayout* column, bool offered);
SKCheckButton* addTurnPositiveOption(QBoxLayout* column);
SKCheckButton* addRepairOption(QBoxLayout* column);

/// Room below a check box for the choices that it governs, which are enabled while it is on.
QWidget* addDependentArea(QBoxLayout* column, SKCheckButton* option, QLayout* choices);

} // namespace skrim
