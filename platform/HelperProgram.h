#pragma once

class QProcess;

namespace skrim {

/// Makes the program that `process` starts end with the thread that starts it. Where the application dies, killed or
/// by a fault, nothing else would end a helper that is stopped or busy: it would stay behind under init, holding its
/// memory. A helper whose starter died before it could ask ends at once. Only for a thread that outlives the program,
/// as the main thread, or one that waits for it. Call before `start`.
void endWithStarter(QProcess& process);

} // namespace skrim
