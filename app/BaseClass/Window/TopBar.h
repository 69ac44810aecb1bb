#pragma once

#include "app/BaseClass/SKSwitchViewControllerProtocol.h"
#include "app/BaseClass/WindowZoom.h"
#include "app/Common/CustomizeView/GivingWay.h"

#include <QMap>
#include <QWidget>

class QHBoxLayout;

namespace skrim {

class SKButton;

/// The bar above the two lists: the name, the switch between pages and videos, the scanner, and the settings. Where the
/// window is too narrow for every text whole, the screen's own items give way first, in the screen's order (the user's
/// name, then the tasks), then the scanner's status, each down to its icon before the next begins; the tabs, the way
/// between the lists, never do.
class TopBar : public QWidget {
    Q_OBJECT

public:
    explicit TopBar(SKSwitchViewControllerProtocol& screens);

    /// Takes over the buttons that are shown along with a screen; `givingInTurn` are those of them that may give way.
    void addItems(Screen screen, QWidget* items, const QList<GivingControl>& givingInTurn);
    /// Hides the bar for a screen that is no list.
    void showFor(Screen screen);
    /// Follows the model's features and the news of updates.
    void refresh();

protected:
    /// `toggleWindowZoom`.
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    SKButton* makeTab(Screen screen, const QString& objectName, const QString& title);

    SKSwitchViewControllerProtocol& screens_;
    Screen current_ = Screen::FileList;
    SKButton* pagesTab_;
    SKButton* videosTab_;
    SKButton* settings_;
    QWidget* status_;
    QHBoxLayout* row_;
    QHBoxLayout* itemRow_;
    QMap<Screen, QWidget*> items_;
    QMap<Screen, QList<GivingControl>> givingInTurn_;
};

} // namespace skrim
