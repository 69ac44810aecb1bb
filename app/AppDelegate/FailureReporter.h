#pragma once

#include "app/Common/CustomizeView/SKWarningViewController.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace skrim {

/// Tells the user of failures in the background, whichever screen is shown. There is one sheet at a time: what fails
/// while it is open is gathered into the next, so that a full disk does not pile up a sheet for each page.
class FailureReporter : public QObject {
public:
    explicit FailureReporter(QWidget& window) : window_(window) {}

    void report(const QString& message);
    /// What the failure just told of has made the application change: it is told on the same sheet.
    void reportConsequence(const QString& message);

private:
    void showWaiting();

    QWidget& window_;
    QStringList waiting_;
    bool showing_ = false;
    QPointer<SKWarningViewController> shown_;
};

} // namespace skrim
