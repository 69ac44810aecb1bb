#include "skcv_scan/base/params.h"

#include <iostream>
#include <mutex>

namespace skcv {

void Any::fail_cast_to(const std::type_info& asked) const
{
    std::cout << "can not cast " << holder.type().name() << " to " << asked.name() << std::endl;
    throw std::bad_cast();
}

namespace cfg {
namespace {

// A read stores its default, so even two readers need this.
std::mutex param_mutex;

} // namespace

ParamMap param_map;

void set_param(std::string key, Any value)
{
    const std::lock_guard lock(param_mutex);
    param_map.insert_or_assign(std::move(key), std::move(value));
}

void set_param(std::string key, const char* value)
{
    set_param(std::move(key), Any(std::string(value)));
}

Any get_param(ParamMap& map, const std::string& key, Any& fallback)
{
    const std::lock_guard lock(param_mutex);
    const auto [entry, inserted] = map.try_emplace(key, std::as_const(fallback));
    if (inserted)
        return std::move(fallback);
    return entry->second;
}

} // namespace cfg
} // namespace skcv
