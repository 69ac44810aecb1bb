#pragma once

#include <QObject>
#include <QStringList>

namespace skrim {

/// What the account's sheets and the formula tasks tell the file list.
struct WebNotice {
    enum class Type { SignedIn = 0, SignedOut, Warning, BackToPreview, PageClosed, Refresh, PageUpdate };

    Type type;
    // Of a warning. The texts are keys.
    QString msg = {};
    QString title = {};
    int warningType = 0;
    QStringList list = {}; ///< The panels that a page update concerns.
};

/// News between parts of the application that do not know each other. Any thread may emit; a receiver that connects
/// with its own object as context is called on that object's thread.
class Notifications : public QObject {
    Q_OBJECT

public:
    static Notifications& shared();

signals:
    /// The application is asked to quit. It may ask the user first, or refuse.
    void terminateRequested();
    /// The restart that was asked for with `terminateRequested` does not come: the application goes on as it is.
    void restartGivenUp();
    /// "notification_take_photo": a poll found the device's button pressed.
    void takePhoto();
    /// "DecodeBar": the barcodes of one live frame.
    void decodeBar(const QStringList& texts);
    /// "SKCloseLoginView": the sign-in sheet closed, or could not open.
    void closeLoginView();
    /// "SkrimNotification": the messages, or what is known of new versions, have changed.
    void newsChanged();
    /// "SkrimNotificationWeb"
    void webMessage(const skrim::WebNotice& notice);
    /// "FormulaCompleted": the formula panel is to show the account anew.
    void formulaCompleted();
    /// For the user, whichever screen is shown: what the failure in the background that was just told of has made a
    /// screen change.
    void failureConsequence(const QString& message);
};

} // namespace skrim
