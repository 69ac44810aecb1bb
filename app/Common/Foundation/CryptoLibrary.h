#pragma once

#include <openssl/types.h>

/// The OpenSSL library context of the foundation's digests and ciphers. It holds the default provider and the legacy
/// one, which alone has MD4, single DES, CAST and RC4, so that loading it leaves the process's default context as it
/// was. Made once on first use; any thread.
namespace skrim {

OSSL_LIB_CTX* cryptoLibrary();

} // namespace skrim
