#pragma once

#include "bench/soak_child.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <string>

namespace skrim::sitting {

using Numbers = QList<int>;
using Clock = std::chrono::steady_clock;

/// What the sitting does through the application, and checks after it, for the steps that stand in files of their own.
/// For the sitting's thread alone.
class Stage {
public:
    virtual ~Stage() = default;

    /// The application of this start.
    virtual soak::Child& application() = 0;
    /// A line that the application said, taken in as the sitting takes each.
    virtual void hear(const QString& line) = 0;
    /// The order given, and what the application said until it was done.
    virtual QStringList order(const QString& command) = 0;
    /// What the application says until `until` holds for a line.
    virtual QStringList await(const std::function<bool(const QString&)>& until, const char* what) = 0;
    /// What the application says of the order `command` until `until`, or until it has done it, which `done` tells.
    virtual QStringList hearUntil(const QString& command, Clock::time_point until, bool& done) = 0;
    /// The application killed, counted among the sitting's kills.
    virtual void kill() = 0;
    /// The application started again, the restore accepted.
    virtual void startAgain() = 0;
    /// The list set against what the last step left of it.
    virtual void checkList(const QByteArray& step) = 0;
    virtual qsizetype listed() const = 0;

    /// The pages that the list should give as an export of `kind`, in their order.
    virtual Numbers exportedOrder(const QString& kind) const = 0;
    /// How long the first export of `kind` took.
    virtual double exportMs(const QString& kind) const = 0;
    /// Whether the services were given less memory than they may ask for, so that a recognition may fail for it.
    virtual bool servicesShortOfMemory() const = 0;
    /// The export at `path` set against `expected` page by page, and told; `name` is its kind, or the kind and after
    /// it, past a "_", the attack that it was made under. Kept among the faults told at the end unless `kept` is false.
    /// Gives its faults.
    virtual int checkExport(const std::string& name, const QString& path, const Numbers& expected,
                            bool kept = true) = 0;
};

} // namespace skrim::sitting
