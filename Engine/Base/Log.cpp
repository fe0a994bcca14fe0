/*
 * Sends each line to the sink if one is set, and otherwise to the standard error stream. `logList`
 * holds one lock while it formats and delivers, so lines from several threads come one after
 * another and the sink is not exchanged halfway.
 */
#include "Engine/Base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace obrin {

namespace {

std::atomic<bool> isVerbose = false;
// Recursive, because formatting under the lock may itself log a warning when a format does not
// fit, and a sink may log too.
std::recursive_mutex logMutex;

LogSink& currentSink()
{
    static auto* sink = new LogSink; // Never destroyed, so that logging is safe while the process ends.
    return *sink;
}

} // namespace

void setLogVerbose(bool verbose)
{
    isVerbose = verbose;
}

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(logMutex);
    currentSink() = std::move(sink);
}

void logToTerminal(LogLevel level, std::string_view line)
{
    const int length = static_cast<int>(line.size());
    if (level == LogLevel::Error) {
        std::fprintf(stderr, "error: %.*s\n", length, line.data());
    } else if (level == LogLevel::Warning) {
        std::fprintf(stderr, "warning: %.*s\n", length, line.data());
    } else if (isVerbose) {
        std::fprintf(stderr, "%.*s\n", length, line.data());
    }
}

void logList(LogLevel level, std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    const std::lock_guard lock(logMutex);
    if (const LogSink& sink = currentSink()) {
        sink(level, formatList(format, arguments));
    } else if (level != LogLevel::Info || isVerbose) {
        logToTerminal(level, formatList(format, arguments));
    }
}

} // namespace obrin
