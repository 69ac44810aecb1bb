#pragma once

#include <QWidget>

namespace skrim {

/// A dark rounded panel that holds one widget, a choice of help, and grows slightly, with what it holds, while the
/// pointer is over it. Main thread.
class SKHelpSelect : public QWidget {
public:
    static constexpr QColor kBackground{0x28, 0x2e, 0x41};
    static constexpr qreal kGrownScale = 1.02;
    /// The fixed point of the growth, as a fraction of the size from the top left.
    static constexpr qreal kAnchor = 0.01;

    explicit SKHelpSelect(QWidget* content, QWidget* parent = nullptr);

    /// 1 at rest, `kGrownScale` while the pointer is over the panel.
    qreal scale() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    class Growth;
    Growth* growth_;
};

} // namespace skrim
