#pragma once

#include <exception>

/// Whether the request in hand failed somewhere for want of memory, as on a machine with little free or in a service
/// held to a limit: a page that it leaves unmade is then no fault of the disk, and the user is to be told so. The
/// service answers one request at a time; any of the request's threads may note it.
namespace skrim::engine {

/// An allocation refused, by the heap, OpenCV or the image library, or a thread that could not be started.
bool isWantOfMemory(const std::exception& error);
/// Notes the failure if it is one for want of memory.
void noteFailure(const std::exception& error);
/// Whether such a failure was noted since the last call; the note is cleared.
bool takeWantOfMemory();

} // namespace skrim::engine
