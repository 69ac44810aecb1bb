// Linked into every program of the asan preset, so that helpers and services are checked like the tests.

extern "C" const char* __asan_default_options()
{
    // A child's report only goes to its own stderr: name the process, so that a test's output says whose it is.
    return "log_exe_name=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

/// Leaks that lie in the system's libraries. Each names the library it lies in, never our own code.
extern "C" const char* __lsan_default_suppressions()
{
    // On the first GL surface the X11 GL library loads the software renderer, which keeps a buffer made once for
    // the whole process. The display closes at exit, the renderer is unloaded with the only pointer to it, and the
    // buffer is found unreachable. With the renderer kept loaded nothing is reported.
    return "leak:libGLX_mesa.so\n";
}
