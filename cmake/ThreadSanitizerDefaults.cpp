// Linked into every program of the tsan preset, so that helpers and services are checked like the tests.

extern "C" const char* __tsan_default_options()
{
    // QProcess starts children in a way that the sanitizer takes for a fork of the parent itself. A child's exit
    // code is seldom looked at, so a report has to end the process to be noticed. The longest history lets a
    // report name both sides, also on a worker thread of a library.
    return "die_after_fork=0:halt_on_error=1:history_size=7";
}

/// The system's libraries are not instrumented: the sanitizer sees them allocate, copy and free memory, but not the
/// atomics and futexes that order those steps. None of these entries names a function of ours: a race in our code
/// is mended, not listed.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:tzset_internal\n"
           // What Qt, GLib and Mesa allocate, copy and free themselves is ordered by their own reference counts,
           // futex mutexes and thread pools: a posted event deleted by the thread that handles it, a string's last
           // share dropped as Qt assigns it, the queue of Qt's pool, the bands of a picture that it scales, the
           // eventfd that wakes the GLib loop, the threads of the software renderer. Only such calls are passed
           // over; everything that our code reads and writes, also when a library calls it, is still checked.
           "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6Gui.so\n"
           "called_from_lib:libglib-2.0.so\n"
           // The renderer is unloaded with its context, which the sanitizer does not allow for the list above, and
           // the X plugin may be. The plugin's reading thread takes each event from the X library, which allocates
           // it, and hands it over through an atomic list; the main thread frees it as it handles the event. The
           // plugin's own frames have no names for the sanitizer, so only its file can be named. Only what the plugin
           // itself allocates, copies or frees is matched: code that it calls is instrumented and reports on its own.
           "race:swrast_dri.so\n"
           "race:libQt6XcbQpa.so\n"
           "deadlock:libgdal.so\n";
}
