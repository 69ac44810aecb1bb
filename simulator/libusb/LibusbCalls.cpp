// The calls of libusb that libuvc and the helper use. The C interface makes their callers the owners of what is
// allocated here.

#include "platform/Socket.h"
#include "simulator/libusb/Context.h"
#include "simulator/libusb/ParsedConfiguration.h"

#include <cstring>

using namespace skrim::sim;

namespace {

constexpr int kBusNumber = 1;
constexpr int kHighestAddress = 127;

int changeInterface(libusb_device_handle* handle, InterfaceStep step, int interface, int setting = 0)
{
    return handle->device->context.changeInterface(handle->device->description.address, step, interface, setting);
}

} // namespace

extern "C" {

int libusb_init(libusb_context** context)
{
    skrim::UniqueFd socket = skrim::connectToSocket(qEnvironmentVariable(kFolderVariable) + kControlSocketName);
    if (!socket)
        return LIBUSB_ERROR_OTHER;
    *context = new libusb_context(std::move(socket));
    return LIBUSB_SUCCESS;
}

void libusb_exit(libusb_context* context)
{
    delete context;
}

ssize_t libusb_get_device_list(libusb_context* context, libusb_device*** list)
{
    const BusDevice found = context->enumerate();
    *list = new libusb_device* [2] {};
    if (!found.address)
        return 0;
    (*list)[0] = new libusb_device{*context, found};
    return 1;
}

void libusb_free_device_list(libusb_device** list, int unrefDevices)
{
    if (list[0] && unrefDevices)
        libusb_unref_device(list[0]);
    delete[] list;
}

libusb_device* libusb_ref_device(libusb_device* device)
{
    ++device->references;
    return device;
}

void libusb_unref_device(libusb_device* device)
{
    if (--device->references == 0)
        delete device;
}

uint8_t libusb_get_bus_number(libusb_device*)
{
    return kBusNumber;
}

uint8_t libusb_get_device_address(libusb_device* device)
{
    return 1 + device->description.address % kHighestAddress;
}

int libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor)
{
    std::memcpy(descriptor, device->description.deviceDescriptor.constData(), LIBUSB_DT_DEVICE_SIZE);
    return LIBUSB_SUCCESS;
}

/// A high-speed device on a port of the root hub.
int libusb_get_port_numbers(libusb_device* device, uint8_t* ports, int room)
{
    if (room < 1)
        return LIBUSB_ERROR_OVERFLOW;
    ports[0] = uint8_t(device->description.port);
    return 1;
}

int libusb_get_device_speed(libusb_device*)
{
    return LIBUSB_SPEED_HIGH;
}

int libusb_get_active_config_descriptor(libusb_device* device, libusb_config_descriptor** configuration)
{
    return libusb_get_config_descriptor(device, 0, configuration);
}

int libusb_get_config_descriptor(libusb_device* device, uint8_t index, libusb_config_descriptor** configuration)
{
    if (index != 0)
        return LIBUSB_ERROR_NOT_FOUND;
    *configuration = new ParsedConfiguration(device->description.configuration);
    return LIBUSB_SUCCESS;
}

void libusb_free_config_descriptor(libusb_config_descriptor* configuration)
{
    delete static_cast<ParsedConfiguration*>(configuration);
}

int libusb_get_string_descriptor_ascii(libusb_device_handle* handle, uint8_t index, unsigned char* text, int room)
{
    const QByteArray string = handle->device->description.strings.value(index - 1).toLatin1().left(room - 1);
    if (string.isEmpty())
        return LIBUSB_ERROR_INVALID_PARAM;
    std::memcpy(text, string.constData(), string.size() + 1);
    return int(string.size());
}

int libusb_open(libusb_device* device, libusb_device_handle** handle)
{
    if (device->context.enumerate().address != device->description.address)
        return LIBUSB_ERROR_NO_DEVICE;
    *handle = new libusb_device_handle{libusb_ref_device(device)};
    return LIBUSB_SUCCESS;
}

void libusb_close(libusb_device_handle* handle)
{
    // libuvc relies on this to wake its event thread.
    handle->device->context.interrupt();
    libusb_unref_device(handle->device);
    delete handle;
}

libusb_device* libusb_get_device(libusb_device_handle* handle)
{
    return handle->device;
}

int libusb_claim_interface(libusb_device_handle* handle, int interface)
{
    return changeInterface(handle, InterfaceStep::Claim, interface);
}

int libusb_release_interface(libusb_device_handle* handle, int interface)
{
    return changeInterface(handle, InterfaceStep::Release, interface);
}

int libusb_detach_kernel_driver(libusb_device_handle* handle, int interface)
{
    return changeInterface(handle, InterfaceStep::DetachDriver, interface);
}

int libusb_attach_kernel_driver(libusb_device_handle* handle, int interface)
{
    return changeInterface(handle, InterfaceStep::AttachDriver, interface);
}

int libusb_kernel_driver_active(libusb_device_handle* handle, int interface)
{
    return changeInterface(handle, InterfaceStep::AskDriverActive, interface);
}

int libusb_set_interface_alt_setting(libusb_device_handle* handle, int interface, int setting)
{
    return changeInterface(handle, InterfaceStep::SelectSetting, interface, setting);
}

int libusb_control_transfer(libusb_device_handle* handle, uint8_t requestType, uint8_t request, uint16_t value,
                            uint16_t index, unsigned char* data, uint16_t length, unsigned timeoutMs)
{
    ControlTransfer transfer{requestType, request, value, index, length};
    if (!transfer.isRead())
        transfer.data = QByteArray(reinterpret_cast<const char*>(data), length);

    QByteArray read;
    const int status = handle->device->context.control(handle->device->description.address, transfer, timeoutMs, read);
    if (status != LIBUSB_SUCCESS)
        return status;
    if (!transfer.isRead())
        return length;
    read.truncate(length);
    std::ranges::copy(read, data);
    return int(read.size());
}

libusb_transfer* libusb_alloc_transfer(int isoPackets)
{
    return static_cast<libusb_transfer*>(
        std::calloc(1, sizeof(libusb_transfer) + isoPackets * sizeof(libusb_iso_packet_descriptor)));
}

void libusb_free_transfer(libusb_transfer* transfer)
{
    std::free(transfer);
}

int libusb_submit_transfer(libusb_transfer* transfer)
{
    return transfer->dev_handle->device->context.submit(transfer);
}

int libusb_cancel_transfer(libusb_transfer* transfer)
{
    return transfer->dev_handle->device->context.cancel(transfer);
}

int libusb_handle_events_completed(libusb_context* context, int* completed)
{
    context->handleEvents(completed);
    return LIBUSB_SUCCESS;
}

void libusb_interrupt_event_handler(libusb_context* context)
{
    context->interrupt();
}

/// One callback for each context, which hears of every device that comes or goes, and with
/// `LIBUSB_HOTPLUG_ENUMERATE` of the one that is there.
int libusb_hotplug_register_callback(libusb_context* context, int, int flags, int, int, int,
                                     libusb_hotplug_callback_fn callback, void* userData,
                                     libusb_hotplug_callback_handle*)
{
    context->watchHotPlug(callback, userData, flags & LIBUSB_HOTPLUG_ENUMERATE);
    return LIBUSB_SUCCESS;
}

} // extern "C"
