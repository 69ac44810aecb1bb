#include "tests/support/HttpServer.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace skrim::test {
namespace {

const QByteArray kBlankLine = "\r\n\r\n";

QByteArray between(const QByteArray& text, const QByteArray& before, const QByteArray& after)
{
    const qsizetype start = text.indexOf(before) + before.size();
    return text.mid(start, text.indexOf(after, start) - start);
}

void readForm(QByteArray form, HttpRequest& request)
{
    for (const QByteArray& pair : form.replace('+', ' ').split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            request.fields[pair.left(equals)] = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
    }
}

void readMultipart(HttpRequest& request)
{
    const QByteArray boundary = "\r\n--" + between(request.headers["content-type"], "boundary=\"", "\"");
    for (qsizetype start = 0, end = 0; (end = request.body.indexOf(boundary, start)) >= 0; start = end + 1) {
        const QByteArray part = request.body.mid(start, end - start);
        request.fields[between(part, " name=\"", "\"")] = part.mid(part.indexOf(kBlankLine) + kBlankLine.size());
    }
}

/// Nothing until the whole request has arrived.
std::optional<HttpRequest> parse(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf(kBlankLine);
    if (headEnd < 0)
        return std::nullopt;
    QByteArrayList lines = bytes.left(headEnd).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    const QByteArrayList target = words.value(1).split('?');
    HttpRequest request{words[0], target[0], {}, bytes.mid(headEnd + kBlankLine.size()), {}};
    for (const QByteArray& line : lines)
        request.headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;

    readForm(target.value(1), request);
    if (request.headers.value("content-type").startsWith("multipart/form-data"))
        readMultipart(request);
    else
        readForm(request.body, request);
    return request;
}

void finish(QTcpSocket& socket, const QByteArray& rest)
{
    socket.write(rest);
    socket.disconnectFromHost();
}

} // namespace

HttpResponse jsonResponse(const QJsonObject& object)
{
    return {QJsonDocument(object).toJson()};
}

HttpServer::HttpServer()
{
    if (!server_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen on loopback");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            serve(socket);
    });
}

void HttpServer::serve(QTcpSocket* socket)
{
    ++connectionCount_;
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
        const std::optional<HttpRequest> request = parse(received += socket->readAll());
        if (!request)
            return;
        requests_ << *request;
        const Handler handler = handlers_.value(request->path);
        const HttpResponse response = handler ? handler(*request) : HttpResponse{"no such page", 404};
        if (response.silent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n" + response.extraHeaders +
                      "Connection: close\r\nContent-Length: " + QByteArray::number(response.body.size()) + kBlankLine);
        if (response.bytePause == std::chrono::milliseconds())
            return finish(*socket, response.body);
        auto* trickle = new QTimer(socket);
        QObject::connect(trickle, &QTimer::timeout, socket,
                         [socket, trickle, body = response.body, sent = 0]() mutable {
                             if (sent == body.size()) {
                                 trickle->stop();
                                 return finish(*socket, {});
                             }
                             socket->write(body.mid(sent++, 1));
                         });
        trickle->start(response.bytePause);
    });
}

QString HttpServer::url(const QString& path) const
{
    return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void HttpServer::on(const QString& path, const HttpResponse& response)
{
    on(path, [response](const HttpRequest&) { return response; });
}

QList<HttpRequest> HttpServer::requests(const QString& path) const
{
    QList<HttpRequest> matching = requests_;
    matching.removeIf([&path](const HttpRequest& request) { return !path.isEmpty() && request.path != path; });
    return matching;
}

} // namespace skrim::test
