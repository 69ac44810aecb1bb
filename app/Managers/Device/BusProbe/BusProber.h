#pragma once

#include "app/Managers/Device/BusProbe/BusProbeDevice.h"
#include "app/Managers/Device/BusProbe/UsbDeviceInterface.h"

#include <memory>
#include <utility>
#include <vector>

namespace skrim {

/// The two stored switches of the probe, read by its caller: "BusProbeAutoRefresh" lets an unforced refresh scan, and
/// "BusProbeSuspended" lets the scan resume a suspended device to read it.
struct BusProbeOptions {
    bool autoRefresh = false;
    bool resumeSuspended = false;
};

/// Scans every device of a bus into one `BusProbeDevice` tree each. It owns the records; a scan runs wholly on the
/// calling thread, and only one scan may run at a time in the process (the vendor table is shared).
class BusProber {
public:
    /// Scans at once.
    explicit BusProber(UsbBus& bus, BusProbeOptions options = {});
    BusProber(const BusProber&) = delete;
    BusProber& operator=(const BusProber&) = delete;

    /// Empties the list and scans; unforced, only when `autoRefresh` is set.
    void refreshData(bool forced);
    const std::vector<std::unique_ptr<BusProbeDevice>>& devicesArray() const { return devices_; }
    /// Hands the records over, for a holder that keeps them beyond the prober; the list is then empty.
    std::vector<std::unique_ptr<BusProbeDevice>> takeDevices() { return std::exchange(devices_, {}); }

    /// Rescans (as an unforced refresh) whenever a device comes or goes, on the event loop of the calling thread, until
    /// `unregisterForUSBNotifications` or the prober's end; false when the bus cannot tell.
    [[nodiscard]] bool registerForUSBNotifications();
    void unregisterForUSBNotifications() { watch_.reset(); }

    /// Appends one record and fills it from `device`; a device that fails part of the way keeps its lines so far.
    BusProbeDevice& processDevice(UsbBusDevice& device, int deviceNumber, const QString& usbName);

private:
    static void PrintPortInfo(const PortInformation& information, BusProbeDevice& device);
    static void GetAndPrintNumberOfEndpoints(UsbBusDevice& usbDevice, BusProbeDevice& device, uint32_t portInfo);
    void readConfigurations(UsbBusDevice& usbDevice, BusProbeDevice& device, int count, int currentConfiguration,
                            bool otherSpeed);

    UsbBus& bus_;
    BusProbeOptions options_;
    std::vector<std::unique_ptr<BusProbeDevice>> devices_;
    std::unique_ptr<UsbBus::Watch> watch_;
};

/// The ids that camera control needs from a camera's tree: its input terminal and its processing unit, with the
/// defaults 1 and 9 for what the tree does not give, and its extension units, which the video driver lets through.
struct CameraUnitIds {
    int inputTerminalID = 1;
    int processingUnitID = 9;
    QList<int> extensionUnitIDs;
};

/// Reads the ids from a device's dictionary form (`BusProbeDevice::dictionaryVersionOfMe`): the first configuration
/// line, in it the first interface whose name holds "Video/Control", under it the "Terminal ID" leaf of the first
/// "VDC (Control) Input Terminal" and the "Unit ID:" leaf of the first "VDC (Control) Processing Unit". Every name
/// test is a substring test and the first match wins; a step that finds nothing leaves its default. The extension
/// units are the "Unit ID:" leaves of every "VDC (Control) Extension Unit" of that interface.
CameraUnitIds cameraUnitIds(const QVariantMap& deviceDictionary);
/// The same for the first device of `devices` whose location id is `locationID`; the defaults when none is.
CameraUnitIds cameraUnitIds(const std::vector<std::unique_ptr<BusProbeDevice>>& devices, uint32_t locationID);

} // namespace skrim
