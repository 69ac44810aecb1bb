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

/// The code and its length in bits for each symbol of one Huffman table.
struct HuffmanCodes {
    struct Code {
        std::uint32_t bits = 0;
        int length = 0;
    };
    std::array<Code, 256> of{};
};

/// As the encoder derives them from the table's counts of codes of each length.
HuffmanCodes codesOf(const JHUFF_TBL& table)
{
    HuffmanCodes codes;
    std::uint32_t code = 0;
    int symbol = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.bits[length]; ++i, ++symbol)
            codes.of[table.huffval[symbol]] = {code++, length};
        code <<= 1;
    }
    return codes;
}

void storeBigEndian(unsigned char* at, std::uint32_t word)
{
    word = __builtin_bswap32(word);
    std::memcpy(at, &word, sizeof word);
}

/// Bits in the order they are written, before a zero byte follows each 0xFF.
class BitString {
public:
    /// Room for `bytes` more, so that `put` need not look.
    void makeRoom(size_t bytes)
    {
        if (capacity_ - used_ >= bytes)
            return;
        capacity_ = std::max(2 * capacity_, used_ + bytes);
        auto larger = std::make_unique_for_overwrite<unsigned char[]>(capacity_);
        if (used_ > 0)
            std::memcpy(larger.get(), bytes_.get(), used_);
        bytes_ = std::move(larger);
    }

    /// Puts bits after those of the string, in room made before; `close` hands them back.
    struct Writer {
        unsigned char* at;
        std::uint64_t buffer;
        int pending;

        /// `bits` holds nothing above its lowest `count`, at most 32. Without a branch, which the coder could not
        /// foresee: the next word is stored each time, and kept once it is whole.
        void put(std::uint64_t bits, int count)
        {
            buffer = (buffer << count) | bits;
            pending += count;
            const int whole = pending >> 5;
            pending -= whole << 5;
            storeBigEndian(at, static_cast<std::uint32_t>(buffer >> pending));
            at += 4 * whole;
        }
    };

    /// With room for `bytes` more.
    Writer open(size_t bytes)
    {
        makeRoom(bytes);
        return {bytes_.get() + used_, buffer_, pending_};
    }

    void close(const Writer& writer)
    {
        used_ = size_t(writer.at - bytes_.get());
        buffer_ = writer.buffer;
        pending_ = writer.pending;
    }

    /// Whole words first, then the bits that fill no word.
    template <class Sink>
    void handTo(Sink& sink) const
    {
        for (size_t at = 0; at + 4 <= used_; at += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, bytes_.get() + at, sizeof word);
            sink.put(__builtin_bswap32(word), 32);
        }
        if (pending_ > 0)
            sink.put(buffer_ & ((std::uint64_t(1) << pending_) - 1), pending_);
    }

    [[nodiscard]] size_t size() const { return used_ + 4; }

private:
    std::unique_ptr<unsigned char[]> bytes_;
    size_t capacity_ = 0;
    size_t used_ = 0;
    std::uint64_t buffer_ = 0;
    int pending_ = 0;
};

/// The entropy-coded bytes of a scan: each 0xFF followed by a zero, the last byte filled with ones.
class StuffedBytes {
public:
    /// Writes after the first `used` bytes of `out`, whose size it takes as its room.
    StuffedBytes(std::vector<unsigned char>& out, size_t used) : out_(out), used_(used) {}

    /// At most 32 bits.
    void put(std::uint64_t bits, int count)
    {
        buffer_ = (buffer_ << count) | bits;
        pending_ += count;
        if (pending_ < 32) {
            return;
        }
        pending_ -= 32;
        const auto word = static_cast<std::uint32_t>(buffer_ >> pending_);
        if (out_.size() - used_ < 8)
            out_.resize(std::max(2 * out_.size(), used_ + 8));
        if ((((word & 0x7F7F7F7Fu) + 0x01010101u) & word & 0x80808080u) == 0) {
            storeBigEndian(out_.data() + used_, word);
            used_ += 4;
            return;
        }
        for (const int shift : {24, 16, 8, 0})
            add(static_cast<unsigned char>(word >> shift));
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

/// The order in which a block's coefficients are coded, by their place in the block.
constexpr std::array<int, DCTSIZE2> kZigZag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                            12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                            35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                            58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
constexpr int kMostDcBits = 11;
constexpr int kMostAcBits = 10;
constexpr int kRunOfSixteen = 0xF0;
constexpr int kEndOfBlock = 0x00;
/// What one block's codes take at most: each coefficient with a code of 16 bits and 11 bits of value.
constexpr size_t kMostBlockBytes = DCTSIZE2 * (16 + 11) / 8 + 8;

/// The bits of a magnitude below 2^31; none for 0. A one below it spares the branch for 0.
int bitsOf(int magnitude)
{
    return 63 - std::countl_zero((static_cast<std::uint64_t>(magnitude) << 1) | 1);
}

/// A code followed by a value of `bits` bits as the coder writes it: a negative one less one, in its lowest bits.
void putCoded(BitString::Writer& out, HuffmanCodes::Code code, int value, int bits)
{
    const std::uint32_t written = static_cast<std::uint32_t>(value < 0 ? value - 1 : value) & ((1u << bits) - 1);
    out.put((std::uint64_t(code.bits) << bits) | written, code.length + bits);
}

/// Where each place of a block comes in the coding order.
constexpr std::array<int, DCTSIZE2> kCodingPlace = [] {
    std::array<int, DCTSIZE2> places{};
    for (int k = 0; k < DCTSIZE2; ++k)
        places[kZigZag[k]] = k;
    return places;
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
    for (; natural != 0; natural &= natural - 1)
        coding |= std::uint64_t(1) << kCodingPlace[std::countr_zero(natural)];
    return coding;
}

/// The Huffman coding of one component's blocks, as one table pair and the last DC value.
struct ComponentCoder {
    const HuffmanCodes* dc = nullptr;
    const HuffmanCodes* ac = nullptr;
    int lastDc = 0;

    /// False for a coefficient too large for a baseline file.
    bool code(const JCOEF* block, BitString& string)
    {
        BitString::Writer out = string.open(kMostBlockBytes);
        const int difference = block[0] - lastDc;
        lastDc = block[0];
        const int dcBits = bitsOf(std::abs(difference));
        bool fits = dcBits <= kMostDcBits;
        putCoded(out, dc->of[dcBits], difference, dcBits);

        int last = 0;
        for (std::uint64_t set = nonZeroInCodingOrder(block) & ~std::uint64_t(1); set != 0; set &= set - 1) {
            const int k = std::countr_zero(set);
            int run = k - last - 1;
            last = k;
            for (; run > 15; run -= 16)
                out.put(ac->of[kRunOfSixteen].bits, ac->of[kRunOfSixteen].length);
            const int value = block[kZigZag[k]];
            const int acBits = bitsOf(std::abs(value));
            fits = fits && acBits <= kMostAcBits;
            putCoded(out, ac->of[(run << 4) + acBits], value, acBits);
        }
        if (last < DCTSIZE2 - 1)
            out.put(ac->of[kEndOfBlock].bits, ac->of[kEndOfBlock].length);
        string.close(out);
        return fits;
    }
};

constexpr int kMostBlocksPerMcu = 6;

/// The coding of one band of MCU rows. Its first MCU is kept and coded last, once the band above has given the DC
/// values that it follows; the others are coded as they come.
struct BandCoder {
    const BlockLayout* layout = nullptr;
    std::array<HuffmanCodes, 4> tables{}; ///< DC and AC of the luminance, then of the chrominance
    std::array<ComponentCoder, 3> components{};
    std::array<JBLOCK, kMostBlocksPerMcu> first{};
    BitString bits;
    int mcus = 0;
    bool fits = true;

    void codeMcu(const JBLOCKROW* blocks, BitString& into)
    {
        int block = 0;
        for (int component = 0; component < layout->components; ++component) {
            for (int i = 0; i < layout->blocksPerMcu[component]; ++i)
                fits = components[component].code(blocks[block++][0], into) && fits;
        }
    }

    /// The first MCU's blocks, after the DC values that `above` ended with.
    BitString firstMcu(const std::array<int, 3>& above)
    {
        std::array<JBLOCKROW, kMostBlocksPerMcu> rows{};
        for (int i = 0; i < kMostBlocksPerMcu; ++i)
            rows[i] = &first[i];
        const std::array<ComponentCoder, 3> after = components;
        for (int component = 0; component < 3; ++component)
            components[component].lastDc = above[component];
        BitString coded;
        codeMcu(rows.data(), coded);
        components = after;
        return coded;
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
    return encoded && cuts && coder.fits && coder.mcus == (last - first) * layout.mcusPerRow;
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
