#pragma once

#include <QWidget>

class QLabel;

namespace skrim {

class IconView;

/// Says which scanner is connected, or that none is, and keeps itself up to date.
class DeviceStatusView : public QWidget {
    Q_OBJECT

public:
    /// The compact form has the advice on what to do only in its tool tip.
    enum class Form { Compact, WithAdvice };

    explicit DeviceStatusView(Form form, QWidget* parent = nullptr);

private:
    void refresh();

    IconView* icon_;
    QLabel* status_;
    QLabel* advice_ = nullptr;
};

} // namespace skrim
