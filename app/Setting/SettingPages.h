#pragma once

#include "app/Common/Theme/Icons.h"
#include "app/Managers/DeviceCatalogue/DeviceFeature.h"

#include <QList>
#include <QString>

class QVBoxLayout;

namespace skrim {

struct SettingPage {
    DeviceFeature feature; ///< The page is listed for the models that have it.
    QString objectName;    ///< Of its row in the list.
    QString group;
    Icon icon;
    QString title;
    QString explanation;
    /// Adds controls that show the stored values and store each change.
    void (*addControls)(QVBoxLayout* column);
};

/// The controls of the help page: what support will ask for, and the ways to the logs and to the support site.
void addHelp(QVBoxLayout* column);

/// All pages of the settings window, in their order.
QList<SettingPage> settingPages();

} // namespace skrim
