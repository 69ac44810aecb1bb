#include "app/Common/Foundation/CryptoLibrary.h"

#include <openssl/crypto.h>
#include <openssl/provider.h>

namespace skrim {

OSSL_LIB_CTX* cryptoLibrary()
{
    // Kept for the life of the process, as the fetched algorithms point into it.
    static OSSL_LIB_CTX* const library = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER_load(context, "default");
        OSSL_PROVIDER_load(context, "legacy");
        return context;
    }();
    return library;
}

} // namespace skrim
