#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include <jpeglib.h>

namespace skrim::engine {

/// The Huffman coding of one band of MCU rows of a baseline scan, as one encoder would code them within the whole scan.
/// An encoder of the band hands it the quantised blocks of each MCU in turn. Its first MCU is kept and coded only when
/// the bands are joined, after the DC values that the band above ended with; the others are coded as they come.
///
/// A band is coded by one thread at a time; the bands of one scan may be coded on several threads at once, then joined
/// on one.
class HuffmanBand {
public:
    HuffmanBand();
    HuffmanBand(HuffmanBand&&) noexcept;
    HuffmanBand& operator=(HuffmanBand&&) noexcept;
    ~HuffmanBand();

    /// Room for about `bytes` of codes, so that coding seldom grows it.
    void reserve(size_t bytes);

    /// Takes the Huffman tables of each component of `info`'s scan, and how many blocks of each its MCUs hold. For an
    /// encoder whose scan has at most three components and at most six blocks an MCU, its tables those of a baseline
    /// file, once it has started.
    void takeTables(const jpeg_compress_struct& info);

    /// One MCU's blocks, as the encoder hands them to its entropy coder.
    void code(const JBLOCKROW* blocks);

    /// The MCUs handed over so far.
    [[nodiscard]] int mcus() const;

    /// Appends the entropy-coded bytes of the scan that `bands` make, from the top band down, to `bytes`: each 0xFF
    /// followed by a zero, the last byte filled with ones. False if a coefficient or DC difference has a magnitude that
    /// no baseline file holds; `bytes` then holds more than before, to no use.
    [[nodiscard]] static bool appendScan(std::span<HuffmanBand> bands, std::vector<unsigned char>& bytes);

private:
    struct Coder;
    std::unique_ptr<Coder> coder_;
};

} // namespace skrim::engine
