#pragma once

#include <memory>

namespace skrim::helper {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// The move-only owner of a C library's handle.
template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

/// Runs a C call that returns 0 and a handle through its argument, and keeps that handle. Gives the call's result.
template <class Owner, class Open>
[[nodiscard]] int acquire(Owner& owner, Open open)
{
    typename Owner::pointer handle = nullptr;
    const int code = open(&handle);
    if (code == 0)
        owner.reset(handle);
    return code;
}

} // namespace skrim::helper
