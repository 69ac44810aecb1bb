#include "SkrimDeviceHelper/AudioCapture.h"

#include <gtest/gtest.h>

namespace skrim::helper {
namespace {

/// The rate chosen for a microphone whose setting is followed by these bytes; 0 when it is not used.
int rateFor(const char* classDescriptorsHex)
{
    const QByteArray bytes = QByteArray::fromHex(classDescriptorsHex);
    const std::vector<uint8_t> extra(bytes.begin(), bytes.end());
    const libusb_endpoint_descriptor endpoint{.bEndpointAddress = 0x82, .wMaxPacketSize = 192};
    const libusb_interface_descriptor setting{.bNumEndpoints = 1,
                                              .bInterfaceClass = LIBUSB_CLASS_AUDIO,
                                              .bInterfaceSubClass = 2,
                                              .endpoint = &endpoint,
                                              .extra = extra.data(),
                                              .extra_length = int(extra.size())};
    const libusb_interface interface {
        &setting, 1
    };
    const auto found = uac_find_streaming_interface({.bNumInterfaces = 1, .interface = &interface});
    return found ? found->format.sampleRate : 0;
}

TEST(AudioDescriptors, TheLastRateUpTo48000IsTakenAndNoLengthIsTrusted)
{
    EXPECT_EQ(rateFor("07240102010100  1124020102021003 44AC00 80BB00 007701"), 48000);
    EXPECT_EQ(rateFor("07240102010100  0B24020102021001 007701"), 0);
    EXPECT_EQ(rateFor("07240102010100  0B240201020210FF 44AC00  042400BB"), 44100);
    EXPECT_EQ(rateFor("07240102010100  0B24020102021001 44"), 0);
    EXPECT_EQ(rateFor("07240102010100  04240201"), 0);
    EXPECT_EQ(rateFor("FF24"), 0);
    EXPECT_EQ(rateFor("0024"), 0);
    EXPECT_EQ(rateFor(""), 0);
}

} // namespace
} // namespace skrim::helper
