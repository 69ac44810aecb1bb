#pragma once

#include "app/Managers/Network/VersionOffer.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace skrim {

/// Asks for new versions and for the messages, shortly after each time that the window's main content is shown, and
/// raises the version alert over it.
class NewsCheck : public QObject {
public:
    explicit NewsCheck(QWidget* mainContent);

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    void ask();
    void consider(const VersionOffer& offer);
    void announce(const VersionOffer& offer, bool& newsFlag);
    void showAlert(const VersionOffer& offer);
    void upgrade(const VersionOffer& offer);

    QWidget* mainContent_;
    QTimer delay_;
    QPointer<QWidget> alert_;
};

} // namespace skrim
