// A model file of the image library: enciphered and padded, or a plain network told apart by its first byte.
//
// Input: one byte of choices, one of the key's length (up to 40; only 32 are used), the key, then the file.

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/model_registry.h"
#include "tests/fuzz/FuzzCheck.h"

#include <glog/logging.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

constexpr uint8_t kReadAsNetwork = 0x01;
constexpr size_t kLongestKey = 40;

const std::string& filePath()
{
    static const std::string path =
        std::filesystem::temp_directory_path() / ("model-fuzz-" + std::to_string(getpid()) + ".onnx");
    return path;
}

/// What is enciphered under any key comes back whole.
void checkRoundTrip(const skcv::Bytes& key, std::span<const unsigned char> plain)
{
    skcv::Bytes enciphered;
    skcv::ModelCipher::encipher_all(key, plain, enciphered);
    skcv::Bytes back;
    skcv::decrypt_model_data(key, enciphered, back);
    FUZZ_CHECK(std::ranges::equal(back, plain));
}

/// A refusal is a proper answer to a damaged file; only a crash or a wrong length is not.
void decipher(const skcv::Bytes& key, std::span<const unsigned char> file)
{
    try {
        skcv::Bytes plain;
        skcv::decrypt_model_data(key, file, plain);
        FUZZ_CHECK(plain.empty() || plain.size() < file.size());
    } catch (const skcv::SKCV_Exception&) {
    }
}

void readFromFile(std::span<const unsigned char> file, bool asNetwork)
{
    std::ofstream(filePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    try {
        (void)skcv::read_model_file(filePath());
        if (asNetwork)
            (void)skcv::read_plain_network(filePath());
    } catch (const skcv::SKCV_Exception&) {
    } catch (const cv::Exception&) {
    }
    std::filesystem::remove(filePath());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FLAGS_minloglevel = google::GLOG_FATAL;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t choices = data[0];
    const size_t keyBytes = std::min<size_t>(data[1] % (kLongestKey + 1), size - 2);
    const skcv::Bytes key(data + 2, data + 2 + keyBytes);
    const std::span<const unsigned char> file(data + 2 + keyBytes, size - 2 - keyBytes);

    decipher(key, file);
    checkRoundTrip(key, file);
    readFromFile(file, choices & kReadAsNetwork);
    return 0;
}
