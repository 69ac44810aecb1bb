#include "simulator/cli/RenderCommand.h"

#include "simulator/scene/SceneFiles.h"

#include <opencv2/imgcodecs.hpp>

#include <charconv>
#include <iostream>
#include <map>
#include <stdexcept>

namespace skrim::sim {
namespace {

/// The values that follow each "--name". Options are taken out as they are read, so that unknown ones remain.
class Options {
public:
    explicit Options(std::span<const std::string> arguments)
    {
        std::vector<std::string>* values = nullptr;
        for (const std::string& argument : arguments) {
            if (argument.starts_with("--"))
                values = &m_values[argument];
            else if (values)
                values->push_back(argument);
            else
                throw std::invalid_argument("unexpected " + argument);
        }
    }

    std::vector<std::string> take(const std::string& name)
    {
        auto option = m_values.extract(name);
        if (option && option.mapped().empty())
            throw std::invalid_argument(name + " needs a value");
        return option ? std::move(option.mapped()) : std::vector<std::string>();
    }

    std::string takeRequired(const std::string& name)
    {
        const auto values = take(name);
        if (values.size() != 1)
            throw std::invalid_argument(name + " needs one value");
        return values.front();
    }

    /// Leaves the numbers as they are when the option is absent.
    template <typename... Number>
    void takeNumbers(const std::string& name, Number&... numbers)
    {
        const auto values = take(name);
        size_t next = 0;
        if (!values.empty() && (values.size() != sizeof...(numbers) || !(parse(values[next++], numbers) && ...)))
            throw std::invalid_argument("bad value for " + name);
    }

    void refuseTheRest() const
    {
        if (!m_values.empty())
            throw std::invalid_argument("unknown option " + m_values.begin()->first);
    }

private:
    template <typename Number>
    static bool parse(const std::string& text, Number& number)
    {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && *end == '\0';
    }

    std::map<std::string, std::vector<std::string>> m_values;
};

Scene takeScene(Options& options)
{
    auto scene = sceneNamed(options.takeRequired("--scene"));
    if (!scene) {
        std::string message = "the scenes are:";
        for (const std::string_view name : sceneNames())
            message.append(" ").append(name);
        throw std::invalid_argument(message);
    }
    options.takeNumbers("--page", scene->page);
    options.takeNumbers("--tilt", scene->tiltDeg);
    options.takeNumbers("--shift", scene->shiftMm.x, scene->shiftMm.y);
    options.takeNumbers("--thickness", scene->thicknessMm);
    options.takeNumbers("--turn", scene->turnProgress);
    if (!(scene->thicknessMm >= 0 && scene->thicknessMm <= 100))
        throw std::invalid_argument("the thickness is 0 to 100");
    for (const std::string& file : options.take("--pages")) {
        scene->pictures.push_back(cv::imread(file));
        if (scene->pictures.back().empty())
            throw std::runtime_error("cannot read " + file);
    }
    return *scene;
}

} // namespace

int runRenderCommand(std::span<const std::string> arguments)
{
    try {
        Options options(arguments);
        const Scene scene = takeScene(options);
        const std::string folder = options.takeRequired("--out");
        cv::Size size = kStillSize;
        options.takeNumbers("--size", size.width, size.height);
        int version = 2;
        options.takeNumbers("--calibration", version);
        options.refuseTheRest();
        if (size.empty() || (version != 1 && version != 2))
            throw std::invalid_argument("the size must be positive and the calibration 1 or 2");
        writeSceneFiles(scene, folder, size, CalibrationVersion(version));
        return 0;
    } catch (const std::invalid_argument& error) {
        std::cerr << "skrim-sim: " << error.what() << "\nusage: " << kRenderUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "skrim-sim: " << error.what() << '\n';
        return 1;
    }
}

} // namespace skrim::sim
