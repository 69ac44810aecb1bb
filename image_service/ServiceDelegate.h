#pragma once

#include "platform/UniqueFd.h"

namespace skrim::ServiceDelegate {

/// Answers the image-service protocol on this socket, one request after another, until the client goes away.
void serve(UniqueFd socket);

} // namespace skrim::ServiceDelegate
