// A suspended device is read only when the user allows waking it, and is handed back to the kernel afterwards.

#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/BusProbe/RecordedDevice.h"
#include "app/Managers/Device/BusProbe/SysfsDevice.h"
#include "tests/app/Managers/Device/BusProbe/TreeFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skrim::test {
namespace {

class SuspendedDevice : public RecordedDevice {
public:
    SuspendedDevice(IOReturn resumeAnswer, std::vector<bool>& calls)
        : RecordedDevice(plainCameraDeviceDescriptor(), {}), resumeAnswer_(resumeAnswer), calls_(calls)
    {
    }
    IOReturn portInformation(PortInformation& information) override
    {
        const IOReturn result = RecordedDevice::portInformation(information);
        information.flags |= port_flags::kSuspended;
        return result;
    }
    IOReturn setSuspended(bool suspended) override
    {
        calls_.push_back(suspended);
        return suspended ? IOReturn::Success : resumeAnswer_;
    }

private:
    IOReturn resumeAnswer_;
    std::vector<bool>& calls_;
};

class OneDeviceBus : public UsbBus {
public:
    explicit OneDeviceBus(std::function<std::unique_ptr<UsbBusDevice>()> make) : make_(std::move(make)) {}
    std::vector<std::unique_ptr<UsbBusDevice>> devices() override
    {
        std::vector<std::unique_ptr<UsbBusDevice>> devices;
        devices.push_back(make_());
        return devices;
    }

private:
    std::function<std::unique_ptr<UsbBusDevice>()> make_;
};

TEST(Suspend, ASuspendedDeviceIsWokenOnlyWhenAllowedAndSuspendedAgain)
{
    const struct {
        bool allowed;
        IOReturn resumeAnswer;
        std::vector<bool> calls;
        bool read;
    } cases[] = {
        {false, IOReturn::Success, {}, false},
        {true, IOReturn::Success, {false, true}, true},
        {true, IOReturn::NotPrivileged, {false, true}, false},
    };
    for (const auto& c : cases) {
        std::vector<bool> calls;
        OneDeviceBus bus([&] { return std::make_unique<SuspendedDevice>(c.resumeAnswer, calls); });
        const BusProber prober(bus, {.resumeSuspended = c.allowed});
        const BusProbeDevice& device = *prober.devicesArray().at(0);
        EXPECT_EQ(calls, c.calls) << c.allowed;
        EXPECT_EQ(device.deviceDescription() == "Recorded Device (Device is suspended)", !c.read) << c.allowed;
        EXPECT_EQ(device.vendorID != 0xFFFFFFFF, c.read) << c.allowed;
        EXPECT_TRUE(valueAt(device.rootNode(), {"Port Information:"})) << "the port lines come first";
    }
}

/// Answers no port-information request.
class SilentPortDevice : public RecordedDevice {
public:
    SilentPortDevice() : RecordedDevice(plainCameraDeviceDescriptor(), configurationBytes()) {}
    IOReturn portInformation(PortInformation&) override { return IOReturn::NotResponding; }
    static QByteArray configurationBytes()
    {
        const Bytes bytes = test::configuration(interfaceDescriptor(0, 0, 1, 255, 0) + Bytes{7, 5, 0x81, 2, 0, 2, 0});
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
};

/// Has a configuration, but none is set.
class UnconfiguredDevice : public RecordedDevice {
public:
    UnconfiguredDevice() : RecordedDevice(plainCameraDeviceDescriptor(), SilentPortDevice::configurationBytes()) {}
    IOReturn configuration(uint8_t& value) override
    {
        value = 0;
        return IOReturn::Success;
    }
    RequestResult deviceRequest(const DeviceRequest& request, std::span<uint8_t> data) override
    {
        constexpr uint8_t kGetConfiguration = 8;
        if (request.bRequest != kGetConfiguration || data.empty())
            return RecordedDevice::deviceRequest(request, data);
        data[0] = 0;
        return {IOReturn::Success, 1};
    }
};

TEST(Scan, ADeviceThatDoesNotTellItsPortIsListedAsNotResponding)
{
    OneDeviceBus bus([] { return std::make_unique<SilentPortDevice>(); });
    const BusProber prober(bus);
    const BusProbeDevice& device = *prober.devicesArray().at(0);
    EXPECT_EQ(valueAt(device.rootNode(), {"Port Information:"}), "kIOReturnNotResponding (0xe00002ed)");
    EXPECT_EQ(device.deviceDescription(),
              "Recorded Device (did not respond to inquiry - kIOReturnNotResponding (0xe00002ed))");
    EXPECT_EQ(valueAt(device.rootNode(),
                      {"Number Of Endpoints (includes EP0):", "Total Endpoints for Configuration 1 (current):"}),
              "2")
        << "the endpoints are counted all the same";
    EXPECT_FALSE(lineAt(device.rootNode(), {"Device Descriptor"}));
    EXPECT_FALSE(lineAt(device.rootNode(), {"Configuration Descriptor (current config)"}));
}

TEST(Scan, AnUnconfiguredDeviceSaysSoForItsConfigurationAndItsEndpoints)
{
    OneDeviceBus bus([] { return std::make_unique<UnconfiguredDevice>(); });
    const BusProber prober(bus);
    const BusProbeDevice& device = *prober.devicesArray().at(0);
    EXPECT_EQ(valueAt(device.rootNode(), {"Current configuration:"}), "0 (unconfigured)");
    EXPECT_EQ(valueAt(device.rootNode(),
                      {"Number Of Endpoints (includes EP0):", "Total Endpoints for Configuration 1 (unconfigured):"}),
              "2");
    EXPECT_TRUE(lineAt(device.rootNode(), {"Configuration Descriptor"})) << "and not the current one";
}

class Power : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir(folder.path()).mkpath("power")); }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath("power/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray control()
    {
        QFile file(folder.filePath("power/control"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QTemporaryDir folder;
    SysfsDevice power{folder.path()};
};

TEST_F(Power, WhatTheKernelReadOfTheDevice)
{
    EXPECT_EQ(power.product(), "");
    EXPECT_EQ(power.isCaptive(), std::nullopt);
    for (const auto& [removable, captive] : {std::pair<QByteArray, std::optional<bool>>{"fixed\n", true},
                                             {"removable\n", false},
                                             {"unknown\n", std::nullopt}}) {
        QFile file(folder.filePath("removable"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(removable);
        file.close();
        EXPECT_EQ(power.isCaptive(), captive) << removable.constData();
    }
    QFile product(folder.filePath("product"));
    ASSERT_TRUE(product.open(QIODevice::WriteOnly));
    product.write("Skrim Scanner 中\n");
    product.close();
    EXPECT_EQ(power.product(), "Skrim Scanner 中");
}

TEST_F(Power, TheKernelsStatusTellsWhetherTheDeviceSleeps)
{
    EXPECT_EQ(power.isSuspended(), std::nullopt) << "no status file";
    for (const auto& [status, suspended] : {std::pair<QByteArray, std::optional<bool>>{"suspended\n", true},
                                            {"active\n", false},
                                            {"suspending\n", std::nullopt},
                                            {"unsupported\n", std::nullopt}}) {
        put("runtime_status", status);
        EXPECT_EQ(power.isSuspended(), suspended) << status.constData();
    }
}

TEST_F(Power, ResumingKeepsTheDeviceAwakeAndSuspendingHandsItBack)
{
    EXPECT_EQ(power.setSuspended(false), IOReturn::NoDevice) << "a missing control is not made";
    EXPECT_EQ(control(), "(none)");
    put("control", "auto\n");
    EXPECT_EQ(power.setSuspended(false), IOReturn::Success);
    EXPECT_EQ(control(), "on");
    EXPECT_EQ(power.setSuspended(true), IOReturn::Success);
    EXPECT_EQ(control(), "auto");
    EXPECT_EQ(SysfsDevice(folder.filePath("gone")).setSuspended(true), IOReturn::NoDevice);
}

} // namespace
} // namespace skrim::test
