#pragma once

#include "Engine/Base/Format.h"

#include <functional>

namespace obrin {

/// A warning says that something was left out or put right and the game goes on; an error, that what was asked
/// for ends here, such as a start that cannot go on.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Info lines show only when the log is verbose; warnings and errors always do.
void setLogVerbose(bool verbose);
/// Sends every line to the sink instead of the standard error stream; an empty sink undoes that.
void setLogSink(LogSink sink);
/// Writes a line to the standard error stream as the log does without a sink, for a sink that passes lines on.
void logToTerminal(LogLevel level, std::string_view line);
void logList(LogLevel level, std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
void logInfo(std::string_view format, const Arguments&... arguments)
{
    logList(LogLevel::Info, format, {FormatArgument(arguments)...});
}

template <class... Arguments>
void logWarning(std::string_view format, const Arguments&... arguments)
{
    logList(LogLevel::Warning, format, {FormatArgument(arguments)...});
}

template <class... Arguments>
void logError(std::string_view format, const Arguments&... arguments)
{
    logList(LogLevel::Error, format, {FormatArgument(arguments)...});
}

} // namespace obrin
