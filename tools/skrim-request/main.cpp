// Drives one real image service: a JSON request on each line of the input, an answer on each line of the output.
// docs/image-service.md has the forms.

#include "platform/Installation.h"
#include "platform/ServiceProcess.h"
#include "protocol/RastraProtocol.h"
#include "tools/skrim-request/Requests.h"

#include <QJsonDocument>

#include <iostream>

int main()
{
    using namespace skrim;
    ServiceProcess service(programPath(rastra::kProgramName));
    service.channel().start();
    service.channel().send(rastra::kInitModelPath, resourcePath("models/"), QString());

    for (std::string line; std::getline(std::cin, line);) {
        const QByteArray request = QByteArray::fromStdString(line).trimmed();
        if (request.isEmpty())
            continue;
        const QJsonDocument answer(runRequest(service.channel(), request));
        std::cout << answer.toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
    return service.channel().isOpen() ? 0 : 1;
}
