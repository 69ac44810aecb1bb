#pragma once

#include <cstdio>
#include <cstdlib>

/// An assertion of a fuzz target, which holds in every build: the replay of the kept inputs runs without NDEBUG's
/// mercy, and libFuzzer takes the abort for a crash.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
