#pragma once

// The loaded networks, by a key that their user chooses. Reading a network is slow, so each is read once.
//
// The registry may be used from any thread. A `cv::dnn::Net` is a shared handle, and only one thread may run it at a
// time.

#include "skcv_scan/base/ModelCipher.h"

#include <opencv2/dnn/dnn.hpp>

#include <string>

namespace skcv {

/// The named parameter (a `std::string`) that holds the key of the enciphered model files.
inline constexpr const char* kModelKeyParam = "_model_key_s_";

/// The value of that parameter; by default the key of the shipped files.
[[nodiscard]] Bytes model_key();

/// Whether `path` names a regular file, behind any symbolic links. A model, a template or a library read from anything
/// else, such as a FIFO that nobody writes, would hold up its reader for good.
[[nodiscard]] bool is_regular_model_file(const std::string& path);

/// The whole of a model file. Throws `SKCV_Exception`, naming the file, if it cannot be read, is empty or is no regular
/// file.
[[nodiscard]] Bytes read_plain_model_file(const std::string& path);
/// The same, deciphered with `model_key()`.
[[nodiscard]] Bytes read_model_file(const std::string& path);

/// Reads an ONNX network or a TensorFlow graph, told apart by content, without registering it.
/// `config_path` is the text configuration of a TensorFlow graph, if it has more than one character.
[[nodiscard]] cv::dnn::Net read_plain_network(const std::string& model_path, const std::string& config_path = {});

/// Reads a plain network unless `key` is registered.
void register_model_maybe(const std::string& key, const std::string& model_path, const std::string& config_path);
/// Reads an enciphered ONNX network unless `key` is registered.
void register_model_maybe(const std::string& key, const std::string& model_path);

/// Users ask this and keep no flag of their own, which a release could leave stale.
[[nodiscard]] bool is_model_registered(const std::string& key);
/// Sets `net` to the registered handle. Returns false, leaving it alone, if there is none.
[[nodiscard]] bool get_model(const std::string& key, cv::dnn::Net& net);

void release_model(const std::string& key);
void clear_models();

} // namespace skcv
