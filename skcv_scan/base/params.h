#pragma once

// Tuning values and switches by name, shared by the whole process.
//
// Single reads and writes may come from any thread. A caller that sets a value for one call keeps other calls away
// until that call has returned.

#include <any>
#include <concepts>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>

namespace skcv {

/// A value of any copyable type. A moved-from `Any` is empty.
class Any {
public:
    Any() = default;
    template <class T>
    requires(!std::same_as<T, Any>) Any(T value) : holder(std::move(value)) {}
    Any(const Any&) = default;
    Any(Any&& other) noexcept : holder(std::exchange(other.holder, {})) {}
    Any& operator=(Any other) noexcept
    {
        holder.swap(other.holder);
        return *this;
    }

    [[nodiscard]] bool empty() const { return !holder.has_value(); }

    /// The value, if it is exactly a `T`. Otherwise says so on standard output and throws `std::bad_cast`.
    template <class T>
    [[nodiscard]] static T& any_cast(Any& any)
    {
        if (T* value = std::any_cast<T>(&any.holder))
            return *value;
        any.fail_cast_to(typeid(T));
    }

private:
    [[noreturn]] void fail_cast_to(const std::type_info& asked) const;

    std::any holder;
};

using ParamMap = std::map<std::string, Any>;

namespace cfg {

/// The process-wide table. Use it only through the functions below, which lock it.
extern ParamMap param_map;

/// Replaces the value of `key`, whatever its type was.
void set_param(std::string key, Any value);
/// Stores a `std::string`.
void set_param(std::string key, const char* value);

/// The value of `key`. An absent key is stored with `fallback`, which is then moved out.
[[nodiscard]] Any get_param(ParamMap& map, const std::string& key, Any& fallback);

/// The value of `key` in `map` as a `T`; an absent key is stored with `fallback`.
template <class T>
[[nodiscard]] T read_param(ParamMap& map, const std::string& key, T fallback)
{
    Any boxed(std::move(fallback));
    Any value = get_param(map, key, boxed);
    return std::move(Any::any_cast<T>(value));
}

/// The same, from the process-wide table.
template <class T>
[[nodiscard]] T read_param(const std::string& key, T fallback)
{
    return read_param(param_map, key, std::move(fallback));
}

} // namespace cfg
} // namespace skcv
