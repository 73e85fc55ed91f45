#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// One toast: it pops up, stays a moment and shrinks away.
class NoticeWindow : public Component {
public:
    static void Describe(Fields<NoticeWindow>& fields) { fields.Add("text", &NoticeWindow::m_text); }

    /// Starts over at the rest position with this message.
    void SetText(std::string_view messageText);

    /// Makes room for a newer toast, by gliding up its own height.
    void Scroll() { m_target.y += GetObject().Size().y; }

    bool IsActive() const { return m_isActive; }
    float GetTime() const { return m_time; }

private:
    void Awake() override { m_defaultPos = GetObject().AnchoredPosition(); }
    void Update() override;
    Task BeginCor();

    Ref<Text> m_text;
    Vec2 m_target{0};
    Vec2 m_defaultPos{0};
    bool m_isActive = false;
    float m_time = 0;
    TaskHandle m_cor;
};

}  // namespace hexfront
