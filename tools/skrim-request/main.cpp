// Drives one real image service: a JSON request on each line of the input, an answer on each line of the output.
// docs/image-service.md has the forms.

#include "platform/Installation.h"
#include "platform/ServiceProcess.h"
#include "protocol/RastraProtocol.h"
#include "tools/skrim-request/Requests.h"

#include <QJsonDocument>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace {

/// Standard output, kept for the answers alone. What the service and the libraries print there goes to standard
/// error from now on, so that a line of theirs cannot break a reader of the answers.
FILE* takeStandardOutput()
{
    std::fflush(stdout);
    const int answers = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (answers < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return stdout;
    FILE* stream = fdopen(answers, "w");
    return stream ? stream : stdout;
}

} // namespace

int main()
{
    using namespace skrim;
    FILE* const answers = takeStandardOutput();
    ServiceProcess service(programPath(rastra::kProgramName), {}, rastra::serviceEnvironment());
    service.channel().start();
    service.channel().send(rastra::kInitModelPath, resourcePath("models/"), QString());

    for (std::string line; std::getline(std::cin, line);) {
        const QByteArray request = QByteArray::fromStdString(line).trimmed();
        if (request.isEmpty())
            continue;
        const QByteArray answer = QJsonDocument(runRequest(service.channel(), request)).toJson(QJsonDocument::Compact);
        std::fputs((answer + '\n').constData(), answers);
        std::fflush(answers);
    }
    return service.channel().isOpen() ? 0 : 1;
}
