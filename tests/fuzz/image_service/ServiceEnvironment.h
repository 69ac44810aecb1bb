#pragma once

namespace skrim::test {

/// Starts this fuzz program again, once, in the environment that whoever starts the image service gives it, unless it
/// already runs in it; call it first thing in `LLVMFuzzerInitialize`. OpenCV's picture readers take their limit of
/// pixels, and the heap its settings, as the program is loaded, before any code of the program's own runs, so that a
/// setting made from there on is never read: the readers would keep OpenCV's own limit, five times the service's, and
/// the target would decode pictures that the service refuses.
void runInServiceEnvironment(char** argv);

} // namespace skrim::test
