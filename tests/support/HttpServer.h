#pragma once

#include <chrono>

#include <QJsonObject>
#include <QMap>
#include <QTcpServer>

#include <functional>

namespace skrim::test {

struct HttpRequest {
    QString method;
    QString path;
    QMap<QByteArray, QByteArray> headers; ///< By their names in lower case.
    QByteArray body;
    /// Those of the query, of a form, or of a multipart form.
    QMap<QString, QByteArray> fields;
};

struct HttpResponse {
    QByteArray body;
    int status = 200;
    QByteArray extraHeaders = {};
    /// The connection stays open, and nothing is ever sent.
    bool silent = false;
    /// When set, the body goes one byte at a time, after the headers, with this pause before each.
    std::chrono::milliseconds bytePause{};
};

HttpResponse jsonResponse(const QJsonObject& object);

/// A real HTTP server on a free loopback port. It works while the main thread's event loop runs.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    HttpServer();

    QString url(const QString& path = {}) const;
    /// A path without a handler gets the status 404.
    void on(const QString& path, Handler handler) { handlers_[path] = std::move(handler); }
    void on(const QString& path, const HttpResponse& response);

    int connectionCount() const { return connectionCount_; }
    /// In the order of their arrival; all of them without a path.
    QList<HttpRequest> requests(const QString& path = {}) const;

private:
    void serve(QTcpSocket* socket);

    QMap<QString, Handler> handlers_;
    QList<HttpRequest> requests_;
    int connectionCount_ = 0;
    QTcpServer server_;
};

} // namespace skrim::test
