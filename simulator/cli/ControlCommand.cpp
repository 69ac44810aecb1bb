#include "simulator/cli/ControlCommand.h"

#include "platform/Socket.h"
#include "simulator/SimulatorProtocol.h"
#include "simulator/device/Faults.h"
#include "simulator/scene/Scene.h"

#include <QDir>

#include <iostream>

namespace skrim::sim {

QString simulatorFolder()
{
    const QString ownFolder = qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::homePath() + "/.cache") + "/skrim-sim";
    return qEnvironmentVariable(kFolderVariable, ownFolder);
}

std::string controlUsage()
{
    std::string scenes;
    for (const std::string_view name : sceneNames())
        scenes += ' ' + std::string(name);
    return "skrim-sim scene NAME | turn [slow=K] | press | plug | unplug | reset [taken] | type N | focus-mode N | "
           "kill-helper\n"
           "skrim-sim fault NAME [count=N|always] [skip=N] [selector=N] [ms=N] [on=still|video] [errno=NAME] [keep] | "
           "fault none\n"
           "skrim-sim log | clear-log | shots | calibration | firmware | helper-pid\n"
           "skrim-sim helper-access polkit|own-user | node-access denied|busy|no-descriptor|granted | bus-room MBPS\n"
           "skrim-sim interrupted-calls on|off|N | told-interval N/D|off | told-format OPTION...|off\n"
           "skrim-sim driver-quirks no-formats|zero-steps|inverted-controls...|off\n"
           "    scenes:" +
           scenes + "\n    faults: " + Faults::names().join(u' ').toStdString() + '\n';
}

int runControlCommand(const QStringList& words)
{
    std::optional<CommandResult> result;
    if (UniqueFd socket = connectToSocket(simulatorFolder() + kControlSocketName)) {
        Channel channel(std::move(socket));
        channel.start();
        result = channel.call(kCommand, words);
    }
    if (!result) {
        std::cerr << "no simulator is running in " << simulatorFolder().toStdString() << '\n';
        return 1;
    }
    const auto& [understood, output] = *result;
    if (!understood) {
        std::cerr << output.toStdString() << controlUsage();
        return 2;
    }
    std::cout << output.toStdString();
    return 0;
}

} // namespace skrim::sim
