// Linked into every program of the asan preset, so that helpers and services are checked like the tests.

#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" const char* __asan_default_options()
{
    // A child's report only goes to its own stderr: name the process, so that a test's output says whose it is.
    return "log_exe_name=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

/// Leaks inside the system's libraries that no code of ours can free. Each names a function of that library, never
/// our own code.
extern "C" const char* __lsan_default_suppressions()
{
    // Qt allocates a holder for a thread's current GL context the first time one is made current on that thread,
    // and leaves it behind for some threads once they end: seen after a movie was played.
    return "leak:QOpenGLContextPrivate::setCurrentContext\n";
}

/// Keeps the GL drivers loaded until the leak check has run, and unloads everything else as asked.
///
/// On the first GL surface the X11 GL library loads a driver, which keeps a buffer made once for the whole process.
/// When the display closes at exit, the driver is unloaded with the only pointer to that buffer, and the leak check
/// then finds the buffer unreachable, allocated from an unknown module. Kept loaded, the driver's own data still
/// points at it, so nothing needs to be suppressed and a real leak anywhere is still reported.
extern "C" int dlclose(void* handle)
{
    static const auto next = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library && std::strstr(library->l_name, "_dri.so"))
        return 0;
    return next(handle);
}
