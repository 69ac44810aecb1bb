#pragma once

#include "tests/support/HttpServer.h"
#include "tests/support/QtSupport.h"

#include <QUrl>

namespace skrim::test {

inline constexpr auto kVersionPath = "/skrim_scanner/v1/v_q.do";
inline constexpr auto kEventsPath = "/skrim_event/v1/eventList.do";
inline constexpr auto kFeedbackPath = "/skrim_scanner/v1/feedback.do";
inline constexpr auto kSurveyPath = "/skrim_scanner/v1/save_type.do";
inline constexpr auto kLoginPath = "/api/user/login";
inline constexpr auto kUserInfoPath = "/api/userInfo/getInfo";
inline constexpr auto kFormulaPath = "/api/mathpix/recognize";

inline constexpr auto kUsername = "ada";
inline constexpr auto kPassword = "hunter2+&=%20";
/// A number follows.
inline constexpr auto kTokenPrefix = "secret-ticket-";

/// How long the client lets a server stay silent. A loaded machine can hold up an answer for seconds, so tests wait
/// long; only the cases of silence wait short, to fail fast.
inline constexpr std::chrono::milliseconds kPatientSilence = std::chrono::minutes(2);
inline constexpr std::chrono::milliseconds kShortSilence = std::chrono::seconds(2);

/// All the web services, with one account, no news, and every address set to them for as long as it lives.
class MakerServer : public HttpServer {
public:
    MakerServer();
    ~MakerServer();

    /// The handler is reached only with a token that has not expired.
    void onSignedIn(const QString& path, Handler handler);
    void expireToken() { token_.clear(); }
    /// Without the form; fetches the user's information too.
    void signIn(bool remember = true);

private:
    QByteArray token_;
    int loginCount_ = 0;
};

/// Stands in for the programs that the desktop would open addresses and files with.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop();
    ~Desktop() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

HttpResponse formulaResponse(const QString& latex, bool withError = false);
qsizetype equationCount(const QString& docxPath);

/// Silence, a trickle, an error status and garbage, each with a part of what the user is to be told of it. Each is
/// to be asked for under its own `Impatience`.
QList<std::pair<HttpResponse, QString>> badResponses();

/// For as long as it lives, the client's silence limit is the short one if the response is silence or a trickle, and
/// the patient one otherwise.
class Impatience {
public:
    explicit Impatience(const HttpResponse& response);
    ~Impatience();
    Impatience(const Impatience&) = delete;
    Impatience& operator=(const Impatience&) = delete;
};

/// By `unzip`, which checks the archive too.
QByteArray fileInZip(const QString& zipPath, const QString& name);

} // namespace skrim::test
