#include "image_service/engine/HuffmanBand.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace skrim::engine {
namespace {

/// The order in which a block's coefficients are coded, by their place in the block.
constexpr std::array<std::uint8_t, DCTSIZE2> kZigZag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                                     12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                                     35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                                     58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
constexpr int kMostDcBits = 11;
constexpr int kMostAcBits = 10;
constexpr int kRunOfSixteen = 0xF0;
constexpr int kEndOfBlock = 0x00;
/// A coefficient of a JCOEF's 16 bits has a magnitude of up to 16 bits, beyond every symbol of a baseline file.
constexpr int kMostMagnitudeBits = 16;

/// For each symbol of one Huffman table, its code with room below for the value bits that follow it (as many as the
/// symbol's low four bits say), and the length of both together. Symbols past 255 stand for magnitudes that no
/// baseline file holds, and have no code: a block with such a coefficient is refused after it is coded.
struct HuffmanCodes {
    struct Code {
        std::uint32_t bits = 0;
        std::uint32_t length = 0;
    };
    std::array<Code, 256 + kMostMagnitudeBits> of{};
};

/// As the encoder derives them from the table's counts of codes of each length.
HuffmanCodes codesOf(const JHUFF_TBL& table)
{
    HuffmanCodes codes;
    std::uint32_t code = 0;
    int symbol = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.bits[length]; ++i, ++symbol) {
            const int valueBits = table.huffval[symbol] & 0xF;
            codes.of[table.huffval[symbol]] = {code++ << valueBits, std::uint32_t(length + valueBits)};
        }
        code <<= 1;
    }
    return codes;
}

void storeBigEndian(unsigned char* at, std::uint64_t word)
{
    word = __builtin_bswap64(word);
    std::memcpy(at, &word, sizeof word);
}

/// Bits in the order they are written, before a zero byte follows each 0xFF: whole words of 64 bits, most significant
/// first, then the bits that fill no word.
class BitString {
public:
    /// Puts bits after those of the string, in room made before; `close` hands them back.
    struct Writer {
        unsigned char* at;
        std::uint64_t buffer; ///< The lowest 64 - `free` bits are the string's; those above, already stored.
        int free;

        /// `bits` holds nothing above its lowest `count`, at most 32.
        void put(std::uint64_t bits, int count)
        {
            free -= count;
            if (free >= 0) [[likely]] {
                buffer = (buffer << count) | bits;
                return;
            }
            // `count + free` of the bits fill the word; the rest, the lowest, stay.
            storeBigEndian(at, (buffer << (count + free)) | (bits >> -free));
            at += sizeof buffer;
            buffer = bits;
            free += 64;
        }
    };

    /// Room for `bytes` more, so that `put` need not look.
    void makeRoom(size_t bytes)
    {
        // A word is stored whole, past the last bit of the string.
        bytes += sizeof(std::uint64_t);
        if (capacity_ - used_ >= bytes)
            return;
        capacity_ = std::max(2 * capacity_, used_ + bytes);
        auto larger = std::make_unique_for_overwrite<unsigned char[]>(capacity_);
        if (used_ > 0)
            std::memcpy(larger.get(), bytes_.get(), used_);
        bytes_ = std::move(larger);
    }

    /// With room for `bytes` more.
    Writer open(size_t bytes)
    {
        makeRoom(bytes);
        return {bytes_.get() + used_, buffer_, free_};
    }

    void close(const Writer& writer)
    {
        used_ = size_t(writer.at - bytes_.get());
        buffer_ = writer.buffer;
        free_ = writer.free;
    }

    /// Its bytes first, then the bits that fill no word.
    template <class Sink>
    void handTo(Sink& sink) const
    {
        sink.putBytes(bytes_.get(), used_);
        if (const int pending = 64 - free_; pending > 0)
            sink.put(buffer_ & (~std::uint64_t(0) >> free_), pending);
    }

    [[nodiscard]] size_t size() const { return used_ + sizeof(std::uint64_t); }

private:
    std::unique_ptr<unsigned char[]> bytes_;
    size_t capacity_ = 0;
    size_t used_ = 0;
    std::uint64_t buffer_ = 0;
    int free_ = 64;
};

/// Whether any byte of `word` is 0xFF.
bool holdsFF(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    const std::uint64_t inverse = ~word;
    return ((inverse - kOnes) & ~inverse & (kOnes << 7)) != 0;
}

/// The entropy-coded bytes of a scan: each 0xFF followed by a zero, the last byte filled with ones.
class StuffedBytes {
public:
    /// Writes after the first `used` bytes of `out`, whose size it takes as its room.
    StuffedBytes(std::vector<unsigned char>& out, size_t used) : out_(out), used_(used) {}

    /// `bits` holds nothing above its lowest `count`, at most 64.
    void put(std::uint64_t bits, int count)
    {
        if (pending_ + count < 64) {
            buffer_ = (buffer_ << count) | bits;
            pending_ += count;
            return;
        }
        const int rest = pending_ + count - 64;
        const std::uint64_t word = pending_ == 0 ? bits : (buffer_ << (64 - pending_)) | (bits >> rest);
        buffer_ = bits;
        pending_ = rest;
        makeRoom(2 * sizeof word);
        if (!holdsFF(word)) [[likely]] {
            storeBigEndian(out_.data() + used_, word);
            used_ += sizeof word;
            return;
        }
        for (int shift = 56; shift >= 0; shift -= 8)
            add(static_cast<unsigned char>(word >> shift));
    }

    /// Puts the bits of `count` bytes, the highest of each first.
    void putBytes(const unsigned char* bytes, size_t count)
    {
        if (count == 0)
            return;
        makeRoom(2 * (sizeof buffer_ + 1));
        for (; pending_ >= 8; pending_ -= 8)
            add(static_cast<unsigned char>(buffer_ >> (pending_ - 8)));
        // Each byte written is the pending bits' share of one byte and the rest's of the next.
        const int shift = pending_;
        add(static_cast<unsigned char>((buffer_ << (8 - shift)) | (bytes[0] >> shift)));
        size_t at = 1;
#ifdef __SSE2__
        const __m128i up = _mm_cvtsi32_si128(8 - shift);
        const __m128i down = _mm_cvtsi32_si128(shift);
        const __m128i upper = _mm_set1_epi8(static_cast<char>(0xFF << (8 - shift)));
        const __m128i lower = _mm_set1_epi8(static_cast<char>(0xFF >> shift));
        const __m128i ones = _mm_set1_epi8(-1);
        // Sixteen bytes may become 32, and a store may reach 16 past them.
        constexpr size_t kMostStored = 48;
        while (at + 16 <= count) {
            makeRoom(kMostStored);
            const size_t groups = (out_.size() - used_ - 16) / 32;
            const size_t end = std::min(count, at + 16 * groups);
            // In locals: the stores could reach any member.
            unsigned char* out = out_.data();
            size_t used = used_;
            for (; at + 16 <= end; at += 16) {
                // Shifting lanes of 16 bits carries bits between their bytes; the masks drop them.
                const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at - 1));
                const __m128i these = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
                const __m128i joined = _mm_or_si128(_mm_and_si128(_mm_sll_epi16(before, up), upper),
                                                    _mm_and_si128(_mm_srl_epi16(these, down), lower));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used), joined);
                if (auto ffs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(joined, ones)))) {
                    // After each 0xFF a zero, and the bytes after it one later.
                    alignas(16) std::array<unsigned char, 32> each{};
                    _mm_store_si128(reinterpret_cast<__m128i*>(each.data()), joined);
                    for (; ffs != 0; ffs &= ffs - 1) {
                        const int ff = std::countr_zero(ffs);
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used + ff + 2),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(each.data() + ff + 1)));
                        out[used + ff + 1] = 0;
                        ++used;
                    }
                }
                used += 16;
            }
            used_ = used;
        }
#endif
        makeRoom(2 * (count - at));
        for (; at < count; ++at)
            add(static_cast<unsigned char>((bytes[at - 1] << (8 - shift)) | (bytes[at] >> shift)));
        buffer_ = bytes[count - 1];
    }

    /// Fills the last byte with ones and leaves `out` as long as what it holds.
    void finish()
    {
        if (const int fill = (8 - pending_ % 8) % 8; fill > 0) {
            buffer_ = (buffer_ << fill) | ((1u << fill) - 1);
            pending_ += fill;
        }
        out_.resize(used_ + 2 * size_t(pending_ / 8));
        for (; pending_ >= 8; pending_ -= 8)
            add(static_cast<unsigned char>(buffer_ >> (pending_ - 8)));
        out_.resize(used_);
    }

private:
    void makeRoom(size_t bytes)
    {
        if (out_.size() - used_ < bytes)
            out_.resize(std::max(2 * out_.size(), used_ + bytes));
    }

    void add(unsigned char byte)
    {
        out_[used_++] = byte;
        if (byte == 0xFF)
            out_[used_++] = 0;
    }

    std::vector<unsigned char>& out_;
    size_t used_;
    std::uint64_t buffer_ = 0;
    int pending_ = 0;
};

/// What one block's codes take at most: each coefficient with a code and value of up to 32 bits.
constexpr size_t kMostBlockBytes = DCTSIZE2 * 32 / 8;

/// For each row of a block and each set of non-zero places in it, those places as bits in coding order.
constexpr auto kRowInCodingOrder = [] {
    std::array<int, DCTSIZE2> codingPlace{};
    for (int k = 0; k < DCTSIZE2; ++k)
        codingPlace[kZigZag[k]] = k;
    std::array<std::array<std::uint64_t, 256>, DCTSIZE> rows{};
    for (int row = 0; row < DCTSIZE; ++row) {
        for (int set = 0; set < 256; ++set) {
            for (int column = 0; column < DCTSIZE; ++column) {
                if ((set >> column) & 1)
                    rows[row][set] |= std::uint64_t(1) << codingPlace[row * DCTSIZE + column];
            }
        }
    }
    return rows;
}();

/// The places of the non-zero coefficients of a block, as bits in coding order.
std::uint64_t nonZeroInCodingOrder(const JCOEF* block)
{
    std::uint64_t natural = 0;
#ifdef __SSE2__
    static_assert(sizeof(JCOEF) == 2);
    const __m128i zero = _mm_setzero_si128();
    for (int part = 0; part < 4; ++part) {
        const auto* at = reinterpret_cast<const __m128i*>(block + 16 * part);
        const __m128i low = _mm_cmpeq_epi16(_mm_loadu_si128(at), zero);
        const __m128i high = _mm_cmpeq_epi16(_mm_loadu_si128(at + 1), zero);
        const auto zeros = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        natural |= std::uint64_t(~zeros & 0xFFFF) << (16 * part);
    }
#else
    for (int place = 0; place < DCTSIZE2; ++place)
        natural |= std::uint64_t(block[place] != 0) << place;
#endif
    std::uint64_t coding = 0;
#pragma GCC unroll 8
    for (int row = 0; row < DCTSIZE; ++row)
        coding |= kRowInCodingOrder[row][(natural >> (DCTSIZE * row)) & 0xFF];
    return coding;
}

/// What follows the symbol of a coefficient other than the DC: its value's bits, a negative one less one, in as many
/// bits as its magnitude has.
struct AcValues {
    static constexpr int kBitsShift = 11;                ///< The magnitude's count of bits is above the value's bits.
    static constexpr std::uint32_t kTooLarge = 1u << 15; ///< A magnitude beyond a baseline file.
    static constexpr std::uint32_t kValueBits = (1u << kBitsShift) - 1;

    /// For every value that a JCOEF holds.
    static_assert(sizeof(JCOEF) == 2);
    std::array<std::uint16_t, 1 << 16> of{};

    [[nodiscard]] std::uint32_t operator[](JCOEF value) const { return of[std::uint16_t(value)]; }

    static const AcValues& table()
    {
        static const auto values = [] {
            auto made = std::make_unique<AcValues>();
            for (int value = -32768; value < 32768; ++value) {
                const int magnitude = std::abs(value);
                const int bits = std::bit_width(unsigned(magnitude));
                const auto written = static_cast<std::uint32_t>(value < 0 ? value - 1 : value) & ((1u << bits) - 1);
                made->of[std::uint16_t(value)] =
                    std::uint16_t(bits > kMostAcBits ? kTooLarge : (std::uint32_t(bits) << kBitsShift) | written);
            }
            return made;
        }();
        return *values;
    }
};

/// The Huffman coding of one component's blocks, as one table pair and the last DC value.
struct ComponentCoder {
    const HuffmanCodes* dc = nullptr;
    const HuffmanCodes* ac = nullptr;
    const AcValues* acValues = nullptr;
    int lastDc = 0;
    std::uint32_t dcMagnitudes = 0; ///< Every DC difference's magnitude coded, or-ed together.
    std::uint32_t acSeen = 0;       ///< Every coefficient's entry of `acValues`, or-ed together.

    /// Everything it reads or changes is held in locals: the writer's stores could reach any of its members. Inlined
    /// into the MCU's loop, which took 2 % less time for it.
    [[gnu::always_inline]] void code(const JCOEF* block, BitString::Writer& into)
    {
        const HuffmanCodes& acCodes = *ac;
        const AcValues& values = *acValues;
        BitString::Writer out = into;

        const int difference = block[0] - lastDc;
        const int sign = difference >> 31;
        const auto magnitude = static_cast<std::uint32_t>((difference ^ sign) - sign);
        // One more bit below spares the branch for a magnitude of 0.
        const int dcBits = 31 - std::countl_zero((magnitude << 1) | 1);
        const HuffmanCodes::Code dcCode = dc->of[dcBits];
        out.put(dcCode.bits | (static_cast<std::uint32_t>(difference + sign) & ((1u << dcBits) - 1)),
                int(dcCode.length));

        std::uint32_t seen = 0;
        int last = 0;
        for (std::uint64_t set = nonZeroInCodingOrder(block) & ~std::uint64_t(1); set != 0; set &= set - 1) {
            const int k = std::countr_zero(set);
            int run = k - last - 1;
            last = k;
            for (; run > 15; run -= 16)
                [[unlikely]] out.put(acCodes.of[kRunOfSixteen].bits, int(acCodes.of[kRunOfSixteen].length));
            const std::uint32_t value = values[block[kZigZag[k]]];
            seen |= value;
            const HuffmanCodes::Code code = acCodes.of[(run << 4) + (value >> AcValues::kBitsShift)];
            out.put(code.bits | (value & AcValues::kValueBits), int(code.length));
        }
        if (last < DCTSIZE2 - 1)
            out.put(acCodes.of[kEndOfBlock].bits, int(acCodes.of[kEndOfBlock].length));
        into = out;
        lastDc = block[0];
        dcMagnitudes |= magnitude;
        acSeen |= seen;
    }

    [[nodiscard]] bool fits() const
    {
        return std::bit_width(dcMagnitudes) <= kMostDcBits && (acSeen & AcValues::kTooLarge) == 0;
    }
};

constexpr int kMostBlocksPerMcu = 6;

/// How the blocks of an MCU follow each other: `blocksPerMcu[c]` blocks of component c in turn.
struct McuBlocks {
    int components = 0;
    std::array<int, 3> blocksPerMcu{};
};

} // namespace

/// Each band's coder is written by its own thread, MCU by MCU, so no two share a cache line.
struct alignas(64) HuffmanBand::Coder {
    McuBlocks layout;
    std::array<HuffmanCodes, 4> tables{}; ///< DC and AC of the luminance, then of the chrominance
    std::array<ComponentCoder, 3> components{};
    std::array<JBLOCK, kMostBlocksPerMcu> first{};
    BitString bits;
    int mcus = 0;

    /// Keeps the first MCU and the DC values that it ends with; codes the others.
    void take(const JBLOCKROW* blocks)
    {
        if (mcus++ == 0) {
            const int count = layout.blocksPerMcu[0] + layout.blocksPerMcu[1] + layout.blocksPerMcu[2];
            for (int i = 0; i < count; ++i)
                std::copy_n(blocks[i][0], DCTSIZE2, first[i]);
            int block = 0;
            for (int component = 0; component < layout.components; ++component) {
                block += layout.blocksPerMcu[component];
                components[component].lastDc = blocks[block - 1][0][0];
            }
            return;
        }
        codeMcu(blocks, bits);
    }

    void codeMcu(const JBLOCKROW* blocks, BitString& into)
    {
        BitString::Writer out = into.open(kMostBlocksPerMcu * kMostBlockBytes);
        int block = 0;
        for (int component = 0; component < layout.components; ++component) {
            for (int i = 0; i < layout.blocksPerMcu[component]; ++i)
                components[component].code(blocks[block++][0], out);
        }
        into.close(out);
    }

    /// The first MCU's blocks, after the DC values that `above` ended with.
    BitString firstMcu(const std::array<int, 3>& above)
    {
        std::array<JBLOCKROW, kMostBlocksPerMcu> rows{};
        for (int i = 0; i < kMostBlocksPerMcu; ++i)
            rows[i] = &first[i];
        const std::array<int, 3> after = lastDc();
        for (int component = 0; component < 3; ++component)
            components[component].lastDc = above[component];
        BitString coded;
        codeMcu(rows.data(), coded);
        for (int component = 0; component < 3; ++component)
            components[component].lastDc = after[component];
        return coded;
    }

    /// Whether every coefficient coded fits a baseline file.
    [[nodiscard]] bool fits() const
    {
        return std::all_of(components.begin(), components.begin() + layout.components,
                           [](const ComponentCoder& each) { return each.fits(); });
    }

    [[nodiscard]] std::array<int, 3> lastDc() const
    {
        return {components[0].lastDc, components[1].lastDc, components[2].lastDc};
    }
};

HuffmanBand::HuffmanBand() : coder_(std::make_unique<Coder>()) {}
HuffmanBand::HuffmanBand(HuffmanBand&&) noexcept = default;
HuffmanBand& HuffmanBand::operator=(HuffmanBand&&) noexcept = default;
HuffmanBand::~HuffmanBand() = default;

void HuffmanBand::reserve(size_t bytes)
{
    coder_->bits.makeRoom(bytes);
}

void HuffmanBand::takeTables(const jpeg_compress_struct& info)
{
    Coder& coder = *coder_;
    coder.layout.components = info.comps_in_scan;
    for (int component = 0; component < info.comps_in_scan; ++component) {
        const jpeg_component_info& each = *info.cur_comp_info[component];
        coder.layout.blocksPerMcu[component] = each.MCU_width * each.MCU_height;
    }
    for (int table = 0; table < 2; ++table) {
        if (info.dc_huff_tbl_ptrs[table])
            coder.tables[2 * table] = codesOf(*info.dc_huff_tbl_ptrs[table]);
        if (info.ac_huff_tbl_ptrs[table])
            coder.tables[2 * table + 1] = codesOf(*info.ac_huff_tbl_ptrs[table]);
    }
    for (int component = 0; component < coder.layout.components; ++component) {
        const jpeg_component_info& each = *info.cur_comp_info[component];
        coder.components[component].dc = &coder.tables[2 * each.dc_tbl_no];
        coder.components[component].ac = &coder.tables[2 * each.ac_tbl_no + 1];
        coder.components[component].acValues = &AcValues::table();
    }
}

void HuffmanBand::code(const JBLOCKROW* blocks)
{
    coder_->take(blocks);
}

int HuffmanBand::mcus() const
{
    return coder_->mcus;
}

bool HuffmanBand::appendScan(std::span<HuffmanBand> bands, std::vector<unsigned char>& bytes)
{
    size_t coded = 0;
    for (const HuffmanBand& band : bands)
        coded += band.coder_->bits.size();
    const size_t start = bytes.size();
    bytes.resize(start + coded + coded / 64 + 8);
    StuffedBytes scan(bytes, start);
    std::array<int, 3> above{};
    for (HuffmanBand& band : bands) {
        band.coder_->firstMcu(above).handTo(scan);
        band.coder_->bits.handTo(scan);
        above = band.coder_->lastDc();
    }
    scan.finish();
    return std::ranges::all_of(bands, [](const HuffmanBand& band) { return band.coder_->fits(); });
}

} // namespace skrim::engine
