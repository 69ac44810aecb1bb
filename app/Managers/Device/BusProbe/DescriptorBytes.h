#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace skrim {

/// A window on descriptor bytes that came from outside. Every read is bounds-checked: a field that lies past the end
/// reads as 0, and `has` tells the decoders whether it was there at all. Multi-byte fields are little-endian, as on the
/// wire. It owns nothing; the bytes must outlive it.
class DescriptorBytes {
public:
    DescriptorBytes() = default;
    explicit DescriptorBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    std::span<const uint8_t> span() const { return bytes_; }

    /// Whether the `count` bytes from `offset` are all there.
    bool has(size_t offset, size_t count = 1) const
    {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }

    uint8_t u8(size_t offset) const { return offset < bytes_.size() ? bytes_[offset] : 0; }
    uint16_t u16(size_t offset) const { return uint16_t(number(offset, 2)); }
    uint32_t u24(size_t offset) const { return number(offset, 3); }
    uint32_t u32(size_t offset) const { return number(offset, 4); }

    /// The low `count` (at most 4) bytes from `offset`; missing bytes count as 0.
    uint32_t number(size_t offset, size_t count) const
    {
        uint32_t value = 0;
        for (size_t index = 0; index < count && index < 4; ++index)
            value |= uint32_t(u8(offset + index)) << (8 * index);
        return value;
    }

    /// The bytes from `offset`, at most `count` of them; empty past the end.
    DescriptorBytes sub(size_t offset, size_t count = SIZE_MAX) const
    {
        if (offset >= bytes_.size())
            return {};
        return DescriptorBytes(bytes_.subspan(offset, count < bytes_.size() - offset ? count : bytes_.size() - offset));
    }

    /// The descriptor that starts at `offset`: as long as its bLength says, or as what is left when it says more.
    DescriptorBytes descriptorAt(size_t offset) const { return sub(offset, u8(offset)); }

private:
    std::span<const uint8_t> bytes_;
};

} // namespace skrim
