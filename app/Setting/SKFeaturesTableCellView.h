#pragma once

#include "app/Common/CustomizeView/SKButton.h"

namespace skrim {

/// A row of the settings window's list of pages: the page's name, lit while the page is shown, with a red dot while
/// there is news behind it. The window sets both whenever it lists its pages again. Main thread.
class SKFeaturesTableCellView : public SKButton {
    Q_OBJECT

public:
    SKFeaturesTableCellView(const QString& objectName, const QString& title, Icon icon);

    /// The page's name, and whether there is news behind it.
    void setFeatures(const QString& title, bool isShowRedDot);
    /// Whether its page is the one shown.
    void setIsShow(bool shown) { setChecked(shown); }
    bool isShow() const { return isChecked(); }
};

} // namespace skrim
