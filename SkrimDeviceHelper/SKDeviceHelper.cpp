#include "SkrimDeviceHelper/SKDeviceHelper.h"

#include "SkrimDeviceHelper/Reception.h"

#include "platform/Log.h"
#include "platform/Socket.h"
#include "protocol/HelperRights.h"

#include <csignal>

namespace skrim::helper {
namespace {

/// The reply to a request whose bytes come back: unchanged unless the device wrote over them.
DataReply refusedRequest(int code, const QByteArray& data)
{
    return {code, data, 0};
}

/// The refusals that keep the device closed, or its stills as they were, say so in the log.
bool deniesDeviceAction(std::string_view command)
{
    return command == kConnectDevice.name || command == kStartStream.name || command == kSetStillImageCheckSize.name ||
           command == kSetStillImageSaved.name;
}

bool lengthFits(int length, qsizetype bufferBytes)
{
    return length >= 0 && length <= std::min<qsizetype>(kMaxRequestBytes, bufferBytes);
}

/// Request codes, selectors and units are a byte each on the bus: one cut down to fit would reach another control.
bool fitsBytes(std::initializer_list<int> values)
{
    return std::ranges::all_of(values, [](int value) { return value >= 0 && value <= UINT8_MAX; });
}

/// Runs a request on the first `length` bytes of `data`. `request` gives the bytes moved, or a negative error.
template <class Request>
DataReply exchange(DeviceSession& session, QByteArray data, int length, std::initializer_list<int> address,
                   Request request)
{
    if (!fitsBytes(address) || !lengthFits(length, data.size()))
        return refusedRequest(UVC_ERROR_INVALID_PARAM, data);
    data.truncate(length);
    const std::span buffer(reinterpret_cast<uint8_t*>(data.data()), size_t(length));
    const int result = session.withRequests([&](const ControlRequests& requests) { return request(requests, buffer); });
    return {std::min(result, kSuccess), data, std::max(result, 0)};
}

/// For requests that must move their whole length.
DataReply wholeOrFailed(DataReply reply, int length)
{
    reply.code = reply.code == kSuccess && reply.transferred == length ? kSuccess : kRequestFailed;
    return reply;
}

} // namespace

SKDeviceHelper::SKDeviceHelper(std::unique_ptr<Authority> authority)
    : authority_(std::move(authority)), session_(clients_),
      hotPlug_([this](const UsbNotice& notice) { session_.usbDeviceAttached(notice); },
               [this](const UsbNotice& notice) { session_.usbDeviceRemoved(notice); })
{
    logInfo("SkrimDeviceHelper init success");
}

SKDeviceHelper::~SKDeviceHelper()
{
    clients_.clear();
}

void SKDeviceHelper::run(int listener, int stop)
{
    Reception reception(
        *authority_, [this] { return clients_.users(); },
        [this](UniqueFd socket, const Caller& caller) { serve(std::move(socket), caller); },
        [this] {
            clients_.closeIdleStrangers(Reception::kTimeToBeGranted);
            refusals_.settle();
        });
    reception.run(listener, stop);
}

void SKDeviceHelper::serve(UniqueFd socket, const Caller& caller)
{
    Client& client = clients_.add(std::move(socket), caller);
    exportServiceCommands(client);
    exportSessionCommands(client);
    exportRequestCommands(client);
    client.channel.onClosed([this, &client] { closingQueue_.post([this, &client] { connectionClosed(client); }); });
    try {
        client.channel.start();
    } catch (const std::system_error& error) {
        // Out of threads, as under a task limit: this one connection goes, and the helper stays.
        logError("cannot serve process %d of user %d: %@", caller.pid, caller.uid, error.what());
        std::ignore = clients_.take(client);
    }
}

void SKDeviceHelper::connectionClosed(const Client& client)
{
    session_.photoRequests().forget(&client);
    if (clients_.take(client))
        session_.releaseIfUnattended();
}

template <class Result, class... Args, class Body, class Announce>
void SKDeviceHelper::exportCommand(Client& client, Method<Result(Authorization, Args...)> method,
                                   std::type_identity_t<Result> refusal, Body body, Announce announce)
{
    client.channel.handle(method, [=, this, &client](const Authorization& authorization, const Args&... arguments) {
        const std::optional<AuthorizationError> error = checkAuthorization(client, authorization, method.name);
        if (!error) {
            announce(arguments...);
            return Result(body(arguments...));
        }

        if (refusals_.admit()) {
            announce(arguments...);
            logAuthorizationError(client, method.name, *error);
            if (deniesDeviceAction(method.name))
                logError("can't access skrim device");
        }
        if constexpr (std::is_same_v<Result, ConnectionReply>)
            return ConnectionReply{error, refusal.code};
        else if constexpr (std::is_same_v<Result, DataReply>)
            return refusedRequest(refusal.code, std::get<QByteArray>(std::tuple(arguments...)));
        else
            return refusal;
    });
}

void SKDeviceHelper::exportServiceCommands(Client& client)
{
    exportCommand(client, kGetVersion, std::nullopt, [] { return QString(kVersion); });
    client.channel.handle(kStopHelperLaunchService, [this, &client](const Authorization& authorization) {
        if (const std::optional<AuthorizationError> error =
                checkAuthorization(client, authorization, kStopHelperLaunchService.name)) {
            if (refusals_.admit())
                logAuthorizationError(client, kStopHelperLaunchService.name, *error);
            return;
        }
        logInfo("stop helper launch service");
        kill(getpid(), SIGTERM);
    });
}

void SKDeviceHelper::exportSessionCommands(Client& client)
{
    const auto announceConnect = [](int vonderId, int productId) {
        logInfo("connect device with vonder id: 0x%0x, productId:0x%0x", vonderId, productId);
    };
    exportCommand(
        client, kConnectDevice, {.code = kNoAccess},
        [this](int vonderId, int productId) {
            const int code = session_.connectDevice({vonderId, productId});
            logDebug("connect status: %d", code);
            return ConnectionReply{.code = code};
        },
        announceConnect);
    exportCommand(client, kDisconnectDevice, {.code = kNoAccess}, [this] {
        session_.disconnect();
        return ConnectionReply{.code = kSuccess};
    });
    exportCommand(client, kStartStream, kNoAccess, [this](int width, int height) {
        return session_.startStream({width, height});
    });
    exportCommand(client, kStopStream, kNoAccess, [this] { return session_.stopStream(); });
    exportCommand(client, kStartAudioCapture, kAudioRefused, [this] { return session_.startAudioCapture(); });
    exportCommand(client, kStopAudioCapture, kAudioRefused, [this] { return session_.stopAudioCapture(); });
    exportCommand(client, kSetStillImageCheckSize, kNoAccess, [this](bool checkSize) {
        session_.setStillImageSizeCheck(checkSize);
        return kSuccess;
    });
    exportCommand(client, kSetStillImageSaved, kNoAccess, [this](bool saved) {
        session_.setSaveStillImage(saved);
        return kSuccess;
    });
}

void SKDeviceHelper::exportRequestCommands(Client& client)
{
    const auto set = [this](const QByteArray& data, int length, int selector, int entity) {
        const auto request = [=](const ControlRequests& requests, std::span<uint8_t> buffer) {
            return requests.deviceSetData(buffer, selector, entity);
        };
        return wholeOrFailed(exchange(session_, data, length, {selector, entity}, request), length);
    };
    const auto get = [this](const QByteArray& data, int request, int length, int selector, int entity) {
        return exchange(session_, data, length, {request, selector, entity},
                        [=](const ControlRequests& requests, std::span<uint8_t> buffer) {
                            return requests.deviceGetData(buffer, request, selector, entity);
                        });
    };
    const auto getWithoutBytes = [get](int request, int length, int selector, int entity) {
        const QByteArray buffer(std::clamp(length, 0, kMaxRequestBytes), '\0');
        return wholeOrFailed(get(buffer, request, length, selector, entity), length).code;
    };
    const auto getTesh = [this](const QByteArray& packet, int length, int selector, int entity) {
        const auto request = [=](const ControlRequests& requests, std::span<uint8_t> buffer) {
            return requests.skrim_getTeshData(buffer, selector, entity);
        };
        DataReply reply = exchange(session_, packet, length, {selector, entity}, request);
        if (reply.code == kSuccess && reply.transferred != length)
            reply.code = reply.transferred > 0 ? reply.transferred : kRequestFailed;
        return reply;
    };

    const auto takePhoto = [this, &client, set](int request, const QByteArray& data, int length, int selector,
                                                int entity) {
        // Behind a helper that stood still the caller may have withdrawn it meanwhile: what it wrote is read first.
        client.channel.readWhatWaits(PhotoRequests::kReadWithin);
        PhotoRequests& requests = session_.photoRequests();
        if (requests.isWithdrawn(&client, request)) {
            logInfo("shot request %d was withdrawn before it was carried out", request);
            return refusedRequest(kWithdrawn, data);
        }
        requests.carryingOut(&client, request, client.channel.readerOfWhatWaits());
        DataReply reply = set(data, length, selector, entity);
        if (reply.code != kSuccess)
            requests.notCarriedOut(&client, request);
        return reply;
    };

    exportCommand(client, kSetData, {.code = kRequestFailed}, set);
    exportCommand(client, kTakePhoto, {.code = kRequestFailed}, takePhoto);
    client.channel.handle(kWithdrawPhotos, [this, &client](const Authorization& authorization, int throughRequest) {
        if (const std::optional<AuthorizationError> error =
                checkAuthorization(client, authorization, kWithdrawPhotos.name)) {
            if (refusals_.admit())
                logAuthorizationError(client, kWithdrawPhotos.name, *error);
            return;
        }
        logInfo("the shots asked up to request %d are withdrawn", throughRequest);
        session_.photoRequests().withdraw(&client, throughRequest);
    });
    exportCommand(client, kGetData, {.code = kNoAccess}, get);
    exportCommand(client, kGetDataFor, kRequestFailed, getWithoutBytes);
    exportCommand(client, kGetTeshData, {.code = kNoAccess}, getTesh);
    exportCommand(client, kAutoFocus, kNoAccess, [this] { return session_.withRequests(&ControlRequests::autoFocus); });
    exportCommand(client, kSwitchDocumentMode, kNoAccess,
                  [this] { return session_.withRequests(&ControlRequests::switchDocumentMode); });
}

std::optional<AuthorizationError>
SKDeviceHelper::checkAuthorization(const Client& client, const Authorization& authorization, std::string_view command)
{
    const std::string right = authorizationRightForCommand(command).value();
    clients_.checking(client, true);
    const std::optional<AuthorizationError> error = authorization.size() == kAuthorizationBytes
                                                        ? authority_->check(client.caller, right)
                                                        : AuthorizationError::Malformed;
    clients_.checking(client, false);
    if (!error)
        clients_.markAuthorized(client);
    return error;
}

void SKDeviceHelper::logAuthorizationError(const Client& client, std::string_view command, AuthorizationError error)
{
    const std::string right = authorizationRightForCommand(command).value();
    logError("Authorization error: %@", formatText("%d for %@, user %d", error, right, client.caller.uid));
}

} // namespace skrim::helper
