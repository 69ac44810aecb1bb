#pragma once

#include <QWidget>

namespace skrim {

/// While one of these exists, the window or sheet that holds its parent refuses to close, and so do the windows
/// beneath that sheet. Any number may be held at once. It ends when it is deleted, or with its parent.
class CloseBlocker : public QObject {
    Q_OBJECT

public:
    explicit CloseBlocker(QWidget* parent) : QObject(parent) {}

    static bool blocks(const QWidget* window) { return window->findChild<CloseBlocker*>() != nullptr; }
};

} // namespace skrim
