#include "skcv_scan/base/ModelCipher.h"

#include "skcv_scan/base/SKCV_Exception.h"

#include <opencv2/core/base.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace skcv {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

[[noreturn]] void fail(int code, const char* reason)
{
    throw SKCV_Exception(code, reason, "ModelCipher", "model_manager.file", 0);
}

} // namespace

ModelCipher::ModelCipher(const Bytes& cipher_key)
    : key(cipher_key.data(), cipher_key.data() + std::min(cipher_key.size(), kKeyBytes)),
      key_tail(kKeyBytes - key.size())
{
}

void ModelCipher::convert_blocks(Direction direction, Bytes& out)
{
    const int length = static_cast<int>(block.size() - block.size() % kBlockBytes);
    if (length == 0)
        return;
    Bytes whole_key = key;
    whole_key.insert(whole_key.end(), key_tail.begin(), key_tail.end());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    int written = 0;
    if (!aes ||
        EVP_CipherInit_ex(aes.get(), EVP_aes_256_ecb(), nullptr, whole_key.data(), nullptr,
                          static_cast<int>(direction)) != 1 ||
        EVP_CIPHER_CTX_set_padding(aes.get(), 0) != 1 ||
        EVP_CipherUpdate(aes.get(), block.data(), &written, block.data(), length) != 1 || written != length)
        fail(cv::Error::StsInternal, "AES failed");

    out.insert(out.end(), block.begin(), block.begin() + length);
    block.erase(block.begin(), block.begin() + length);
}

void ModelCipher::decipher_begin(std::size_t length)
{
    std::ranges::fill(key_tail, 0);
    block.clear();
    remaining = length;
    header_done = false;
}

void ModelCipher::read_header()
{
    const std::size_t header_bytes = key_tail.size() + 1;
    const std::size_t padding = block[key_tail.size()];
    if (padding >= kBlockBytes || header_bytes + padding > remaining)
        fail(cv::Error::StsParseError, "model file has a bad padding length");
    std::copy_n(block.begin(), key_tail.size(), key_tail.begin());
    block.erase(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(header_bytes));
    remaining -= header_bytes + padding;
    header_done = true;
}

std::size_t ModelCipher::decipher_feed(std::span<const unsigned char> data, Bytes& plain)
{
    block.insert(block.end(), data.begin(), data.end());
    if (!header_done && block.size() > key_tail.size())
        read_header();
    if (header_done) {
        const std::size_t before = plain.size();
        convert_blocks(Direction::Decipher, plain);
        const std::size_t emitted = std::min(plain.size() - before, remaining);
        plain.resize(before + emitted);
        remaining -= emitted;
    }
    return plain.size();
}

std::size_t ModelCipher::decipher_finish(Bytes& plain)
{
    block.clear();
    return plain.size();
}

std::size_t ModelCipher::encipher_begin(std::size_t length, Bytes& out)
{
    // The tail is stored in the clear, so it needs no better source of randomness.
    std::ranges::generate(key_tail, [] { return static_cast<unsigned char>(std::rand()); });
    out.insert(out.end(), key_tail.begin(), key_tail.end());
    out.push_back(static_cast<unsigned char>((kBlockBytes - length % kBlockBytes) % kBlockBytes));
    block.clear();
    return out.size();
}

std::size_t ModelCipher::encipher_feed(std::span<const unsigned char> data, Bytes& out)
{
    block.insert(block.end(), data.begin(), data.end());
    convert_blocks(Direction::Encipher, out);
    return out.size();
}

std::size_t ModelCipher::encipher_finish(Bytes& out)
{
    if (!block.empty())
        block.resize(kBlockBytes);
    convert_blocks(Direction::Encipher, out);
    return out.size();
}

std::size_t ModelCipher::encipher_all(const Bytes& key, std::span<const unsigned char> plain, Bytes& out)
{
    ModelCipher cipher(key);
    cipher.encipher_begin(plain.size(), out);
    cipher.encipher_feed(plain, out);
    return cipher.encipher_finish(out);
}

std::size_t decrypt_model_data(const Bytes& key, std::span<const unsigned char> enciphered, Bytes& plain)
{
    ModelCipher cipher(key);
    cipher.decipher_begin(enciphered.size());
    cipher.decipher_feed(enciphered, plain);
    return cipher.decipher_finish(plain);
}

} // namespace skcv
