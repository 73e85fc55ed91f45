/*
 * Shows each message on a panel from a small set that is used again and again. AddMessage takes a
 * panel, moves the others up, then restarts the taken one with the new text.
 */
#include "framework/dialogs/NoticeWindowManager.h"

#include <algorithm>

#include "framework/Kept.h"

namespace hexfront {

void NoticeWindowManager::Init() {
    KeepAsOnly(*this, s_instance);
}

void NoticeWindowManager::AddMessage(std::string_view messageText) {
    const Ref<NoticeWindow> newest = TakePanel();
    for (const Ref<NoticeWindow>& panel : m_list) {
        if (panel != newest) panel->Scroll();
    }
    newest->SetText(messageText);
}

Ref<NoticeWindow> NoticeWindowManager::TakePanel() {
    constexpr std::size_t kMostPanels = 5;
    const auto idle = std::ranges::find(m_list, false, &NoticeWindow::IsActive);
    if (idle != m_list.end()) return *idle;
    // All five panels are active here: with times of 1, 3, 2, 0.5 and 0 the second is reused, and
    // its message is cut short.
    if (m_list.size() >= kMostPanels) return *std::ranges::max_element(m_list, {}, &NoticeWindow::GetTime);

    const Ref<Object> panel = m_panel->GetObject().Clone(m_parent);
    panel->SetLocalScale(1);
    panel->SetAnchoredPosition({0, 0});
    panel->SetActive(true);
    return m_list.emplace_back(panel->Get<NoticeWindow>());
}

}  // namespace hexfront
