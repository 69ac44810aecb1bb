#pragma once

#include <QString>

namespace skrim {

/// Success, or a failure with a reason fit for the log and for a warning's details.
class [[nodiscard]] Status {
public:
    Status() = default;

    static Status failure(QString reason, int errorNumber = 0) { return Status(std::move(reason), errorNumber); }

    explicit operator bool() const { return ok_; }
    const QString& reason() const { return reason_; }
    /// The system's error number, when the failure came from a system call.
    int errorNumber() const { return errorNumber_; }

private:
    Status(QString reason, int errorNumber) : ok_(false), reason_(std::move(reason)), errorNumber_(errorNumber) {}

    bool ok_ = true;
    QString reason_;
    int errorNumber_ = 0;
};

} // namespace skrim
