// Linked into every program of the tsan preset, so that helpers and services are checked like the tests.

extern "C" const char* __tsan_default_options()
{
    // QProcess starts children in a way that the sanitizer takes for a fork of the parent itself. A child's exit
    // code is seldom looked at, so a report has to end the process to be noticed.
    return "die_after_fork=0:halt_on_error=1";
}

/// The system's libraries are not instrumented: the sanitizer sees them copy and free memory, but not their own
/// locks and reference counts.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:tzset_internal\n"
           // A message's last reference is dropped inside Qt.
           "race:QCborValue::dispose\n"
           "race:skrim::fromWire\n"
           // Likewise a byte array's: our code lets a reference go, and Qt frees the array as it assigns or grows it.
           "race:QArrayData::deref\n"
           // The list of posted events grows under Qt's lock.
           "race:QArrayData::reallocateUnaligned\n"
           // The codecs are registered on first use.
           "race:libopencv_imgcodecs.so\n"
           // Its parallel loops hand rows to the workers of its thread pool through atomics.
           "race:libopencv_imgproc.so\n"
           // Likewise the loop bodies that other code hands to its parallel loops.
           "race:libopencv_core.so\n"
           "race:libtbb.so\n"
           "deadlock:libgdal.so\n"
           // The image service's client lives until the program ends, so its links' threads are never joined.
           "thread:skrim::ClientManager::service\n";
}
