#pragma once

#include <QWidget>

namespace skrim {

/// A strip that holds one widget, set off from what lies above it by a line along its bottom edge, and shows an open
/// hand under the pointer. Main thread.
class SKDownBorderView : public QWidget {
public:
    explicit SKDownBorderView(QWidget* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace skrim
