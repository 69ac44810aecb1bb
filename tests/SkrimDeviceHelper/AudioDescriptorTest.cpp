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

TEST(AudioTransfers, AllPacketsInOrderOrNothingWhenOneIsDamaged)
{
    constexpr int kPackets = 10, kPacketBytes = 96;
    std::vector<uint8_t> buffer(kPackets * kPacketBytes);
    for (size_t at = 0; at < buffer.size(); ++at)
        buffer[at] = uint8_t(at / kPacketBytes);
    const Owned<libusb_transfer, libusb_free_transfer> transfer(libusb_alloc_transfer(kPackets));
    transfer->buffer = buffer.data();
    transfer->length = int(buffer.size());
    transfer->num_iso_packets = kPackets;
    libusb_set_iso_packet_lengths(transfer.get(), kPacketBytes);
    for (int index = 0; index < kPackets; ++index) {
        transfer->iso_packet_desc[index].actual_length = kPacketBytes;
        transfer->iso_packet_desc[index].status = LIBUSB_TRANSFER_COMPLETED;
    }
    const std::optional<QByteArray> pcm = uac_transfer_pcm(*transfer);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(*pcm, QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size())));

    transfer->iso_packet_desc[5].actual_length = 10;
    EXPECT_EQ(uac_transfer_pcm(*transfer)->size(), 9 * kPacketBytes + 10);

    transfer->iso_packet_desc[2].status = LIBUSB_TRANSFER_ERROR;
    EXPECT_FALSE(uac_transfer_pcm(*transfer));
}

} // namespace
} // namespace skrim::helper
