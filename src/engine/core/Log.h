#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

namespace hexfront {

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
    std::string_view text;
    /// For an exception, the component and object from which it escaped.
    std::string_view stackTrace;
    LogType type = LogType::Info;
};

/// The engine's log. It writes nowhere itself: the program that hosts the engine listens to `OnMessage`.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Error, format, fmt::make_format_args(args...));
    }

    static void Write(const LogMessage& message);

    /// While the log is off only exceptions get through.
    static void SetEnabled(bool isEnabled);

    static Event<const LogMessage&>& OnMessage();

private:
    static void Format(LogType type, fmt::string_view format, fmt::format_args args);
};

}  // namespace hexfront
