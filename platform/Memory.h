#pragma once

namespace skrim {

/// Makes the allocator hand large freed buffers back to the system at once, and keeps the number of per-thread
/// arenas small. Without it a program that lives long and starts threads anew with each connection, as the
/// application and the helper do, keeps the peak of every arena that frames and stills once passed through: each
/// restart of a peer left them tens of megabytes larger. Call first thing in `main`, before any thread starts.
void returnLargeFreedBuffers();

} // namespace skrim
