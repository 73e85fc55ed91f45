#pragma once

#include <string>
#include <string_view>

#include "engine/Prelude.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// A log panel on the screen, for scenes that carry one.
class DebugLog : public Component {
public:
    static void Describe(Fields<DebugLog>& fields) { fields.Add("text", &DebugLog::m_text); }
    static Ref<DebugLog> GetInstance() { return s_instance; }

    /// Adds a line. Without a panel it is dropped.
    static void Print(std::string_view text) {
        if (s_instance) s_instance->m_text->SetText(s_instance->m_sb.append(text).append("\n"));
    }

private:
    void Awake() override { s_instance = this; }

    static inline Ref<DebugLog> s_instance;

    Ref<Text> m_text;
    std::string m_sb;
};

}  // namespace hexfront
