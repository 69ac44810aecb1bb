#include "app/Scanner/Scan/Capture/FocusRun.h"

#include "app/Managers/Device/SKCommand.h"

namespace skrim {

bool isKexModule(SKCommand& command)
{
    return SKAppTypeFeatures::getAppFeature(AppFeature::IspVersion) && command.skrim_get_FW().startsWith("Kex");
}

FocusRun::FocusRun(SKCommand& command, std::chrono::milliseconds pollInterval) : command_(command)
{
    poll_.setInterval(pollInterval);
    poll_.callOnTimeout(this, &FocusRun::askStatus);
}

void FocusRun::start()
{
    const auto focus = [&command = command_] {
        if (isKexModule(command))
            return command.skrim_set_focus_mode();
        command.skrim_autoFocus();
        return false;
    };
    command_.run(this, focus, [this](bool isUnderWay) {
        if (!isUnderWay)
            return;
        ++runs_;
        poll_.start();
        emit runningChanged(true);
        askStatus();
    });
}

void FocusRun::askStatus()
{
    if (std::exchange(asking_, true))
        return;
    command_.run(
        this, [&command = command_] { return command.skrim_get_focus_status(); },
        [this, run = runs_](bool focusing) {
            asking_ = false;
            if (!focusing && run == runs_)
                stop();
        });
}

void FocusRun::stop()
{
    if (!isRunning())
        return;
    poll_.stop();
    command_.setStartFocus(false);
    emit runningChanged(false);
}

} // namespace skrim
