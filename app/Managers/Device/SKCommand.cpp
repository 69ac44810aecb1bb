#include "app/Managers/Device/SKCommand.h"

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/Packet.h"
#include "app/Managers/Device/SKBusProber.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QtEndian>

#include <future>

namespace skrim {
namespace {

constexpr int kZndrUnit = 3;
constexpr int kKexUnit = 9;

// Several commands share a selector; the device tells them apart by their length and first bytes.
constexpr Control kPhoto{10};
constexpr Control kPendingSizes{11};
constexpr Control kPairReceipt{13};
constexpr Control kSerialNumber{14};
constexpr Control kExposureGain{14};
constexpr Control kExposure{15};
constexpr Control kTypeQuestion{15};
constexpr Control kPictureProfile{18};
constexpr Control kLamp{19};
constexpr Control kButton{20};
constexpr Control kShortBuzzer{21};
constexpr Control kVideoStream{22};
constexpr Control kStillSize{23};
constexpr Control kUid{23};
constexpr Control kCalibration{24};
constexpr Control kClock{25};
constexpr Control kExposureMode{26};
constexpr Control kReady{27};
constexpr Control kVersion{29};
constexpr Control kHardStop{29};
constexpr Control kBuzzer{29};
constexpr Control kFrequency{30};
constexpr Control kTypeAnswer{31};
constexpr Control kZndrShutter{1, kZndrUnit};
constexpr Control kKexShutter{17, kKexUnit};
constexpr Control kKexFocus{18, kKexUnit};
constexpr Control kIspVersion{29, kKexUnit};

constexpr int kAutomaticExposure = 0x02;
constexpr int kCalibrationBlockBytes = 4096;
constexpr int kSerialNumberLength = 16;
constexpr int kMaxBuzzerSends = 11;

/// The command set whose queue this thread serves.
thread_local const SKCommand* servedHere = nullptr;

std::optional<QString> utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

bool usesShortBuzzerPackets()
{
    return SKApplication::sharedApplication().hasFeature(DeviceFeature::ShortBuzzerPackets);
}

QByteArray shortBuzzerPacket(bool on)
{
    return packet({0x7A, on, 0xB8, 0x0B, 0x32, 0xA7});
}

QByteArray kexShutterPacket()
{
    return packet({0x7A, 0x20, 0x00, 0xA7});
}

QByteArray exposureGainPacket()
{
    return packet({0x7A, 0x20, 0x00, 0x00, 0xA7}, 21);
}

std::optional<int> readCalibrationLength(ControlChannel& channel)
{
    QByteArray reply = packet({}, kCalibrationBlockBytes);
    if (!channel.setData(packet({0x00, 0x10}, kCalibrationBlockBytes), kCalibration) ||
        channel.getData(reply, kCalibration).value_or(0) < int(sizeof(quint16)))
        return std::nullopt;
    const int length = qFromLittleEndian<quint16>(reply.constData());
    logInfo("laser config length:%d", length);
    return length;
}

std::optional<QByteArray> readCalibration(ControlChannel& channel)
{
    const std::optional<int> length = readCalibrationLength(channel);
    if (!length || !channel.setData(packet({0x00, 0x20}, kCalibrationBlockBytes), kCalibration))
        return std::nullopt;

    const int blockCount = (*length + kCalibrationBlockBytes - 1) / kCalibrationBlockBytes;
    logInfo("laser config receive counts:%d", blockCount);
    QByteArray data;
    for (int number = 1; number <= blockCount; ++number) {
        QByteArray block = packet({}, std::min<qsizetype>(*length - data.size(), kCalibrationBlockBytes));
        const bool whole = channel.getData(block, kCalibration).value_or(0) == block.size();
        logDebug("laser received %d/%d", number, blockCount);
        logDebug("received result: %d", whole);
        if (!whole)
            return std::nullopt;
        data += block;
    }
    return data;
}

} // namespace

SKCommand::SKCommand(ControlChannel& channel, std::function<void()> takeNextFrame, AppType appType)
    : channel_(channel), takeNextFrame_(std::move(takeNextFrame)), appType_(appType)
{
    queue_.post([this] { servedHere = this; });
}

SKCommand::~SKCommand()
{
    waitUntilIdle();
}

void SKCommand::post(std::function<void()> work)
{
    if (servedHere == this)
        work();
    else
        queue_.post(std::move(work));
}

void SKCommand::waitUntilIdle()
{
    queue_.waitUntilIdle();
}

void SKCommand::useBusProber(std::shared_ptr<SKBusProber> prober)
{
    post([this, prober = std::move(prober)]() mutable {
        prober_ = std::move(prober);
        proberVersion_.reset();
    });
}

namespace {

/// The way to a device that is not there.
class NoDevice : public ControlChannel {
public:
    bool setData(const QByteArray&, Control) override { return false; }
    void setDataWithoutWait(const QByteArray&, Control) override {}
    std::optional<int> getData(QByteArray&, Control) override { return std::nullopt; }
    void getTeshData(const QByteArray&, Control) override {}
    void getTeshKexData(const QByteArray&, Control) override {}
    void autoFocus() override {}
    void switchDocumentMode() override {}
};

} // namespace

ControlChannel& SKCommand::channel()
{
    static NoDevice noDevice;
    if (SKApplication::useDeviceHelper())
        return channel_;
    return prober_ ? *prober_ : static_cast<ControlChannel&>(noDevice);
}

bool SKCommand::reachesCameraTerminal()
{
    return SKApplication::useDeviceHelper();
}

SKBusProber* SKCommand::direct() const
{
    return SKApplication::useDeviceHelper() ? nullptr : prober_.get();
}

bool SKCommand::controlsAnswered() const
{
    const SKBusProber* prober = direct();
    return prober && !prober->isSilent();
}

template <class Work>
std::invoke_result_t<Work> SKCommand::exchange(Work work)
{
    const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = task->get_future();
    post([task] { (*task)(); });
    return result.get();
}

void SKCommand::postSetting(bool reachesTheCamera, std::function<void()> work)
{
    if (!reachesTheCamera)
        return post(std::move(work));
    ++unmadeSettings_;
    post([this, work = std::move(work)] {
        work();
        --unmadeSettings_;
    });
}

bool SKCommand::reaches(Control control)
{
    return reachesCameraTerminal() || control.unit != Control{}.unit;
}

void SKCommand::send(Control control, const QByteArray& packet)
{
    postSetting(reaches(control), [=, this] { channel().setDataWithoutWait(packet, control); });
}

void SKCommand::sendNewest(Control control, const QByteArray& packet, int commandBytes)
{
    const QByteArray command =
        QByteArray::number(control.unit) + '/' + QByteArray::number(control.selector) + ' ' + packet.left(commandBytes);
    const auto superseded = std::make_shared<std::atomic<bool>>(false);
    {
        const std::lock_guard lock(unsentMutex_);
        if (const auto waiting = std::exchange(unsentWrites_[command], superseded))
            *waiting = true;
    }
    postSetting(reaches(control), [=, this] {
        {
            // Not superseded, the command's entry is this write's own.
            const std::lock_guard lock(unsentMutex_);
            if (*superseded)
                return;
            unsentWrites_.erase(command);
        }
        // Waited for here, off the caller's thread, as the helper makes its requests one after another: sent without
        // a wait, every value would reach it at once, and a newer one could not take the place of one waiting there.
        std::ignore = channel().setData(packet, control);
    });
}

bool SKCommand::set(Control control, const QByteArray& packet)
{
    return exchange([&] { return channel().setData(packet, control); });
}

std::optional<QByteArray> SKCommand::get(Control control, QByteArray buffer)
{
    return exchange([&] { return channel().getData(buffer, control) ? std::optional(buffer) : std::nullopt; });
}

std::optional<QByteArray> SKCommand::ask(Control control, const QByteArray& question, const QByteArray& buffer)
{
    return exchange([&] {
        if (!set(control, question))
            logWarning("the device refused a question on selector %d", control.selector);
        return get(control, buffer);
    });
}

void SKCommand::skrim_takePhoto()
{
    switch (appType_) {
    case AppType::Scanner:
    case AppType::Veyra:
    case AppType::Orvo:
    case AppType::Corvel:
        ++unansweredPhotos_;
        post([this, request = ++lastPhotoRequest_] {
            if (photoSending_)
                photoSending_(request);
            channel().takePhotoThen(packet({0x7A, 0x10, 0xA9, 0x00, 0xA7}), kPhoto, request, [this] {
                --unansweredPhotos_;
                if (photoAnswered_)
                    photoAnswered_();
            });
        });
        logDebug("Notice device to take photo");
        // The system's driver does not mark the device's still in the stream, and the kernel keeps the packet from a
        // unit that the driver holds: the frame after the request is kept, at once. Behind the requests on the queue,
        // as a poll of a button that the camera leaves unanswered for seconds, the page may have been turned by then.
        // A setting asked before the shot is made first, in its turn, as the shot is of the camera so set.
        if (!SKApplication::useDeviceHelper()) {
            if (unmadeSettings_ > 0)
                post(takeNextFrame_);
            else
                takeNextFrame_();
        }
        break;
    case AppType::Tesh:
    case AppType::TeshPlus:
    case AppType::Pexa:
    case AppType::Mirel:
        takeNextFrame_();
        break;
    }
}

void SKCommand::withdrawPhotos(int throughRequest)
{
    channel().withdrawPhotos(throughRequest);
}

void SKCommand::skrim_setHardTakePhotoStatus(bool on)
{
    logInfo(on ? "设置硬拍：开" : "设置硬拍：关");
    send(kButton, packet({0x7A, 0x10, 0x9E, on, 0xA7}, 256));
}

void SKCommand::skrim_getHardshotStatus()
{
    post([this] { channel().getTeshData(packet({0x05, 0x10, 0x00, 0xFF}), kZndrShutter); });
}

void SKCommand::skrim_get_hard_status()
{
    post([this] { channel().getTeshKexData(kexShutterPacket(), kKexShutter); });
}

void SKCommand::skrim_set_hard_status_clean()
{
    post([this] {
        if (SKBusProber* prober = direct())
            std::ignore = prober->skrimKexClearHardShotStatus();
        else
            channel().setDataWithoutWait(kexShutterPacket(), kKexShutter);
    });
}

void SKCommand::skrim_hard_stop_uvc()
{
    logDebug("send hard stop uvc");
    send(kHardStop, packet({0x00, 0xB0}, 30));
}

void SKCommand::skrim_setStillResolutionWidth(int width, int height, bool iterpolation)
{
    logDebug("try to set still resolution: %d * %d", width, height);
    for (const int side : {width, height})
        logDebug("switch byte width: %d %d", (side >> 8) & 0xFF, side & 0xFF);
    send(kStillSize, packet({0x7A, 0x21, iterpolation, width >> 8, width, height >> 8, height, 0xA7}));
}

QSize SKCommand::skrim_getStillResolution()
{
    const auto reply = get(kStillSize, packet({}, 8));
    if (!reply)
        return {0, 0};
    QStringList bytes;
    for (const char byte : *reply)
        bytes << formatText("0x%x", quint8(byte));
    const QSize size(qFromBigEndian<quint16>(reply->constData() + 3), qFromBigEndian<quint16>(reply->constData() + 5));
    logDebug("get still resolution: %@", bytes.join(' '));
    logDebug("still resolution: %d * %d", size.width(), size.height());
    return size;
}

void SKCommand::skrim_Exposure(bool automatic, int exposure, int gain)
{
    send(kExposure, packet({0x7A, 0x10, exposure, automatic ? kAutomaticExposure : 0x00, gain}));
}

void SKCommand::skrim_setManualExposureValue(int value)
{
    logDebug("hight byte:%02x,low byte:%02x", (value >> 8) & 0xFF, value & 0xFF);
    // The slider sends one at each step of a drag.
    sendNewest(kExposure, packet({0x7A, 0x30, 0xB9, value, value >> 8, 0xA7}), 3);
    logDebug("设置曝光值为 %d", value);
}

bool SKCommand::skrim_setExposureSwitch(bool automatic)
{
    return exchange([&] {
        if (skrim_getExposureStatus(kExposureModeQuery) == automatic)
            return true;
        const bool taken = set(kExposure, packet({0x7A, 0x10, 0x99, automatic ? kAutomaticExposure : 0x00, 0xA7}));
        if (taken)
            logError("设置曝光方式成功");
        return taken;
    });
}

bool SKCommand::skrim_getExposureStatus(int query)
{
    if (query == kExposureModeQuery) {
        const auto reply = get(kExposureMode, packet({}, 255));
        return reply && byteAt(*reply, 0) == kAutomaticExposure;
    }
    return exchange([&] {
        if (set(kExposure, packet({0x7A, 0x20, 0xA9, 0x00, 0xA7}, 256)))
            std::ignore = get(kExposure, packet({}, 256));
        return false;
    });
}

bool SKCommand::skrim_setExposureGainStatus()
{
    return set(kExposureGain, exposureGainPacket());
}

std::optional<SKCommand::Exposure> SKCommand::skrim_getImageExposure()
{
    const auto reply = get(kExposureGain, exposureGainPacket());
    return reply ? std::optional(Exposure{byteAt(*reply, 5), byteAt(*reply, 6)}) : std::nullopt;
}

bool SKCommand::skrim_setDeviceFrequency(bool fiftyHertz)
{
    if (!SKApplication::useDeviceHelper())
        return exchange([&] { return direct() && direct()->setDeviceFrequency(fiftyHertz); });
    return set(kFrequency, fiftyHertz ? packet({0x7A, 0x10, 0xAB, 0xA7}) : packet({0x7A, 0x20, 0xB8, 0xA7}));
}

void SKCommand::skrim_switch_iq(bool pictureProfile)
{
    logDebug("send switch IQ comand");
    send(kPictureProfile, packet({0x7A, 0x90, pictureProfile, 0x00, 0xA7}));
}

void SKCommand::switchDocumentMode()
{
    postSetting(true, [this] { channel().switchDocumentMode(); });
}

void SKCommand::skrim_autoFocus()
{
    postSetting(true, [this] { channel().autoFocus(); });
}

bool SKCommand::skrim_set_focus_mode()
{
    if (!SKApplication::useDeviceHelper())
        return exchange([this] {
            failedFocusReads_ = 0;
            return direct() && direct()->skrimDeviceDoFocus(2);
        });
    return set(kKexFocus, packet({0x7A, 0x21, 0x02, 0x00, 0x00, 0xA7}));
}

bool SKCommand::skrim_get_focus_status()
{
    constexpr int kFocusing = 0;
    constexpr int kAtRest = 1; // Both before the run has begun and after it.

    std::optional<int> state;
    if (!SKApplication::useDeviceHelper()) {
        state = exchange([this] { return readFocusStateDirectly(); });
    } else if (const auto reply = get(kKexFocus, packet({0x7A, 0x21, 0x00, 0x00, 0x00, 0xA7}))) {
        state = byteAt(*reply, 4);
    }
    if (!state)
        return false;
    if (*state == kFocusing)
        startFocus_ = true;
    return *state == kFocusing || (*state == kAtRest && !startFocus_);
}

std::optional<int> SKCommand::readFocusStateDirectly()
{
    if (!direct())
        return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point askedAt = Clock::now();
    const std::optional<int> state = direct()->focusState();
    if (state) {
        failedFocusReads_ = 0;
        return state;
    }
    // A read that fails counts as focusing here, as a module may be too busy focusing to answer. One that the driver
    // or the module refuses on and on would hold the capture controls off for good, while the picture goes on; so
    // would one whose every read the driver waits seconds for, before it gives up.
    if (++failedFocusReads_ == 1)
        firstFailedFocusRead_ = askedAt;
    const auto untoldFor = Clock::now() - firstFailedFocusRead_;
    if (failedFocusReads_ < kFailedFocusReadsOfARun && untoldFor < kFocusUntoldLongest)
        return 0;
    logWarning("the camera module has not told its focus state %d times in a row, for %d s: the focus run is taken as "
               "over",
               failedFocusReads_, std::chrono::duration_cast<std::chrono::seconds>(untoldFor).count());
    failedFocusReads_ = 0;
    return std::nullopt;
}

void SKCommand::skrim_setDeviceTimer()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    send(kClock, packet({0x7A, 0x30, 0xC3, date.year() >> 8, date.year(), date.month(), date.day(), time.hour(),
                         time.minute(), time.second(), 0xA7},
                        256));
    logDebug("时间设置成功");
}

bool SKCommand::skrim_getBuzzerStatus()
{
    if (!SKApplication::useDeviceHelper())
        return false;
    if (usesShortBuzzerPackets()) {
        const auto reply = get(kShortBuzzer, shortBuzzerPacket(false));
        return reply && byteAt(*reply, 1) == 0x01;
    }
    const QByteArray question = packet({0x7A, 0x80, 0xBD, 0xB2, 0xA7}, 30);
    const auto reply = ask(kBuzzer, question, question);
    return reply && byteAt(*reply, 2) == 0x01;
}

bool SKCommand::skrim_setBuzzerStatus(bool on)
{
    if (usesShortBuzzerPackets()) {
        send(kShortBuzzer, shortBuzzerPacket(on));
        return true;
    }
    return exchange([&] {
        for (int sent = 0; sent < kMaxBuzzerSends; ++sent) {
            if (set(kBuzzer, packet({0x7A, on ? 0x40 : 0x50, 0x00, 0x32, 0xFA}, 30)))
                return true;
        }
        return false;
    });
}

void SKCommand::skrim_setRecoderLampStatus(bool on)
{
    send(kLamp, packet({0x7A, on ? 0x40 : 0x50, 0xBD, 0xB2, 0xA7}));
}

QString SKCommand::skrim_getDeviceFWVersion()
{
    const QByteArray reply = ask(kVersion, packet({0x7A, 0x10}, 64), packet({}, 64)).value_or(QByteArray());
    const QList<QByteArray> parts = reply.split('"');
    if (parts.size() < 3 || parts.front().isEmpty())
        return kNoVersion;
    return utf8Text(parts[1]).value_or(kNoVersion);
}

QString SKCommand::skrim_get_FW()
{
    if (!SKApplication::useDeviceHelper()) {
        // Read once for each connect of the device.
        return exchange([this] {
            if (!proberVersion_ && direct()) {
                proberVersion_ = direct()->getSkrimDeviceVersion(kKexUnit).value_or("Unknow");
                logInfo("ISP version:%@", *proberVersion_);
            }
            return proberVersion_.value_or(QString());
        });
    }
    const auto reply = get(kIspVersion, packet({0x7A, 0x10}, 64));
    QString version = reply ? utf8Text(reply->sliced(2).split('\0').front()).value_or("Unknow") : QString();
    logInfo("ISP version:%@", version);
    return version;
}

QString SKCommand::skrim_getDeviceType()
{
    constexpr int kTypeLength = 5;
    return exchange([&] {
        logDebug("发送获取设备类型指令");
        if (!set(kTypeQuestion, packet({0x7A, 0xFF, 0x00, 0x10, 0xA7})))
            return QString();
        const auto reply = get(kTypeAnswer, packet({}, 256));
        QString type = reply ? utf8Text(reply->first(kTypeLength).split('\0').front()).value_or("") : "";
        logDebug("Device Type: %@", type);
        return type;
    });
}

QString SKCommand::skrim_getDeviceId()
{
    const QByteArray blank(kSerialNumberLength, '\x0F');
    const QByteArray question = packet({0x7A, 0xFF, 0x00, 0x10, 0xA7}) + blank;
    const auto reply = ask(kSerialNumber, question, packet({0x7A, 0x30, 0x00, 0x10, 0xA7}, question.size()));
    const QByteArray bytes = reply ? reply->last(kSerialNumberLength) : QByteArray();
    const QString serialNumber = utf8Text(bytes.split('\0').front()).value_or("");
    logInfo("设备流水号:%@", serialNumber);
    return serialNumber.size() == kSerialNumberLength && bytes != blank ? serialNumber : QString();
}

QString SKCommand::deviceUid(int store)
{
    const auto reply = ask(kUid, packet({0x7A, 0x20, 0xAE, store, 0xA7}, 256), packet({}, 256));
    QString uid = reply ? utf8Text(reply->sliced(3).split('\0').front()).value_or("") : "";
    logDebug("UID = %@", uid);
    return uid;
}

QString SKCommand::skrim_getDeviceUIDFromSPI()
{
    return deviceUid(0x00);
}

QString SKCommand::skrim_getDeviceUIDFromTF()
{
    return deviceUid(0x01);
}

std::optional<QByteArray> SKCommand::skrim_getLaserData()
{
    return exchange([this] { return readCalibration(channel()); });
}

bool SKCommand::skrim_sendUpgradePackage2Device(const QString& path, const FirmwareProgress& transferProgress)
{
    return exchange([&] { return transferFirmware(channel(), path, transferProgress); });
}

bool SKCommand::skrim_openVideoStream()
{
    return set(kVideoStream, packet({0x7A, 0x20, 0xB2, 0x00, 0xA7}));
}

bool SKCommand::skrim_deviceReady()
{
    const auto reply = get(kReady, packet({}, 1));
    return reply && byteAt(*reply, 0) != 0;
}

int SKCommand::skrim_getDeviceImagesCounts()
{
    const auto reply = get(kPhoto, packet({}, 4));
    return reply ? qFromLittleEndian<qint32>(reply->constData()) : 0;
}

std::optional<SKCommand::PendingSizes> SKCommand::skrim_getPendingSendFileSize()
{
    const auto reply = get(kPendingSizes, packet({0x7A, 0x10, 0xA9, 0x00, 0xA7}, 256));
    if (!reply)
        return std::nullopt;
    return PendingSizes{qFromLittleEndian<qint32>(reply->constData()),
                        qFromLittleEndian<qint32>(reply->constData() + 4)};
}

bool SKCommand::skrim_sendFileValidateOrderSuccess(bool received)
{
    logDebug(received ? "发送文件接收成功的指令" : "发送文件接收失败的指令");
    return set(kPairReceipt, packet({0x7A, received ? 0x20 : 0x30, 0xA9, 0x00, 0xA7}));
}

} // namespace skrim
