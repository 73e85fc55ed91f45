#pragma once

#include <optional>

#include "engine/Prelude.h"

namespace hexfront {

/// Repeats each uncaught exception as two error lines: its message, and where it came from.
class HogeUncaughtExceptionHundler : public Component {
public:
    static void HandleException(const LogMessage& message) {
        if (message.type != LogType::Exception) return;
        Log::Error("{}", message.text);
        Log::Error("{}", message.stackTrace);
    }

private:
    void OnEnable() override { Log::OnMessage().Add({&m_subscription.emplace(), &HandleException}); }
    void OnDisable() override { m_subscription.reset(); }

    std::optional<Referent> m_subscription;
};

}  // namespace hexfront
