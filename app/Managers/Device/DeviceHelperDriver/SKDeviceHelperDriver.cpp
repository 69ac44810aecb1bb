#include "app/Managers/Device/DeviceHelperDriver/SKDeviceHelperDriver.h"

#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/DeviceTraits.h"
#include "app/Managers/Device/Packet.h"
#include "platform/Log.h"
#include "platform/Socket.h"
#include "platform/WorkQueue.h"
#include "protocol/SKDeviceHelperProtocol.h"

#include <QUuid>

#include <array>
#include <map>
#include <sys/stat.h>

namespace skrim {
namespace {

using namespace helper;

constexpr int kGetCurrent = 0x81;

QString socketPath()
{
    return qEnvironmentVariable(kSocketVariable, kSocketPath);
}

QByteArray makeAuthorization()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128).leftJustified(kAuthorizationBytes, '0', true);
}

int codeOf(std::optional<int> reply)
{
    return reply.value_or(SKDeviceHelperDriver::kNoAnswer);
}

int codeOf(const std::optional<ConnectionReply>& reply)
{
    return reply ? reply->code : SKDeviceHelperDriver::kNoAnswer;
}

bool succeeded(const std::optional<DataReply>& reply)
{
    return reply && reply->code == kSuccess;
}

/// A reply handler that only logs the code, after the given values.
template <class... Args>
auto logCode(LogFlag flag, const char* pattern, Args... values)
{
    return [=](std::optional<int> reply) { writeLog(flag, formatText(pattern, values..., codeOf(reply))); };
}

auto postPressUnlessMasked(int mask)
{
    return [mask](const std::optional<DataReply>& reply) {
        constexpr int kStateByte = 2;
        const int state = succeeded(reply) && reply->data.size() > kStateByte ? byteAt(reply->data, kStateByte) : 0;
        if (device_traits::isShutterPress(state, mask))
            emit Notifications::shared().takePhoto();
    };
}

void storeVersion(const QString& version)
{
    logInfo("Skrim Device Helper Version:(%@)", version);
    setObject(version, keys::DeviceHelperVersion);
    if (version != kVersion)
        logInfo("Skrim Device Helper Version Different need restart");
}

template <class Result, class... Args>
std::optional<Result> noReplyTo(Method<Result(Args...)>)
{
    return std::nullopt;
}

/// How the log names a command that got no reply; the stream, sound and still settings go unnamed.
std::string proxyErrorName(std::string_view command)
{
    static const std::map<std::string_view, std::string_view> kNames{
        {kConnectDevice.name, "connectDeviceAuthorization"},
        {kDisconnectDevice.name, "disconnectDeviceAuthorization"},
        {kGetTeshData.name, "getData"},
        {kAutoFocus.name, "getData"},
        {kSwitchDocumentMode.name, "getData"},
        {kStartStream.name, ""},
        {kStopStream.name, ""},
        {kStartAudioCapture.name, ""},
        {kStopAudioCapture.name, ""},
        {kSetStillImageCheckSize.name, ""},
        {kSetStillImageSaved.name, ""},
    };
    const auto known = kNames.find(command);
    return std::string(known == kNames.end() ? command : known->second);
}

template <class Reply>
const Reply& logIfMissing(const std::string& name, const Reply& reply)
{
    if (!reply && name.empty())
        logError("Device Helper proxy error:%@", "no reply");
    else if (!reply)
        logError("Device Helper proxy error(%@):%@", name.c_str(), "no reply");
    return reply;
}

} // namespace

SKDeviceHelperDriver::SKDeviceHelperDriver() : authorization_(makeAuthorization())
{
    logInfo("SKDeviceHelperDriver init success.");
}

SKDeviceHelperDriver::~SKDeviceHelperDriver()
{
    shutDown();
}

void SKDeviceHelperDriver::shutDown()
{
    std::unique_lock lock(*mutex_);
    shutDown_ = true;
    const std::shared_ptr<Channel> channel = std::move(channel_);
    lock.unlock();
    if (channel) {
        channel->close();
        channel->waitUntilClosed();
    }
}

std::shared_ptr<Channel> SKDeviceHelperDriver::connectToDeviceHelper()
{
    std::shared_ptr<Channel> old; // Its threads are joined after the lock is released.
    const std::scoped_lock lock(*mutex_);
    // A closed channel stays until it has handed on the stills that it had received.
    if (shutDown_ || (channel_ && !broken_))
        return channel_;
    old = std::move(channel_);
    broken_ = false;
    UniqueFd socket = connectToSocket(socketPath());
    unreachable_ = !socket;
    if (socket) {
        channel_ = std::make_shared<Channel>(std::move(socket));
        handleCallbacks(*channel_);
        channel_->start();
    }
    return channel_;
}

void SKDeviceHelperDriver::handleCallbacks(Channel& channel)
{
    using namespace SKDeviceHelperDriverProtocal;
    channel.handle(kDeviceConnected, [this](bool connected) {
        heard_.heard();
        logDebug("Skrim device connected: %d", connected);
        emit deviceConnected(connected);
    });
    channel.handle(kVideoStreamCallback, [this](const SharedBytes& jpeg) {
        heard_.heard();
        emit videoStreamCallback(jpeg);
    });
    channel.handle(kStillBegunCallback, [this](int shot) {
        heard_.heard();
        logDebug("a still of shot %d has come", shot);
        emit stillBegun(shot);
    });
    channel.handle(kStillImageCallback, [this](const SharedBytes& bigPic, const SharedBytes& smallPic) {
        heard_.heard();
        logDebug("received a still image");
        emit stillImageCallback(bigPic, smallPic);
    });
    channel.handle(kStillImageLostCallback, [this](int why) {
        heard_.heard();
        // By the values of `ShotLoss`; anything else from the peer counts as a lost still.
        constexpr std::array kLosses{"a shot", "a shot of which no still came", "a still that came late"};
        const auto loss = why >= 0 && why < int(kLosses.size()) ? ShotLoss(why) : ShotLoss::StillLost;
        logWarning("the device helper gave up %@", kLosses[int(loss)]);
        emit stillImageLost(loss);
    });
    channel.handle(kAudioFrameCallback, [this](const QByteArray& pcm, int sampleRate, int channels, int bits) {
        heard_.heard();
        if (audioCapture_)
            emit audioStreamOutput({pcm, sampleRate, channels, bits});
    });
    channel.onClosed([this] {
        std::unique_lock lock(*mutex_);
        broken_ = true;
        if (shutDown_)
            return;
        lock.unlock();
        logWarning("device helper connection is interruption");
        emit connectionBroken();
    });
}

template <class Method, class... Args>
auto SKDeviceHelperDriver::call(Method method, const Args&... arguments)
{
    const std::shared_ptr<Channel> channel = connectToDeviceHelper();
    const auto reply = channel ? channel->call(method, authorization_, arguments...) : noReplyTo(method);
    if (reply)
        heard_.heard();
    return logIfMissing(proxyErrorName(method.name), reply);
}

template <class Method, class Done, class... Args>
void SKDeviceHelperDriver::callAsync(Method method, Done done, const Args&... arguments)
{
    callAsyncAs(proxyErrorName(method.name), method, done, arguments...);
}

template <class Method, class Done, class... Args>
void SKDeviceHelperDriver::callAsyncAs(const std::string& name, Method method, Done done, const Args&... arguments)
{
    const std::shared_ptr<Channel> channel = connectToDeviceHelper();
    if (!channel)
        return done(noReplyTo(method));
    const auto finish = [this, name, done](const auto& reply) {
        if (reply)
            heard_.heard();
        done(logIfMissing(name, reply));
    };
    channel->callAsync(method, finish, authorization_, arguments...);
}

void SKDeviceHelperDriver::askWhetherRunning(std::function<void()> answered)
{
    callAsync(kGetVersion,
              [answered = std::move(answered)](const std::optional<std::optional<QString>>&) { answered(); });
}

bool SKDeviceHelperDriver::isServiceInstalled()
{
    struct stat status {};
    return stat(socketPath().toUtf8().constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool SKDeviceHelperDriver::helperIsInstalled() const
{
    return isServiceInstalled() && !unreachable_;
}

bool SKDeviceHelperDriver::checkDeviceHelperVersion()
{
    const bool installed = helperIsInstalled();
    setObject(!installed, keys::DeviceHelperIntallError);
    if (!installed) {
        logError("device helper is not installed: no helper listens on %@", socketPath());
        return false;
    }
    callAsync(kGetVersion, [self = QPointer<QObject>(this)](const std::optional<std::optional<QString>>& reply) {
        if (reply && *reply)
            postToMainThread(self, [version = **reply] { storeVersion(version); });
        else if (reply)
            logError("Device Helper proxy error(getVersion):refused");
    });
    return true;
}

void SKDeviceHelperDriver::stopDeviceHelper()
{
    if (const std::shared_ptr<Channel> channel = connectToDeviceHelper())
        channel->send(kStopHelperLaunchService, authorization_);
    else
        logError("Device Helper proxy error(stopHelperLaunchService):%@", "no connection");
}

void SKDeviceHelperDriver::connectDeviceWithVonderId(int vonderId, int productId, Reply callback)
{
    const auto done = [=, callback = std::move(callback)](const std::optional<ConnectionReply>& reply) {
        if (reply && reply->error) {
            logError("connectDeviceAuthorization:withVonderId:productId:reply:(^error,code) error:%@", *reply->error);
            return callback(kRefused);
        }
        if (reply)
            logInfo("connect device vonderId:0x%0x productId:0x%0x, resuleCode:%d", vonderId, productId, reply->code);
        callback(codeOf(reply));
    };
    callAsync(kConnectDevice, done, vonderId, productId);
}

void SKDeviceHelperDriver::disconnectDevice(Reply callback)
{
    callAsync(kDisconnectDevice, [callback = std::move(callback)](const std::optional<ConnectionReply>& reply) {
        logInfo("disconnect device, resuleCode:%d", codeOf(reply));
        callback(codeOf(reply));
    });
}

void SKDeviceHelperDriver::startVideoStream(QSize size, Reply callback)
{
    callAsync(
        kStartStream, [callback = std::move(callback)](std::optional<int> reply) { callback(codeOf(reply)); },
        size.width(), size.height());
}

void SKDeviceHelperDriver::stopVideoStream()
{
    callAsync(kStopStream, logCode(LogFlag::Info, "Stop device stream:%d"));
}

void SKDeviceHelperDriver::startAudioCapture(Reply callback)
{
    callAsync(kStartAudioCapture,
              [this, callback = std::move(callback), stops = audioStops_.load()](std::optional<int> reply) {
                  logInfo("start device audio:%d", codeOf(reply));
                  audioCapture_ = codeOf(reply) == kSuccess && stops == audioStops_;
                  callback(codeOf(reply));
              });
}

void SKDeviceHelperDriver::stopAudioCapture()
{
    ++audioStops_;
    audioCapture_ = false;
    callAsync(kStopAudioCapture, logCode(LogFlag::Info, "stop device audio:%d"));
}

void SKDeviceHelperDriver::setStillImageValidate(bool on)
{
    callAsync(kSetStillImageCheckSize, logCode(LogFlag::Info, "set still image size check (%d) result:%d", on), on);
}

void SKDeviceHelperDriver::setStillImageSave(bool on)
{
    callAsync(kSetStillImageSaved, logCode(LogFlag::Info, "set still image save (%d) result:%d", on), on);
}

bool SKDeviceHelperDriver::setData(const QByteArray& packet, Control control)
{
    return succeeded(call(kSetData, packet, int(packet.size()), control.selector, control.unit));
}

void SKDeviceHelperDriver::setDataWithoutWait(const QByteArray& packet, Control control)
{
    setDataThen(packet, control, [] {});
}

void SKDeviceHelperDriver::setDataThen(const QByteArray& packet, Control control, std::function<void()> answered)
{
    const auto done = [answered = std::move(answered)](const std::optional<DataReply>& reply) {
        logDebug("command success:%d", succeeded(reply));
        answered();
    };
    callAsyncAs("setDataWithoutWait", kSetData, done, packet, int(packet.size()), control.selector, control.unit);
}

void SKDeviceHelperDriver::takePhotoThen(const QByteArray& packet, Control control, int request,
                                         std::function<void()> answered)
{
    const std::shared_ptr<Channel> channel = connectToDeviceHelper();
    if (!channel || !knowsTakePhoto(*channel))
        return setDataThen(packet, control, std::move(answered));
    const auto done = [this, weakChannel = std::weak_ptr(channel), packet, control, request,
                       answered = std::move(answered)](const std::optional<DataReply>& reply) {
        // A helper of an older version, still running after an upgrade, knows no such command and fails it while the
        // link stays open: it has not asked the device, and is asked as it understands, without withdrawals.
        if (const std::shared_ptr<Channel> refused = weakChannel.lock(); !reply && refused && refused->isOpen()) {
            markWithoutTakePhoto(refused);
            return setDataThen(packet, control, answered);
        }
        if (reply && reply->code == kWithdrawn)
            logInfo("shot request %d was withdrawn before the device had it", request);
        else
            logDebug("take photo success:%d", succeeded(reply));
        answered();
    };
    callAsync(kTakePhoto, done, request, packet, int(packet.size()), control.selector, control.unit);
}

void SKDeviceHelperDriver::withdrawPhotos(int throughRequest)
{
    if (const std::shared_ptr<Channel> channel = connectToDeviceHelper(); channel && knowsTakePhoto(*channel))
        channel->send(kWithdrawPhotos, authorization_, throughRequest);
}

bool SKDeviceHelperDriver::waitUntilWritten(std::chrono::milliseconds within)
{
    std::unique_lock lock(*mutex_);
    const std::shared_ptr<Channel> channel = channel_;
    lock.unlock();
    return channel && channel->waitUntilWritten(within);
}

bool SKDeviceHelperDriver::knowsTakePhoto(const Channel& channel) const
{
    const std::scoped_lock lock(*mutex_);
    return withoutTakePhoto_.lock().get() != &channel;
}

void SKDeviceHelperDriver::markWithoutTakePhoto(const std::shared_ptr<Channel>& channel)
{
    const std::scoped_lock lock(*mutex_);
    if (withoutTakePhoto_.lock() != channel)
        logWarning("the device helper does not know %@: it is of an older version, and shots go to it as set requests",
                   kTakePhoto.name);
    withoutTakePhoto_ = channel;
}

std::optional<int> SKDeviceHelperDriver::getData(QByteArray& buffer, Control control)
{
    const auto reply = call(kGetData, buffer, kGetCurrent, int(buffer.size()), control.selector, control.unit);
    if (!succeeded(reply) || reply->data.size() != buffer.size())
        return std::nullopt;
    buffer = reply->data;
    return reply->transferred;
}

bool SKDeviceHelperDriver::getDataFor(int request, int length, Control control)
{
    return codeOf(call(kGetDataFor, request, length, control.selector, control.unit)) == kSuccess;
}

void SKDeviceHelperDriver::getTeshData(const QByteArray& packet, Control control)
{
    const int mask = device_traits::hardshotFlag(SKApplication::sharedApplication().appDeviceType());
    callAsync(kGetTeshData, postPressUnlessMasked(mask), packet, int(packet.size()), control.selector, control.unit);
}

void SKDeviceHelperDriver::getTeshKexData(const QByteArray& packet, Control control)
{
    callAsync(kGetData, postPressUnlessMasked(0), packet, kGetCurrent, int(packet.size()), control.selector,
              control.unit);
}

void SKDeviceHelperDriver::autoFocus()
{
    callAsync(kAutoFocus, logCode(LogFlag::Debug, "tesh auto focus: %d"));
}

void SKDeviceHelperDriver::switchDocumentMode()
{
    callAsync(kSwitchDocumentMode, logCode(LogFlag::Debug, "Pexa Document Mode: %d"));
}

} // namespace skrim
