#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace skcv {

using Bytes = std::vector<unsigned char>;

/// One pass of enciphering or deciphering a model file.
///
/// A file is: the bytes that complete a short key to 256 bits, the number of zero bytes that fill the last block, and
/// the data in AES-256 blocks without chaining. Operations append to their output and return its new size.
class ModelCipher {
public:
    /// Uses at most the first 32 bytes of `cipher_key`.
    explicit ModelCipher(const Bytes& cipher_key);

    /// `length` is that of the whole file.
    void decipher_begin(std::size_t length);
    /// Throws `SKCV_Exception` if the header names an impossible padding.
    std::size_t decipher_feed(std::span<const unsigned char> data, Bytes& plain);
    /// Drops an incomplete last block.
    std::size_t decipher_finish(Bytes& plain);

    /// `length` is that of the whole plain data.
    std::size_t encipher_begin(std::size_t length, Bytes& out);
    std::size_t encipher_feed(std::span<const unsigned char> data, Bytes& out);
    std::size_t encipher_finish(Bytes& out);

    static std::size_t encipher_all(const Bytes& key, std::span<const unsigned char> plain, Bytes& out);

private:
    enum class Direction { Decipher = 0, Encipher = 1 };

    void read_header();
    /// Moves the complete blocks of `block` through AES to the end of `out`.
    void convert_blocks(Direction direction, Bytes& out);

    Bytes key;
    Bytes key_tail;
    Bytes block; ///< Input that has not been converted yet.
    std::size_t remaining =
        0; ///< When deciphering: the file's length until the header is read, then plain bytes to come.
    bool header_done = false;
};

/// Deciphers a whole model file and appends the result to `plain`. Returns the size of `plain`.
std::size_t decrypt_model_data(const Bytes& key, std::span<const unsigned char> enciphered, Bytes& plain);

} // namespace skcv
