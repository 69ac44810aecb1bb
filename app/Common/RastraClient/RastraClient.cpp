#include "app/Common/RastraClient/RastraClient.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "platform/Installation.h"
#include "platform/Log.h"
#include "platform/UniqueFd.h"

#include <cerrno>
#include <future>
#include <malloc.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace skrim {
namespace {

/// Sending a live frame takes a few buffers of its size. Left to itself, malloc hands them back to the system after
/// every frame, and faulting them in again takes far longer than the detection. These are the highest limits to which
/// malloc would move by itself.
void keepFrameBuffers()
{
    constexpr int kLargestKeptBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestKeptBytes);
}

/// The live service is asked at the frame rate whatever befalls it, so one that answers a frame and crashes on the
/// next is started again as often as one that answers none. The page service is asked for pages and edits, one at a
/// time from each queue, each of which is told when the service died on it: held back, it failed every page that a
/// queue had waiting untried, within the pause.
constexpr std::chrono::seconds kLiveShortLife{2};

/// The service answers every call with the method's own result, whatever fails in it. A call without such an answer on
/// a channel that is still open was given a failure or a reply of another shape, by a service that cannot be trusted
/// with the next call either: it is ended as if it had died, so that the caller's word that the service stopped is
/// true and the next call starts a new one. A request that the channel refused to send, as larger than its largest
/// message (a frame of too many pixels), says nothing of the service, which is kept.
template <class Result>
void endUnlessClosed(Channel& service, const char* method, const Channel::Answer<Result>& answer)
{
    if (!service.isOpen()) {
        logError("the image service did not answer %@", method);
    } else if (answer.wasTooLarge) {
        logError("the request of %@ is too large to send to the image service", method);
    } else {
        logError("the image service answered %@ with what is no answer to it; ending it", method);
        service.close();
    }
}

/// How long a call waits on a service that does not answer before it ends it.
struct CallLimits {
    /// A service that stands stopped this long during a call, as by SIGSTOP, answers nothing until it is continued.
    std::chrono::milliseconds stopped;
    /// The processor time that a service may take for a call, all its threads together, where the work of any call
    /// is bounded, as a live frame's is; none for the page service, whose pages may take long.
    std::optional<std::chrono::milliseconds> work;
    /// How long all the service's threads may sleep through a call without any work, as they do where they wait for
    /// each other, or for a file system that does not answer.
    std::optional<std::chrono::milliseconds> asleep;
    /// Whether threads that wait in the system, as on the disk, count as asleep, where a call's work is its files'.
    bool countsWaitsInTheSystem = false;
    /// The call's files, whose disks' progress counts as its work where its threads wait in the system.
    QStringList files;
};

/// Waits for the reply of a call. A service that stands stopped, as by SIGSTOP, answers nothing until it is continued,
/// and the page or edit that waits on it would wait for good, the editor covered by its busy overlay meanwhile: one
/// that has stood stopped for `stopped` during a call is ended, and the call fails as one whose service died. A
/// service that works, however long, is left to answer, unless its `work` is limited: a live service that has taken
/// that much processor time for a frame, which takes it a fraction of a second, is stuck, as in a loop, and is ended
/// too. Processor time, not the clock: a loaded machine lengthens a call, not the work that it takes. Nor does it put
/// the service to sleep: one whose threads have all slept for `asleep` without a tick of work, as on a lock that one
/// of them holds, waits for good, and is ended as well.
template <class Result, class... Args>
Channel::Answer<Result> callWatched(ClientManager& manager, Channel& service, CallLimits limits,
                                    Method<Result(Args...)> method, const std::type_identity_t<Args>&... arguments)
{
    constexpr std::chrono::milliseconds kLookEvery{250};
    // The answer also wakes a poll of its own, whose wait is a span: a wait for the future until a time of the
    // monotonic clock, as faketime fakes it, ran to a time decades on, and no look was taken.
    struct Reply {
        std::promise<Channel::Answer<Result>> answer;
        UniqueFd came{eventfd(0, EFD_CLOEXEC)};
    };
    const auto reply = std::make_shared<Reply>();
    std::future<Channel::Answer<Result>> answered = reply->answer.get_future();
    const std::optional<std::chrono::nanoseconds> workBefore =
        limits.work ? manager.processorTime(service) : std::nullopt;
    service.askAsync(
        method,
        [reply](Channel::Answer<Result> value) {
            reply->answer.set_value(std::move(value));
            constexpr std::uint64_t kOne = 1;
            std::ignore = write(reply->came.get(), &kOne, sizeof kOne);
        },
        arguments...);
    const auto isAnswered = [&] {
        pollfd came{.fd = reply->came.get(), .events = POLLIN};
        std::ignore = poll(&came, 1, int(std::min(kLookEvery, limits.stopped).count()));
        return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // The answer may have come while the service was looked at, or while this process stood still itself.
    const auto endUnlessAnswered = [&](const char* why, double seconds) {
        service.readWhatWaits(kLookEvery);
        if (answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return;
        logError(why, seconds, method.name);
        manager.end(service);
    };
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    while (!isAnswered()) {
        if (workBefore) {
            const std::optional<std::chrono::nanoseconds> work = manager.processorTime(service);
            if (work && *work - *workBefore >= *limits.work)
                endUnlessAnswered("the image service has taken %.1f s of processor time for %@ without an answer; "
                                  "ending it",
                                  seconds(*work - *workBefore));
        }
        const ClientManager::Standstill standstill = manager.look(service, limits.files);
        if (standstill.stopped >= limits.stopped)
            endUnlessAnswered("the image service has stood stopped for %.1f s during %@; ending it",
                              seconds(standstill.stopped));
        else if (const auto slept = limits.countsWaitsInTheSystem ? standstill.waiting : standstill.asleep;
                 limits.asleep &&
                 (limits.countsWaitsInTheSystem ? standstill.hasWaitedPast(*limits.asleep) : slept >= *limits.asleep))
            endUnlessAnswered("the image service has slept for %.1f s during %@, all its threads without any work, as "
                              "in a deadlock or on a file system that does not answer; ending it",
                              seconds(slept));
    }
    return answered.get();
}

template <class Result, class... Args>
std::optional<Result> ask(ClientManager& manager, CallLimits limits, Method<Result(Args...)> method,
                          const std::type_identity_t<Args>&... arguments)
{
    const auto service = manager.service();
    // Closed already when the service that ended is not to be started again yet: nothing to tell for each call.
    if (!service->isOpen())
        return std::nullopt;
    Channel::Answer<Result> answer = callWatched(manager, *service, limits, method, arguments...);
    if (answer.result)
        manager.answered(*service);
    else
        endUnlessClosed(*service, method.name, answer);
    return std::move(answer.result);
}

CallLimits liveLimitsOf(const RastraClient& client)
{
    return {client.stoppedLimit.load(), client.liveWorkLimit.load(), client.liveAsleepLimit.load()};
}

CallLimits pageLimitsOf(const RastraClient& client, QStringList files)
{
    return {client.stoppedLimit.load(), std::nullopt, client.pageAsleepLimit.load(), true, std::move(files)};
}

/// The service answers a page job with its record, of which it changes only the lines and points.
bool isAnswerTo(const PageParamModel& reply, const PageParamModel& job)
{
    const auto ownFields = [](const PageParamModel& record) {
        return std::tuple(toWire(static_cast<const PageJob&>(record)), record.appType, record.name, record.processMode,
                          record.colorModel, record.isMultpleRect, record.isCornerWhite, record.curveChanged);
    };
    return ownFields(reply) == ownFields(job);
}

} // namespace

RastraClient& RastraClient::serviceClient()
{
    // Never destroyed: workers may still be in a call while the program ends. The services end with their sockets.
    static RastraClient& client =
        *new RastraClient(programPath(rastra::kProgramName), resourcePath("models/"), logFilePath());
    return client;
}

RastraClient::RastraClient(const QString& program, QString modelPath, QString logPath)
    : modelPath_(std::move(modelPath)), logPath_(std::move(logPath)),
      manager_(
          program,
          [this](Channel& service) {
              setUp(service, "_server1_");
              restoreCalibration(service);
          },
          [this](Channel& service) {
              service.handle(rastra::kShortOfMemory,
                             [this](const QStringList& outputs) { noteWords(outputs, ENOMEM); });
              service.handle(rastra::kFileNotWritten,
                             [this](const QString& file, int errorNumber) { noteWords({file}, errorNumber); });
          },
          {.holdsBack = false}),
      manager2_(program, [this](Channel& service) { setUp(service, "_server2_"); }, {}, {.shortLife = kLiveShortLife})
{
    keepFrameBuffers();
}

void RastraClient::setUp(Channel& service, const char* logSuffix) const
{
    service.send(rastra::kInitModelPath, modelPath_, logPath_.isEmpty() ? QString() : logPath_ + logSuffix);
}

void RastraClient::noteWords(const QStringList& files, int errorNumber)
{
    // Asked for at once by the caller whose reply follows; a few more than the callers that can wait at once.
    constexpr qsizetype kKeptWords = 64;
    const std::scoped_lock lock(wordsMutex_);
    for (const QString& file : files)
        words_.append({file, errorNumber});
    if (words_.size() > kKeptWords)
        words_.remove(0, words_.size() - kKeptWords);
}

void RastraClient::forgetWords(const QStringList& files)
{
    const std::scoped_lock lock(wordsMutex_);
    words_.removeIf([&](const FileWord& word) { return files.contains(word.file); });
}

int RastraClient::takeWord(const QString& file, const std::function<bool(int errorNumber)>& isTaken)
{
    const std::scoped_lock lock(wordsMutex_);
    int taken = 0;
    words_.removeIf([&](const FileWord& word) {
        const bool isTakenNow = !file.isEmpty() && word.file == file && isTaken(word.errorNumber);
        if (isTakenNow)
            taken = word.errorNumber;
        return isTakenNow;
    });
    return taken;
}

template <class Result, class... Args>
std::optional<Result> RastraClient::askPages(Word word, Method<Result(Args...)> method,
                                             const std::type_identity_t<Args>&... arguments)
{
    const QStringList files = rastra::filesNamedByRequest(arguments...);
    forgetWords(files); // Whatever an earlier request left is not this one's.
    std::optional<Result> reply = ask(manager_, pageLimitsOf(*this, files), method, arguments...);
    if (word == Word::Dropped)
        forgetWords(files);
    return reply;
}

bool RastraClient::tookWantOfMemory(const QString& output)
{
    return takeWord(output, [](int errorNumber) { return errorNumber == ENOMEM; }) != 0;
}

bool RastraClient::tookWantOfMemory(const QString& input, const QString& output)
{
    const bool named = tookWantOfMemory(input);
    return tookWantOfMemory(output) || named;
}

int RastraClient::tookWriteFailure(const QString& file)
{
    return takeWord(file, [](int errorNumber) { return errorNumber != ENOMEM; });
}

void RastraClient::restoreCalibration(Channel& service)
{
    const std::scoped_lock lock(calibrationMutex_);
    const auto& [path, width, height] = lastCalibration_;
    if (!path.isEmpty())
        service.send(rastra::kLoadLaserConfigForSize, path, width, height, true);
}

void RastraClient::loadLaserConfig(const QString& path, int width, int height)
{
    const auto service = manager_.service();
    const std::scoped_lock lock(calibrationMutex_);
    service->send(rastra::kLoadLaserConfigForSize, path, width, height, width != lastCalibration_.width);
    lastCalibration_ = {path, width, height};
}

std::optional<PageParamModel> RastraClient::pageProcessDispatch(const PageParamModel& model)
{
    const QStringList outputs = rastra::filesNamedBy(model);
    forgetWords(outputs);
    const auto service = manager_.service();
    Channel::Answer<PageParamModel> answer = callWatched(
        manager_, *service,
        pageLimitsOf(*this, QStringList{model.originalImage, model.laserImage, model.mergedImage} + outputs),
        rastra::kPageProcessDispatch, model);
    std::optional<PageParamModel>& reply = answer.result;
    if (!reply) {
        endUnlessClosed(*service, rastra::kPageProcessDispatch.name, answer);
    } else if (!isAnswerTo(*reply, model)) {
        // Its other answers may be as wrong; the next call starts a new one.
        logError("the image service answered the job of %@ with that of %@; ending it", model.originalImage,
                 reply->originalImage);
        service->close();
        reply.reset();
    } else {
        manager_.answered(*service);
    }
    return reply;
}

std::optional<PageParamModel> RastraClient::getCurveImageLaserInfo(const QString& image, const QString& laserFile)
{
    return askPages(Word::Taken, rastra::kGetCurveImageLaserInfo, image, laserFile);
}

std::optional<PageParamModel> RastraClient::getImageEdgeInfo(const QString& image)
{
    return askPages(Word::Taken, rastra::kGetImageEdgeInfo, image);
}

PointList RastraClient::cumputeLineWithCtrlPoint(const PointList& controlPoints)
{
    return ask(manager2_, liveLimitsOf(*this), rastra::kCumputeLineWithCtrlPoint, controlPoints).value_or(PointList());
}

int RastraClient::dectBlankPage(const QString& image)
{
    return askPages(Word::Dropped, rastra::kDectBlankPage, image).value_or(kNoReply);
}

int RastraClient::processByStampMode(const QString& input, int type, int colorRatio, const QString& output)
{
    return askPages(Word::Taken, rastra::kProcessByStampMode, input, type, colorRatio, output).value_or(kNoReply);
}

int RastraClient::processByPartternsMode(const QString& input, int textureBias, const QString& output)
{
    return askPages(Word::Taken, rastra::kProcessByPartternsMode, input, textureBias, output).value_or(kNoReply);
}

int RastraClient::processByColorMode(const QString& input, const QString& output)
{
    return askPages(Word::Taken, rastra::kProcessByColorMode, input, output).value_or(kNoReply);
}

int RastraClient::processByBlackWhite(const QString& input, int blackLevel, const QString& output)
{
    return askPages(Word::Taken, rastra::kProcessByBlackWhite, input, blackLevel, output).value_or(kNoReply);
}

int RastraClient::processByGray(const QString& input, const QString& output)
{
    return askPages(Word::Taken, rastra::kProcessByGray, input, output).value_or(kNoReply);
}

int RastraClient::processByBackgroundWithen(const QString& input, const QString& output)
{
    return askPages(Word::Taken, rastra::kProcessByBackgroundWithen, input, output).value_or(kNoReply);
}

int RastraClient::processByAncientBooks(const QString& input, const QString& output)
{
    return askPages(Word::Taken, rastra::kProcessByAncientBooks, input, output).value_or(kNoReply);
}

int RastraClient::image(const QString& input, const QString& output, int thickness, int contrast, int sharpness,
                        rastra::AdjustItem adjustItem)
{
    return askPages(Word::Taken, rastra::kImage, input, output, thickness, contrast, sharpness, adjustItem)
        .value_or(kNoReply);
}

int RastraClient::imageRotate(const QString& input, int degree, rastra::Flip flip, const QString& output)
{
    return askPages(Word::Taken, rastra::kImageRotate, input, degree, flip, output).value_or(kNoReply);
}

int RastraClient::pictureHoleFile(const QString& input, const QString& output, int minRadius, int maxRadius)
{
    return askPages(Word::Taken, rastra::kPictureHoleFile, input, output, minRadius, maxRadius).value_or(kNoReply);
}

int RastraClient::pictureEraseHandWritten(const QString& input, const QString& output, bool preprocess)
{
    return askPages(Word::Taken, rastra::kPictureEraseHandWritten, input, output, preprocess).value_or(kNoReply);
}

std::optional<LineConfModel> RastraClient::detectSinglePagePoints(const QByteArray& rgb, int width, int height)
{
    return ask(manager2_, liveLimitsOf(*this), rastra::kDetectSinglePagePoints, rgb, width, height);
}

std::optional<LineConfModel> RastraClient::detectSinglePagePointsWithBGRA(const QByteArray& bgra, int width, int height)
{
    return ask(manager2_, liveLimitsOf(*this), rastra::kDetectSinglePagePointsWithBGRAData, bgra, width, height);
}

std::optional<LineConfModel> RastraClient::detectMultpleRectPoints(const QByteArray& rgb, int width, int height)
{
    return ask(manager2_, liveLimitsOf(*this), rastra::kDetectMultpleRectPoints, rgb, width, height);
}

std::optional<LineConfModel> RastraClient::detectMultpleRectPointsWithBGRA(const QByteArray& bgra, int width,
                                                                           int height)
{
    return ask(manager2_, liveLimitsOf(*this), rastra::kDetectMultpleRectPointsWithBGRAData, bgra, width, height);
}

int RastraClient::pageTurningDetectorWork(const QByteArray& rgb, int forceInit, int width, int height, qint64 appType)
{
    return ask(manager2_, liveLimitsOf(*this), rastra::kPageTurningDetectorWork, rgb, forceInit, width, height, appType)
        .value_or(rastra::kPageTurnFailed);
}

int RastraClient::pageTurningDetectorWorkWithBGRAData(const QByteArray& bgra, int forceInit, int width, int height,
                                                      qint64 appType)
{
    return ask(manager2_, liveLimitsOf(*this), rastra::kPageTurningDetectorWorkWithBGRAData, bgra, forceInit, width,
               height, appType)
        .value_or(rastra::kPageTurnFailed);
}

void RastraClient::decodeBarWithRBG(const QByteArray& rgb, int width, int height)
{
    // Nobody waits for the answer, so nothing else would bound the frames sent to a service that has stopped reading
    // them: they piled up here, and its reader, taking each in, kept a deadlocked service from looking asleep. One
    // frame at a time, which a service answers at once; those that come meanwhile are left out.
    if (barcodeFrameAway_->exchange(true))
        return;
    const auto service = manager2_.service();
    if (!service->isOpen()) {
        *barcodeFrameAway_ = false;
        return;
    }
    // Nobody waits for the answer, so a service that fails it is ended here, as a blocking call would end it. The
    // channel is not kept alive for the answer: it may be the last share of a service that has ended meanwhile.
    const auto post = [channel = std::weak_ptr(service),
                       away = barcodeFrameAway_](const Channel::Answer<QStringList>& answer) {
        *away = false;
        if (answer.result) {
            emit Notifications::shared().decodeBar(*answer.result);
        } else if (const auto failed = channel.lock()) {
            endUnlessClosed(*failed, rastra::kDecodeBarWithRBG.name, answer);
        }
    };
    service->askAsync(rastra::kDecodeBarWithRBG, post, rgb, width, height);
}

Status serviceStopped()
{
    // The channel to the service was reset by its end; no file operation answers so.
    return Status::failure(localized("图像处理服务意外退出。"), ECONNRESET);
}

bool isServiceStopped(const Status& status)
{
    return !status && status.errorNumber() == ECONNRESET;
}

} // namespace skrim
