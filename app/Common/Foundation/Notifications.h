#pragma once

#include <QObject>
#include <QStringList>

namespace skrim {

/// News between parts of the application that do not know each other. Any thread may emit; a receiver that connects
/// with its own object as context is called on that object's thread.
class Notifications : public QObject {
    Q_OBJECT

public:
    static Notifications& shared();

signals:
    /// The application is asked to quit. It may ask the user first, or refuse.
    void terminateRequested();
    /// "notification_take_photo": a poll found the device's button pressed.
    void takePhoto();
    /// "DecodeBar": the barcodes of one live frame.
    void decodeBar(const QStringList& texts);
    /// "SKCloseLoginView": the sign-in sheet closed, or could not open.
    void closeLoginView();
};

} // namespace skrim
