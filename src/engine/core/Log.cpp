/*
 * Formats messages and passes them to the listeners of one shared event.
 */
#include "engine/core/Log.h"

#include <iterator>

#include <fmt/format.h>

namespace hexfront {
namespace {

bool s_isEnabled = true;

}  // namespace

void Log::Write(const LogMessage& message) {
    if (s_isEnabled || message.type == LogType::Exception) OnMessage()(message);
}

void Log::SetEnabled(bool isEnabled) {
    s_isEnabled = isEnabled;
}

Event<const LogMessage&>& Log::OnMessage() {
    // Built on first use, so static initializers elsewhere can already add listeners.
    static Event<const LogMessage&> event;
    return event;
}

void Log::Format(LogType type, fmt::string_view format, fmt::format_args args) {
    if (!s_isEnabled) return;
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, args);
    // The message only views this local buffer, so a listener must copy text it keeps.
    Write({.text = {text.data(), text.size()}, .type = type});
}

}  // namespace hexfront
