#include "image_service/engine/JpegBands.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <jpeglib.h>

/// libjpeg's entropy coder, as its internal header has declared it since version 6: the encoder hands it the quantised
/// blocks of each MCU in turn. A band's encoder is given one that keeps them instead.
struct jpeg_entropy_encoder {
    void (*start_pass)(j_compress_ptr info, boolean gather_statistics);
    boolean (*encode_mcu)(j_compress_ptr info, JBLOCKROW* blocks);
    void (*finish_pass)(j_compress_ptr info);
};

namespace skrim::engine {
namespace {

/// Stepping over a row costs the entropy decoding of its blocks, about this share of decoding it.
constexpr double kSkippedRowCost = 0.42;

/// What `client_data` of a decoder or encoder points to.
struct Guard {
    std::jmp_buf failed{};
    bool warned = false;
};

struct Decoder : Guard {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
};

void onError(j_common_ptr common)
{
    std::longjmp(static_cast<Guard*>(common->client_data)->failed, 1);
}

void onMessage(j_common_ptr common, int level)
{
    if (level < 0)
        static_cast<Guard*>(common->client_data)->warned = true;
}

/// What the file is, before anything of the scan is decoded.
struct Layout {
    int width = 0;
    int height = 0;
    int bandRows = 0; ///< The rows of one row of blocks, at which bands start.
    bool suits = false;
};

/// Runs `body()` with `codec`'s errors and warnings caught; false if it failed or warned. `body` creates the codec's
/// `info` first; it is destroyed after. No object with a destructor may live in `body` across a call into libjpeg,
/// which leaves by a long jump when it fails.
template <class Codec, class Body>
bool guarded(Codec& codec, Body&& body)
{
    codec.info.err = jpeg_std_error(&codec.errors);
    codec.errors.error_exit = onError;
    codec.errors.emit_message = onMessage;
    codec.info.client_data = static_cast<Guard*>(&codec);
    if (setjmp(codec.failed)) {
        jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec.info));
        return false;
    }
    body();
    jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec.info));
    return !codec.warned;
}

/// Runs `body(decoder)` on a decoder of `bytes`; false if it failed or warned. No object with a destructor may live
/// in `body` across a call into the decoder, which leaves by a long jump when it fails.
template <class Body>
bool withDecoder(std::span<const unsigned char> bytes, Body&& body)
{
    Decoder decoder;
    return guarded(decoder, [&] {
        jpeg_create_decompress(&decoder.info);
        jpeg_mem_src(&decoder.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&decoder.info, TRUE);
        body(decoder.info);
    });
}

Layout layoutOf(std::span<const unsigned char> bytes, int channels)
{
    Layout layout;
    const bool read = withDecoder(bytes, [&](jpeg_decompress_struct& info) {
        const bool colour = info.jpeg_color_space == JCS_YCbCr && info.num_components == 3 && channels == 3;
        const bool grey = info.jpeg_color_space == JCS_GRAYSCALE && info.num_components == 1 && channels == 1;
        layout = {int(info.image_width), int(info.image_height), info.max_v_samp_factor * DCTSIZE,
                  (colour || grey) && !info.progressive_mode && !info.arith_code && info.data_precision == 8};
    });
    return read ? layout : Layout{};
}

/// Decodes rows [first, last) of the file into `image`.
bool decodeRows(std::span<const unsigned char> bytes, cv::Mat& image, int first, int last)
{
    return withDecoder(bytes, [&](jpeg_decompress_struct& info) {
        info.out_color_space = image.channels() == 3 ? JCS_EXT_BGR : JCS_GRAYSCALE;
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = TRUE;
        jpeg_start_decompress(&info);
        if (first > 0)
            jpeg_skip_scanlines(&info, JDIMENSION(first));
        while (int(info.output_scanline) < last) {
            JSAMPROW row = image.ptr(int(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_abort_decompress(&info);
    });
}

/// Where each band starts, so that all end together: a band pays for stepping over the rows above it.
std::vector<int> bandStarts(const Layout& layout, int bands)
{
    const double keep = 1 - kSkippedRowCost;
    const double rowsPerBand = layout.height * kSkippedRowCost / (1 - std::pow(keep, bands));
    std::vector<int> starts{0};
    double start = 0;
    for (int band = 1; band < bands; ++band) {
        start = start * keep + rowsPerBand;
        starts.push_back(int(start) / layout.bandRows * layout.bandRows);
    }
    starts.push_back(layout.height);
    return starts;
}

/// An MCU's blocks of each component, as the encoder lays them out: `blocksPerMcu[c]` blocks of component c in turn.
struct BlockLayout {
    int mcuPx = 0; ///< An MCU's width and height in pixels.
    int mcusPerRow = 0;
    int mcuRows = 0;
    int components = 0;
    std::array<int, 3> blocksPerMcu{};
};

BlockLayout blockLayoutOf(const cv::Mat& image)
{
    const bool grey = image.channels() == 1;
    BlockLayout layout;
    layout.mcuPx = grey ? DCTSIZE : 2 * DCTSIZE;
    layout.mcusPerRow = (image.cols + layout.mcuPx - 1) / layout.mcuPx;
    layout.mcuRows = (image.rows + layout.mcuPx - 1) / layout.mcuPx;
    layout.components = image.channels();
    layout.blocksPerMcu = grey ? std::array{1, 0, 0} : std::array{4, 1, 1};
    return layout;
}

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

/// The coding of one band of MCU rows. Its first MCU is kept and coded last, once the band above has given the DC
/// values that it follows; the others are coded as they come. Each band's coder is written by its own thread, MCU by
/// MCU, so no two share a cache line.
struct alignas(64) BandCoder {
    const BlockLayout* layout = nullptr;
    std::array<HuffmanCodes, 4> tables{}; ///< DC and AC of the luminance, then of the chrominance
    std::array<ComponentCoder, 3> components{};
    std::array<JBLOCK, kMostBlocksPerMcu> first{};
    BitString bits;
    int mcus = 0;

    void codeMcu(const JBLOCKROW* blocks, BitString& into)
    {
        BitString::Writer out = into.open(kMostBlocksPerMcu * kMostBlockBytes);
        int block = 0;
        for (int component = 0; component < layout->components; ++component) {
            for (int i = 0; i < layout->blocksPerMcu[component]; ++i)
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
        return std::all_of(components.begin(), components.begin() + layout->components,
                           [](const ComponentCoder& each) { return each.fits(); });
    }

    [[nodiscard]] std::array<int, 3> lastDc() const
    {
        return {components[0].lastDc, components[1].lastDc, components[2].lastDc};
    }
};

struct Encoder : Guard {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    BandCoder* coder = nullptr;
};

/// Keeps what the encoder writes before its end marker, which with `codeMcu` in place of its coder is its headers: the
/// picture's too, but for its height.
struct Headers : jpeg_destination_mgr {
    std::array<JOCTET, 4096> buffer{};
    std::vector<JOCTET>* kept = nullptr; ///< Null to keep nothing.

    Headers()
    {
        init_destination = [](j_compress_ptr info) { static_cast<Headers*>(info->dest)->restart(); };
        empty_output_buffer = [](j_compress_ptr info) -> boolean {
            auto& self = *static_cast<Headers*>(info->dest);
            self.keep(self.buffer.size());
            self.restart();
            return TRUE;
        };
        term_destination = [](j_compress_ptr) {};
    }

    void restart()
    {
        next_output_byte = buffer.data();
        free_in_buffer = buffer.size();
    }

    void keep(size_t count) const
    {
        if (kept)
            kept->insert(kept->end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(count));
    }
};

/// Runs `body(encoder)` on a new encoder; false if it failed or warned. No object with a destructor may live in `body`
/// across a call into the encoder, which leaves by a long jump when it fails.
template <class Body>
bool withEncoder(Body&& body)
{
    Encoder encoder;
    return guarded(encoder, [&] {
        jpeg_create_compress(&encoder.info);
        body(encoder);
    });
}

/// The settings of TurboJPEG's encoder for BGR at 4:2:0 or grey, with the accurate transform.
void setParameters(jpeg_compress_struct& info, int width, int height, int channels, int quality)
{
    const bool grey = channels == 1;
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = channels;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    jpeg_set_colorspace(&info, grey ? JCS_GRAYSCALE : JCS_YCbCr);
    if (!grey) {
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 2;
        for (int component : {1, 2})
            info.comp_info[component].h_samp_factor = info.comp_info[component].v_samp_factor = 1;
    }
}

boolean codeMcu(j_compress_ptr info, JBLOCKROW* blocks)
{
    BandCoder& coder = *static_cast<Encoder*>(static_cast<Guard*>(info->client_data))->coder;
    if (coder.mcus++ == 0) {
        const int count = coder.layout->blocksPerMcu[0] + coder.layout->blocksPerMcu[1] + coder.layout->blocksPerMcu[2];
        for (int i = 0; i < count; ++i)
            std::copy_n(blocks[i][0], DCTSIZE2, coder.first[i]);
        int block = 0;
        for (int component = 0; component < coder.layout->components; ++component) {
            block += coder.layout->blocksPerMcu[component];
            coder.components[component].lastDc = blocks[block - 1][0][0];
        }
        return TRUE;
    }
    coder.codeMcu(blocks, coder.bits);
    return TRUE;
}

/// Whether the encoder cuts its scan into MCUs as `layout` says, with the standard tables of a baseline file.
bool cutsAsLaidOut(const jpeg_compress_struct& info, const BlockLayout& layout)
{
    if (int(info.MCUs_per_row) != layout.mcusPerRow || info.comps_in_scan != layout.components ||
        info.blocks_in_MCU != layout.blocksPerMcu[0] + layout.blocksPerMcu[1] + layout.blocksPerMcu[2] ||
        info.restart_interval != 0 || info.optimize_coding || info.arith_code || info.progressive_mode)
        return false;
    for (int component = 0; component < layout.components; ++component) {
        const jpeg_component_info& each = *info.cur_comp_info[component];
        if (each.component_index != component || each.MCU_width * each.MCU_height != layout.blocksPerMcu[component] ||
            each.dc_tbl_no > 1 || each.ac_tbl_no > 1 || !info.dc_huff_tbl_ptrs[each.dc_tbl_no] ||
            !info.ac_huff_tbl_ptrs[each.ac_tbl_no])
            return false;
    }
    return true;
}

void takeTables(const jpeg_compress_struct& info, BandCoder& coder)
{
    for (int table = 0; table < 2; ++table) {
        if (info.dc_huff_tbl_ptrs[table])
            coder.tables[2 * table] = codesOf(*info.dc_huff_tbl_ptrs[table]);
        if (info.ac_huff_tbl_ptrs[table])
            coder.tables[2 * table + 1] = codesOf(*info.ac_huff_tbl_ptrs[table]);
    }
    for (int component = 0; component < coder.layout->components; ++component) {
        const jpeg_component_info& each = *info.cur_comp_info[component];
        coder.components[component].dc = &coder.tables[2 * each.dc_tbl_no];
        coder.components[component].ac = &coder.tables[2 * each.ac_tbl_no + 1];
        coder.components[component].acValues = &AcValues::table();
    }
}

/// Transforms, quantises and codes the MCU rows [first, last) of `image`; `headers`, if given, receives what the
/// encoder writes before the scan.
bool encodeBand(const cv::Mat& image, int quality, BandCoder& coder, int first, int last, std::vector<JOCTET>* headers)
{
    const BlockLayout& layout = *coder.layout;
    const int top = first * layout.mcuPx;
    const int bottom = std::min(last * layout.mcuPx, image.rows);
    std::vector<JSAMPROW> pixels(size_t(bottom - top));
    for (int y = top; y < bottom; ++y)
        pixels[size_t(y - top)] = const_cast<JSAMPROW>(image.ptr(y));
    coder.bits.makeRoom(size_t(bottom - top) * size_t(image.cols) * size_t(image.channels()) / 8);
    Headers destination;
    destination.kept = headers;
    bool cuts = false;
    const bool encoded = withEncoder([&](Encoder& encoder) {
        jpeg_compress_struct& info = encoder.info;
        setParameters(info, image.cols, bottom - top, image.channels(), quality);
        info.dest = &destination;
        encoder.coder = &coder;
        jpeg_start_compress(&info, TRUE);
        cuts = cutsAsLaidOut(info, layout);
        if (!cuts)
            return;
        takeTables(info, coder);
        info.entropy->encode_mcu = codeMcu;
        info.entropy->finish_pass = [](j_compress_ptr) {};
        while (info.next_scanline < info.image_height)
            jpeg_write_scanlines(&info, pixels.data() + info.next_scanline, info.image_height - info.next_scanline);
        // The frame and scan headers are written with the first rows; nothing else has been written since.
        destination.keep(destination.buffer.size() - destination.free_in_buffer);
        destination.kept = nullptr;
        jpeg_finish_compress(&info);
    });
    return encoded && cuts && coder.mcus == (last - first) * layout.mcusPerRow;
}

/// Sets the picture's height in the frame header that `headers` hold; false if they hold none.
bool setHeight(std::vector<JOCTET>& headers, int height)
{
    constexpr JOCTET kStartOfBaselineFrame = 0xC0;
    for (size_t at = 2; at + 9 <= headers.size() && headers[at] == 0xFF;) {
        if (headers[at + 1] == kStartOfBaselineFrame) {
            headers[at + 5] = JOCTET(height >> 8);
            headers[at + 6] = JOCTET(height & 0xFF);
            return true;
        }
        at += 2 + (size_t(headers[at + 2]) << 8 | headers[at + 3]);
    }
    return false;
}

bool encodeBands(const cv::Mat& image, int quality, std::vector<BandCoder>& coders, std::vector<JOCTET>& headers)
{
    const int bands = int(coders.size());
    const int rows = coders.front().layout->mcuRows;
    const auto start = [&](int band) { return band * rows / bands; };
    std::vector<std::future<bool>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, encodeBand, std::cref(image), quality, std::ref(coders[band]),
                                    start(band), start(band + 1), nullptr));
    }
    bool encoded = encodeBand(image, quality, coders.front(), start(0), start(1), &headers);
    for (std::future<bool>& other : others)
        encoded = other.get() && encoded;
    return encoded;
}

} // namespace

cv::Mat decodedJpegInBands(std::span<const unsigned char> bytes, int channels, int bands)
{
    const Layout layout = layoutOf(bytes, channels);
    if (!layout.suits)
        return {};
    cv::Mat image(layout.height, layout.width, channels == 3 ? CV_8UC3 : CV_8UC1);
    const std::vector<int> starts = bandStarts(layout, std::max(bands, 1));
    std::vector<std::future<bool>> others;
    for (size_t band = 1; band + 1 < starts.size(); ++band) {
        others.push_back(
            std::async(std::launch::async, decodeRows, bytes, std::ref(image), starts[band], starts[band + 1]));
    }
    bool decoded = decodeRows(bytes, image, starts[0], starts[1]);
    for (std::future<bool>& other : others)
        decoded = other.get() && decoded;
    return decoded ? image : cv::Mat();
}

std::optional<std::vector<unsigned char>> encodedJpegInBands(const cv::Mat& image, int quality, int bands)
{
    // Each band's encoder sees only its own height, which the frame header of the picture cannot exceed.
    constexpr int kMostSidePx = JPEG_MAX_DIMENSION;
    if (image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3) || image.empty() ||
        image.rows > kMostSidePx || image.cols > kMostSidePx)
        return std::nullopt;
    const BlockLayout layout = blockLayoutOf(image);
    std::vector<BandCoder> coders(size_t(std::clamp(bands, 1, layout.mcuRows)));
    for (BandCoder& coder : coders)
        coder.layout = &layout;
    std::vector<JOCTET> headers;
    if (!encodeBands(image, quality, coders, headers) || !setHeight(headers, image.rows))
        return std::nullopt;

    std::vector<unsigned char> bytes = std::move(headers);
    size_t coded = 0;
    for (const BandCoder& coder : coders)
        coded += coder.bits.size();
    const size_t start = bytes.size();
    bytes.resize(start + coded + coded / 64 + 8);
    StuffedBytes scan(bytes, start);
    std::array<int, 3> above{};
    for (BandCoder& coder : coders) {
        coder.firstMcu(above).handTo(scan);
        coder.bits.handTo(scan);
        above = coder.lastDc();
    }
    scan.finish();
    if (!std::ranges::all_of(coders, &BandCoder::fits))
        return std::nullopt;
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

} // namespace skrim::engine
