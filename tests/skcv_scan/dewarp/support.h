#pragma once

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/params.h"

#include <fstream>
#include <functional>
#include <span>

namespace skrim::test {

/// The code of the library's exception that `call` throws; 0 if it throws none.
inline int failureCode(const std::function<void()>& call)
{
    try {
        call();
        return 0;
    } catch (const skcv::SKCV_Exception& error) {
        return error.code;
    }
}

/// Sets a switch of the library, and sets it to the opposite when it goes.
class ScopedSwitch {
public:
    ScopedSwitch(const char* key, bool value) : key_(key), value_(value) { skcv::cfg::set_param(key, value); }
    ~ScopedSwitch() { skcv::cfg::set_param(key_, !value_); }

private:
    const char* key_;
    bool value_;
};

inline void writeBytes(const std::string& path, std::span<const unsigned char> bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

} // namespace skrim::test
