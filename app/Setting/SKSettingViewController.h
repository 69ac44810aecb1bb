#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Managers/DeviceCatalogue/DeviceFeature.h"

#include <optional>

class QScrollArea;

namespace skrim {

struct SettingPage;

/// The settings window: the pages of SettingPages.cpp that the connected model has. A change is stored at once.
class SKSettingViewController : public SKSheet {
    Q_OBJECT

public:
    /// The scanning screen and the video booth open it with only the pages that concern them.
    enum class Form { Full = 1, Scanner = 2, VideoBooth = 3 };

    explicit SKSettingViewController(QWidget* parent, Form form = Form::Full);

    /// A page is named by the feature that lists it. One that is not listed is ignored.
    void showPage(DeviceFeature feature);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool lists(const SettingPage& page) const;
    void listPages();
    void showBadges();
    void widenForPage();
    void heightenForList();

    Form form_;
    QScrollArea* list_;
    QScrollArea* page_;
    std::optional<DeviceFeature> shown_;
};

} // namespace skrim
