#pragma once

#include "app/Common/Foundation/AudioFrame.h"
#include "app/Common/Foundation/SKLock.h"
#include "app/Managers/Device/ControlChannel.h"
#include "app/Managers/Device/DeviceConnector.h"
#include "app/Managers/Device/HeardClock.h"
#include "protocol/SKDeviceHelperProtocol.h"

#include <QObject>
#include <QSize>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace skrim {

class Channel;

/// The application's end of the link to the privileged helper. The first command connects, and so does the first one
/// after the link has broken.
///
/// Any thread may call. Callbacks and signals come on a thread of the link and must not call back or wait.
class SKDeviceHelperDriver : public QObject, public ControlChannel, public DeviceConnector {
    Q_OBJECT

public:
    /// Gets the helper's code, or `kNoAnswer`.
    using Reply = DeviceConnector::Reply;
    /// The helper could not be reached, or went away before it replied.
    static constexpr int kNoAnswer = -100;
    /// The helper answered that the caller lacks the command's right, or that it could not find out.
    static constexpr int kRefused = -101;

    /// The link of the shared `SKUVCManager`.
    static SKDeviceHelperDriver& sharedSKDeviceHelperDriver();

    SKDeviceHelperDriver();
    ~SKDeviceHelperDriver() override;

    /// A socket is where the helper is looked for. A FIFO or any other file in its place is no helper.
    static bool isServiceInstalled();
    /// The same, unless the last connection to it was refused, as where its socket unit has been stopped and has left
    /// the socket behind, until one gets through.
    bool helperIsInstalled() const override;
    [[nodiscard]] bool checkDeviceHelperVersion() override;
    void stopDeviceHelper();

    /// Ends the link for good, after the signals for all that has arrived. Waiting and later commands fail.
    void shutDown();

    /// Stands still while the helper is silent: fed by every message and every reply that comes from it.
    const HeardClock& heard() const { return heard_; }
    /// Asks the helper something that it answers at once, without the device, for its answer to be heard: a helper that
    /// runs is heard from though its stream sends nothing. `answered` runs on a thread of the link, with the reply or
    /// with the link's failure.
    void askWhetherRunning(std::function<void()> answered);

    void connectDeviceWithVonderId(int vonderId, int productId, Reply callback) override;
    void disconnectDevice(Reply callback);
    void startVideoStream(QSize size, Reply callback);
    void stopVideoStream();
    /// Sound is passed on once the helper has replied success.
    void startAudioCapture(Reply callback);
    void stopAudioCapture();
    /// Whether stills are paired by the sizes that the device announces, or by their order.
    void setStillImageValidate(bool on);
    /// Off, stills arrive as video frames.
    void setStillImageSave(bool on);

    bool setData(const QByteArray& packet, Control control) override;
    void setDataWithoutWait(const QByteArray& packet, Control control) override;
    /// `answered` runs on a thread of the link once the helper has replied, or the link has failed the request.
    void setDataThen(const QByteArray& packet, Control control, std::function<void()> answered) override;
    void takePhotoThen(const QByteArray& packet, Control control, int request, std::function<void()> answered) override;
    void withdrawPhotos(int throughRequest) override;
    std::optional<int> getData(QByteArray& buffer, Control control) override;
    /// Whether `length` bytes could be read with this request; the bytes stay in the helper.
    [[nodiscard]] bool getDataFor(int request, int length, Control control);
    /// Waits, for no longer than `within`, until all that has been sent to the helper so far has been written to the
    /// link, where the helper reads it though this process stops. False without a link, or where it is still writing.
    [[nodiscard]] bool waitUntilWritten(std::chrono::milliseconds within);
    void getTeshData(const QByteArray& packet, Control control) override;
    void getTeshKexData(const QByteArray& packet, Control control) override;
    void autoFocus() override;
    void switchDocumentMode() override;

signals:
    void deviceConnected(bool connected);
    void connectionBroken();
    /// The frame's bytes, and a pair's, are those of the message that brought them, which they keep for as long as they
    /// are held, past the link's end too.
    void videoStreamCallback(const skrim::SharedBytes& jpeg);
    /// The first still of shot `shot` has come; the shot's pair or loss follows. See `kStillBegunCallback`.
    void stillBegun(int shot);
    void stillImageCallback(const skrim::SharedBytes& bigPic, const skrim::SharedBytes& smallPic);
    /// A shot that the device took reached the helper incomplete or damaged, and will not come.
    void stillImageLost(skrim::helper::ShotLoss why);
    void audioStreamOutput(const skrim::AudioFrame& frame);

private:
    /// Null while the helper cannot be reached.
    std::shared_ptr<Channel> connectToDeviceHelper();
    void handleCallbacks(Channel& channel);
    /// False for the connection to a helper that has failed `kTakePhoto`.
    [[nodiscard]] bool knowsTakePhoto(const Channel& channel) const;
    void markWithoutTakePhoto(const std::shared_ptr<Channel>& channel);

    template <class Method, class... Args>
    auto call(Method method, const Args&... arguments);
    template <class Method, class Done, class... Args>
    void callAsync(Method method, Done done, const Args&... arguments);
    /// The same, named `name` in the log should it get no reply.
    template <class Method, class Done, class... Args>
    void callAsyncAs(const std::string& name, Method method, Done done, const Args&... arguments);

    const QByteArray authorization_;
    HeardClock heard_;
    std::atomic<bool> audioCapture_ = false;
    /// Counts the stops, so that the reply to an earlier start does not switch the sound back on.
    std::atomic<int> audioStops_ = 0;

    const std::unique_ptr<SKLocking> mutex_ = SKLockCreate();
    std::shared_ptr<Channel> channel_;
    bool broken_ = false;
    std::atomic<bool> unreachable_ = false;
    bool shutDown_ = false;
    std::weak_ptr<Channel> withoutTakePhoto_;
};

} // namespace skrim
