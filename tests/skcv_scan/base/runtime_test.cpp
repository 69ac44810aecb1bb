#include "skcv_scan/api_v2/skcv_v2.h"
#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"
#include "skcv_scan/classify/blank_page_model.h"
#include "tests/skcv_scan/failures.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <future>
#include <new>
#include <numeric>
#include <system_error>

namespace skcv {
namespace {

using skrim::test::TempDir;

constexpr EntryPoint kEntry{"probe mat interface", "probe.sourcefile", 97};

/// A short field of a protocol buffer: its number and kind, its length and its content.
std::string field(int number, const std::string& content)
{
    return std::string{char(number << 3 | 2), char(content.size())} + content;
}

/// An ONNX network of one Relu from x to y, two floats each.
const Bytes kOnnxRelu = [] {
    const std::string type = field(2, field(1, "\x08\x01" + field(2, field(1, "\x08\x01") + field(1, "\x08\x02"))));
    const std::string node = field(1, "x") + field(2, "y") + field(4, "Relu");
    const std::string graph = field(1, node) + field(11, field(1, "x") + type) + field(12, field(1, "y") + type);
    const std::string model = "\x08\x06" + field(7, graph) + field(8, "\x10\x0b");
    return Bytes(model.begin(), model.end());
}();

/// The same Relu as a TensorFlow graph: a placeholder x and the node y.
const Bytes kTensorflowRelu = [] {
    const std::string graph =
        field(1, field(1, "x") + field(2, "Placeholder")) + field(1, field(1, "y") + field(2, "Relu") + field(3, "x"));
    return Bytes(graph.begin(), graph.end());
}();

std::string write_file(const TempDir& folder, const std::string& name, const Bytes& content)
{
    std::ofstream(folder.file(name), std::ios::binary) << std::string(content.begin(), content.end());
    return folder.file(name);
}

TEST(Start, LogsTheVersionAndFindsEveryModelInsideTheDirectory)
{
    const TempDir logs;
    init_skcv(logs.file("server_").c_str(), "/m", LogLevel::Info);
    release_skcv();

    EXPECT_EQ(model_paths[0], "/m/skcv0001_02.xml");
    EXPECT_EQ(model_paths[1], "");
    EXPECT_EQ(model_path(ModelSlot::CornerTemplate), "/m/corner_templ.m");
    EXPECT_EQ(model_path(ModelSlot::Handwriting1), "/m/skcv0008_01.bin");
    set_model_directory("/m/");
    EXPECT_EQ(model_path(ModelSlot::Handwriting2), "/m/skcv0008_02.bin");

    std::stringstream log;
    for (const auto& file : std::filesystem::directory_iterator(logs.path()))
        log << std::ifstream(file.path()).rdbuf();
    EXPECT_NE(log.str().find("skcv version: 0.1.1"), std::string::npos);
}

TEST(EntryPoints, ConvertEachKindOfFailure)
{
    const auto message_of = [](auto body) { return failure_of([&] { run_entry_point(kEntry, body); }).message; };
    EXPECT_EQ(message_of([] { throw cv::Exception(-215, "x > 0", "resize", "resize.cpp", 5); }),
              "SKCV(v: 0.1.1)error: -215,Assertion failed @ resize.cpp:5 in function resize of extern file "
              "probe.sourcefile in function probe mat interface\n");
    EXPECT_EQ(message_of([] { check_image(cv::Mat(2, 2, CV_8U), "probe", 12); }),
              "SKCV(v: 0.1.1)error: -17,Input image depth is not supported by function @ skcv_innerfile:12 in function "
              "probe\n");
    EXPECT_EQ(message_of([] { throw 1; }),
              "SKCV(v: 0.1.1)error: -2,Unspecified error @ probe.sourcefile:97 in function probe mat interface\n");
    EXPECT_EQ(message_of([] { throw SKCV_Exception(-6, "", "", "f", 1, "outer", "file"); }),
              "SKCV(v: 0.1.1)error: -6, error code -6 @ f:1\n");
    try {
        run_entry_point(kEntry, [] { throw std::runtime_error("inner"); });
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::exception& error) {
        EXPECT_EQ(typeid(error), typeid(std::exception));
    }
}

// Memory refused inside an entry point, as a model is registered or a thread started, became a plain failure, and the
// service told the user that the page had no lines to find, where a try with more memory finds them.
TEST(EntryPoints, KeepAWantOfMemoryAsSuch)
{
    const std::function<void()> refusals[]{
        [] { throw std::bad_alloc(); },
        [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
        [] { throw std::system_error(std::make_error_code(std::errc::not_enough_memory)); }};
    for (const std::function<void()>& refused : refusals)
        EXPECT_EQ(failure_of([&] { run_entry_point(kEntry, refused); }).code, cv::Error::StsNoMem);
    try {
        run_entry_point(kEntry, [] { throw std::system_error(std::make_error_code(std::errc::permission_denied)); });
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::exception& error) {
        EXPECT_EQ(typeid(error), typeid(std::exception));
    }
}

TEST(Parameters, KeepTheFirstDefaultAndTheirExactType)
{
    EXPECT_EQ(cfg::read_param("_probe_i_", 100), 100);
    EXPECT_EQ(cfg::read_param("_probe_i_", 50), 100);
    cfg::set_param("_probe_i_", 2.5f);
    EXPECT_THROW(static_cast<void>(cfg::read_param("_probe_i_", 0)), std::bad_cast);
    cfg::set_param("_probe_s_", "text");
    EXPECT_EQ(cfg::read_param<std::string>("_probe_s_", ""), "text");
}

TEST(Cipher, IsAes256AfterThePaddingCount)
{
    // The example of FIPS-197, appendix C.3.
    Bytes key(32);
    std::iota(key.begin(), key.end(), 0);
    const Bytes file{2, 0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf, 0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89};
    Bytes plain;
    decrypt_model_data(key, file, plain);
    const Bytes expected{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd};
    EXPECT_EQ(plain, expected);

    // A key of 20 bytes is followed by the first 12 of the file, and the padding count comes after them.
    const Bytes short_key(key.begin(), key.begin() + 20);
    Bytes completed(key.begin() + 20, key.end());
    completed.insert(completed.end(), file.begin(), file.end());
    plain.clear();
    decrypt_model_data(short_key, completed, plain);
    EXPECT_EQ(plain, expected);

    Bytes bad_padding = file;
    bad_padding[0] = 16;
    EXPECT_NE(failure_of([&] { return decrypt_model_data(key, bad_padding, plain); }).code, 0);
    EXPECT_NE(failure_of([&] { return decrypt_model_data(key, Bytes{5, 1, 2}, plain); }).code, 0);
}

TEST(Cipher, CompletesAShortKeyFromTheFileAndCutsALongOne)
{
    for (const auto& [key_length, header] : {std::pair{20u, 13u}, {32u, 1u}, {40u, 1u}}) {
        const Bytes key(key_length, 7);
        Bytes file;
        EXPECT_EQ(ModelCipher::encipher_all(key, kOnnxRelu, file), header + cv::alignSize(kOnnxRelu.size(), 16));
        Bytes plain;
        decrypt_model_data(key, file, plain);
        EXPECT_EQ(plain, kOnnxRelu);
    }
}

TEST(Registry, ReadsANetworkOnceUntilItIsReleased)
{
    const TempDir folder;
    Bytes enciphered;
    ModelCipher::encipher_all(model_key(), kOnnxRelu, enciphered);
    register_model_maybe("secret", write_file(folder, "secret.bin", enciphered));
    register_model_maybe("plain", write_file(folder, "plain.bin", kOnnxRelu), "unused.ex");
    register_model_maybe("graph", write_file(folder, "graph.bin", kTensorflowRelu), "");
    register_model_maybe("secret", folder.file("missing.bin"));

    for (const char* key : {"secret", "plain", "graph"}) {
        cv::dnn::Net net;
        ASSERT_TRUE(get_model(key, net));
        net.setInput(cv::Mat(cv::Matx12f(-1, 3)));
        EXPECT_EQ(cv::sum(net.forward())[0], 3);
    }

    release_all_models();
    const SKCV_Exception missing = failure_of([&] { register_model_maybe("secret", folder.file("missing.bin")); });
    EXPECT_NE(missing.message.find("missing.bin"), std::string::npos);
    EXPECT_FALSE(is_model_registered("secret"));
    // Missing, undecipherable or unreadable by OpenCV: each is a failure of the registration.
    const std::string scrambled = write_file(folder, "scrambled.bin", Bytes(33, 200));
    for (const SKCV_Exception& failure :
         {missing, failure_of([&] { register_model_maybe("plain", folder.file("missing.bin"), ""); }),
          failure_of([&] { register_model_maybe("secret", scrambled); }),
          failure_of([&] { register_model_maybe("plain", scrambled, ""); })}) {
        EXPECT_NE(failure.code, 0);
        EXPECT_EQ(failure.extern_function, "register_model_maybe") << failure.message;
        EXPECT_EQ(failure.extern_file, "model_manager.file") << failure.message;
    }
    EXPECT_FALSE(is_model_registered("secret"));
    EXPECT_FALSE(is_model_registered("plain"));
}

TEST(Buffers, ComeInAsRgbAndGoOutAsBgrWithPaddedRows)
{
    const Bytes input{255, 0, 0, 99, 1, 2, 3, 99};
    const cv::Mat image = image_from_buffer(input.data(), _InputDataInfo{.width = 1, .height = 2, .row_padded = true});
    cv::Mat wide;
    cv::repeat(image, 1, 3, wide);

    unsigned char* output = nullptr;
    _InputDataInfo info;
    imwrite(output, info.width, info.height, info.out_channels, wide.col(1), true);
    EXPECT_EQ(Bytes(output, output + 8), (Bytes{0, 0, 255, 0, 3, 2, 1, 0}));
    EXPECT_EQ(cv::Vec3i(info.width, info.height, info.out_channels), cv::Vec3i(1, 2, 3));
    release_img_data_buffer(output);

    EXPECT_EQ(failure_of([&] { return image_from_buffer(input.data(), info, 2); }).code, -17);
    EXPECT_EQ(failure_of([&] { imwrite(output, info.width, info.height, info.out_channels, {}, false); }).code, -12);
}

TEST(Files, AFailedWriteIsReported)
{
    const TempDir folder;
    std::filesystem::create_symlink("/dev/full", folder.path() / "full.bmp");
    for (const char* name : {"no/such/folder.jpg", "full.bmp"})
        EXPECT_EQ(failure_of([&] { write_image_file(folder.file(name), cv::Mat::zeros(4, 4, CV_8UC3)); }).code, -2)
            << name;
}

/// Runs `read`; a reader that still waits after a while is released by a writer of the FIFO and fails the test.
template <class Read>
auto readWithin(const std::string& fifo, Read read)
{
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader waits for a writer of " << fifo;
        close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    }
    return reading.get();
}

// A FIFO that nobody writes or a device in a model's place holds up no reader, which would otherwise keep the service
// from ever answering: each is a model that cannot be read.
TEST(Files, AModelThatIsNoRegularFileCannotBeRead)
{
    const TempDir folder;
    const std::string fifo = folder.file("skcv0001_02.xml");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.file("zero.bin"));
    for (const std::string& path : {fifo, folder.file("zero.bin")}) {
        const SKCV_Exception failure =
            readWithin(fifo, [&] { return failure_of([&] { return read_plain_model_file(path); }); });
        EXPECT_NE(failure.message.find(path), std::string::npos) << failure.message;
    }
    // A model installed elsewhere and linked here is one.
    std::ofstream(folder.file("model.bin"), std::ios::binary) << "weights";
    std::filesystem::create_symlink(folder.file("model.bin"), folder.file("linked.bin"));
    EXPECT_EQ(read_plain_model_file(folder.file("linked.bin")), (Bytes{'w', 'e', 'i', 'g', 'h', 't', 's'}));

    const auto shipped = model_paths;
    set_model_directory(folder.path());
    release_blank_page_model();
    EXPECT_FALSE(readWithin(fifo, [] { return loaded_blank_page_detector().is_loaded(); }));
    model_paths = shipped;
}

} // namespace
} // namespace skcv
