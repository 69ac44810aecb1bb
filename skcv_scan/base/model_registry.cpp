#include "skcv_scan/base/model_registry.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/params.h"

#include <fcntl.h>
#include <glog/logging.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace skcv {
namespace {

constexpr const char* kShippedModelKey = "skcv-model-files-key-version-001";
constexpr const char* kFileTag = "model_manager.file";

std::mutex registry_mutex;
std::map<std::string, cv::dnn::Net> model_registry;

/// Both formats are protocol buffers. ONNX opens with its version (field 1, an integer), a graph with a node.
bool is_onnx(const Bytes& model)
{
    constexpr unsigned char kIntegerField1 = 0x08;
    return model.front() == kIntegerField1;
}

template <class ReadNet>
void register_if_absent(const std::string& key, const std::string& model_path, int line, ReadNet read_net)
{
    run_entry_point({"register_model_maybe", kFileTag, line}, [&] {
        LOG(INFO) << "load model from: " << model_path;
        const std::lock_guard lock(registry_mutex);
        if (model_registry.contains(key))
            return;
        try {
            model_registry.emplace(key, read_net());
        } catch (const cv::Exception& error) {
            // A file that is there but damaged: OpenCV's error names its own source, so the file is named here.
            throw SKCV_Exception(error.code, error.err, error.func, model_path, 0, "register_model_maybe", kFileTag);
        } catch (const SKCV_Exception& error) {
            // A file that is missing or cannot be deciphered: already named, and told as a failure of the registration.
            throw SKCV_Exception(error.code, error.error_text, error.function, error.file, error.line,
                                 "register_model_maybe", kFileTag);
        }
    });
}

} // namespace

Bytes model_key()
{
    const auto key = cfg::read_param<std::string>(kModelKeyParam, kShippedModelKey);
    return {key.begin(), key.end()};
}

bool is_regular_model_file(const std::string& path)
{
    std::error_code unknown;
    return std::filesystem::is_regular_file(path, unknown);
}

Bytes read_plain_model_file(const std::string& path)
{
    // Opened without waiting for a writer, and read only once it is seen to be a regular file.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat facts {};
    Bytes content;
    if (file >= 0 && fstat(file, &facts) == 0 && S_ISREG(facts.st_mode)) {
        content.resize(std::size_t(facts.st_size));
        std::size_t filled = 0;
        while (filled < content.size()) {
            const ssize_t count = TEMP_FAILURE_RETRY(read(file, content.data() + filled, content.size() - filled));
            if (count <= 0)
                break;
            filled += std::size_t(count);
        }
        if (filled < content.size())
            content.clear();
    }
    if (file >= 0)
        close(file);
    if (content.empty())
        throw SKCV_Exception(cv::Error::StsObjectNotFound, "cannot read model file " + path, "read_plain_model_file",
                             path, 0);
    return content;
}

Bytes read_model_file(const std::string& path)
{
    const Bytes enciphered = read_plain_model_file(path);
    Bytes plain;
    try {
        decrypt_model_data(model_key(), enciphered, plain);
    } catch (const SKCV_Exception& error) {
        throw SKCV_Exception(error.code, error.error_text, "read_model_file", path, 0);
    }
    return plain;
}

cv::dnn::Net read_plain_network(const std::string& model_path, const std::string& config_path)
{
    const Bytes model = read_plain_model_file(model_path);
    if (is_onnx(model))
        return cv::dnn::readNetFromONNX(model);
    // A graph whose configuration is missing is read without it, as OpenCV reads it.
    std::error_code unknown;
    if (config_path.size() > 1 && std::filesystem::exists(config_path, unknown) && !is_regular_model_file(config_path))
        throw SKCV_Exception(cv::Error::StsObjectNotFound, "cannot read model file " + config_path,
                             "read_plain_network", config_path, 0);
    return cv::dnn::readNetFromTensorflow(model_path, config_path.size() > 1 ? config_path : std::string());
}

void register_model_maybe(const std::string& key, const std::string& model_path, const std::string& config_path)
{
    register_if_absent(key, model_path, 82, [&] { return read_plain_network(model_path, config_path); });
}

void register_model_maybe(const std::string& key, const std::string& model_path)
{
    register_if_absent(key, model_path, 137, [&] { return cv::dnn::readNetFromONNX(read_model_file(model_path)); });
}

bool is_model_registered(const std::string& key)
{
    const std::lock_guard lock(registry_mutex);
    return model_registry.contains(key);
}

bool get_model(const std::string& key, cv::dnn::Net& net)
{
    const std::lock_guard lock(registry_mutex);
    const auto entry = model_registry.find(key);
    if (entry == model_registry.end())
        return false;
    net = entry->second;
    if (net.empty())
        LOG(ERROR) << "It seems model empty, Please contact SKCV! key: " << key;
    return true;
}

void release_model(const std::string& key)
{
    const std::lock_guard lock(registry_mutex);
    model_registry.erase(key);
}

void clear_models()
{
    const std::lock_guard lock(registry_mutex);
    model_registry.clear();
}

} // namespace skcv
