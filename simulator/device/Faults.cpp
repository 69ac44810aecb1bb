#include "simulator/device/Faults.h"

namespace skrim::sim {
namespace {

constexpr int kAlways = -1;

struct NamedFault {
    const char* name;
    Faults::Order defaults;
};

constexpr NamedFault kFaults[] = {
    {"stall", {Fault::Stall}},
    {"short-read", {Fault::ShortRead}},
    {"no-answer", {Fault::NoAnswer}},
    {"slow", {Fault::Slow, kAlways}},
    {"corrupt-jpeg", {Fault::CorruptJpeg}},
    {"endless-scans", {Fault::EndlessScans}},
    {"wrong-size", {Fault::WrongSize}},
    {"lost-still", {Fault::LostStill}},
    {"error-bit", {Fault::ErrorBit}},
    {"bad-crc", {Fault::BadCrc}},
    {"unplug-mid-frame", {.fault = Fault::UnplugMidFrame, .onVideo = true}},
    {"no-audio", {Fault::NoAudio, kAlways}},
    {"unknown-serial", {Fault::UnknownSerial, kAlways}},
};

bool applyOption(const QString& option, Faults::Order& order)
{
    if (option == "count=always") {
        order.count = kAlways;
        return true;
    }
    if (option == "on=video" || option == "on=still") {
        order.onVideo = option == "on=video";
        return true;
    }
    const QHash<QString, int*> numbers{
        {"count", &order.count}, {"skip", &order.skip}, {"selector", &order.selector}, {"ms", &order.delayMs}};
    int* number = numbers.value(option.section(u'=', 0, 0));
    bool isNumber = false;
    if (number)
        *number = option.section(u'=', 1).toInt(&isNumber);
    return isNumber && *number >= 0;
}

} // namespace

bool Faults::order(const QStringList& words)
{
    if (words == QStringList{"none"}) {
        orders_.clear();
        return true;
    }
    const auto* named = std::ranges::find_if(kFaults, [&](const auto& fault) { return words.value(0) == fault.name; });
    if (named == std::end(kFaults))
        return false;
    Order order = named->defaults;
    if (!std::ranges::all_of(words.mid(1), [&](const QString& option) { return applyOption(option, order); }))
        return false;
    orders_.push_back(order);
    return true;
}

std::optional<Faults::Order> Faults::strikes(Fault fault, Occasion occasion)
{
    std::erase_if(orders_, [](const Order& order) { return order.count == 0; });
    for (Order& order : orders_) {
        const bool fits = order.fault == fault && order.onVideo == occasion.isVideoFrame &&
                          (order.selector == 0 || order.selector == occasion.selector);
        if (!fits)
            continue;
        if (order.skip > 0) {
            --order.skip;
            continue;
        }
        if (order.count != kAlways)
            --order.count;
        return order;
    }
    return std::nullopt;
}

QStringList Faults::names()
{
    QStringList names;
    for (const NamedFault& fault : kFaults)
        names += fault.name;
    return names;
}

} // namespace skrim::sim
