#include "app/Managers/Recording/AudioInput/SoundServer.h"

namespace skrim {
namespace {

constexpr std::chrono::seconds kAnswerLimit{1};

} // namespace

void SoundServer::Release::operator()(pa_mainloop* loop) const
{
    pa_mainloop_free(loop);
}

void SoundServer::Release::operator()(pa_context* context) const
{
    pa_context_disconnect(context);
    pa_context_unref(context);
}

SoundServer::SoundServer()
    : loop_(pa_mainloop_new()),
      context_(loop_ ? pa_context_new(pa_mainloop_get_api(loop_.get()), "Skrim Scanner") : nullptr)
{
    if (!context_ || pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        !waitUntil([this] { return context() != nullptr; }))
        context_.reset();
}

pa_context* SoundServer::context() const
{
    return context_ && pa_context_get_state(context_.get()) == PA_CONTEXT_READY ? context_.get() : nullptr;
}

bool SoundServer::complete(pa_operation* operation)
{
    if (!operation)
        return false;
    const bool isDone = waitUntil([operation] { return pa_operation_get_state(operation) == PA_OPERATION_DONE; });
    // A late answer must not reach the caller's variables.
    if (!isDone)
        pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return isDone;
}

bool SoundServer::waitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + kAnswerLimit;
    while (!condition()) {
        const auto rest = duration_cast<microseconds>(deadline - steady_clock::now());
        if (rest <= 0us || !poll(rest))
            return false;
    }
    return true;
}

bool SoundServer::poll(std::chrono::microseconds limit)
{
    return context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_.get())) &&
           pa_mainloop_prepare(loop_.get(), int(limit.count())) >= 0 && pa_mainloop_poll(loop_.get()) >= 0 &&
           pa_mainloop_dispatch(loop_.get()) >= 0;
}

} // namespace skrim
