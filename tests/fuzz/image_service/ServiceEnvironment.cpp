#include "tests/fuzz/image_service/ServiceEnvironment.h"

#include "protocol/RastraProtocol.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace skrim::test {

void runInServiceEnvironment(char** argv)
{
    // The settings themselves cannot tell whether they are in place: the heap's carry the caller's own after them.
    constexpr char kStartedSo[] = "SKRIM_FUZZ_IN_SERVICE_ENVIRONMENT";
    if (qEnvironmentVariableIsSet(kStartedSo))
        return;
    for (const QString& setting : rastra::serviceEnvironment()) {
        const qsizetype equals = setting.indexOf(u'=');
        setenv(qPrintable(setting.left(equals)), qPrintable(setting.mid(equals + 1)), 1);
    }
    setenv(kStartedSo, "1", 1);
    execv("/proc/self/exe", argv);
    std::perror("cannot start again in the image service's environment");
    std::abort();
}

} // namespace skrim::test
