#pragma once

#include "platform/Channel.h"

/// What the other process of the channel tests answers.
namespace skrim::test {

constexpr Method<QByteArray(QByteArray)> kEcho{"echo"};
constexpr Method<int(int)> kCountTo{"countTo"};
constexpr Method<int()> kHang{"hang"};
constexpr Method<int()> kThrow{"throw"};
constexpr Method<QByteArray(int)> kBytesOf{"bytesOf"};
constexpr Notice<int> kCounted{"counted"};

} // namespace skrim::test
