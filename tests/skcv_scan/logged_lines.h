#pragma once

#include <glog/logging.h>

#include <string>
#include <vector>

namespace skcv {

/// The library's log lines of one severity, written while it lives, with the line under which each was logged.
class LoggedLines : public google::LogSink {
public:
    explicit LoggedLines(google::LogSeverity severity) : severity_(severity) { google::AddLogSink(this); }
    ~LoggedLines() override { google::RemoveLogSink(this); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    void send(google::LogSeverity severity, const char*, const char*, int line, const google::LogMessageTime&,
              const char* message, std::size_t length) override
    {
        if (severity != severity_)
            return;
        lines.emplace_back(message, length);
        line_tags.push_back(line);
    }

    std::vector<std::string> lines;
    std::vector<int> line_tags;

private:
    const google::LogSeverity severity_;
};

} // namespace skcv
