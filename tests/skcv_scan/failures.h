#pragma once

#include "skcv_scan/base/SKCV_Exception.h"

namespace skcv {

/// The library's exception that `call` throws; one with code 0 if it returns.
template <class Call>
SKCV_Exception failure_of(Call call)
{
    try {
        static_cast<void>(call());
    } catch (const SKCV_Exception& error) {
        return error;
    }
    return {};
}

} // namespace skcv
