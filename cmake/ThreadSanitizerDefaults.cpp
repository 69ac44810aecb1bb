// Linked into every program of the tsan preset, so that helpers and services are checked like the tests.

extern "C" const char* __tsan_default_options()
{
    // QProcess starts children in a way that the sanitizer takes for a fork of the parent itself. A child's exit
    // code is seldom looked at, so a report has to end the process to be noticed. The longest history lets a
    // report name both sides, also on a worker thread of a library.
    return "die_after_fork=0:halt_on_error=1:history_size=7";
}

/// The system's libraries are not instrumented: the sanitizer sees them allocate, copy and free memory, but not their
/// own locks and reference counts. Each entry names the library's own function, or the library where it has no
/// symbols, in which that hidden synchronisation lies. None names ours: a race in our code is mended, not listed.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:tzset_internal\n"
           // Qt's mutexes and wait conditions are bare futexes. An event that one thread allocates and posts is
           // deleted by the thread that handles it, here, with only such a mutex between the two.
           "race:QCoreApplicationPrivate::sendPostedEvents\n"
           // Likewise Qt's thread pool makes and queues a task, and its worker deletes the task and the queue's page.
           "race:QThreadPoolPrivate::enqueueTask\n"
           "race:QRunnable::create\n"
           // Qt's image scaling hands bands of a picture to that pool, and the workers delete the tasks; it has no
           // symbols there.
           "race:libQt6Gui.so\n"
           // Likewise Qt's own threads (the posted-event list, image scaling) grow their arrays under such a mutex.
           // A shared list that our code grows still shows, in the header that the inline code writes.
           "race:QArrayData::reallocateUnaligned\n"
           // A thread of Qt's own (the X event reader) ends, and its condition is destroyed once Qt has joined it.
           "race:QWaitCondition::~QWaitCondition\n"
           // An implicitly shared string or array counts its shares with atomics. When Qt drops the last share
           // inside one of these, before it assigns or grows, the sanitizer does not see that count, and takes the
           // free for unordered with the other thread's use and release of its own share.
           "race:QString::operator=\n"
           "race:QByteArray::operator=\n"
           "race:QByteArray::insert\n"
           // The GLib main loop wakes its threads through an eventfd, under its own locks; it has no symbols.
           "race:libglib-2.0.so\n"
           // Mesa's software renderer and its rasteriser threads.
           "race:swrast_dri.so\n"
           // The codecs are registered on first use.
           "race:libopencv_imgcodecs.so\n"
           // Its parallel loops hand rows to the workers of its thread pool through atomics.
           "race:libopencv_imgproc.so\n"
           // Likewise the loop bodies that other code hands to its parallel loops.
           "race:libopencv_core.so\n"
           "race:libtbb.so\n"
           "deadlock:libgdal.so\n";
}
