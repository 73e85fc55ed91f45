/*
 * Pops a message up for about 1.6 seconds, and starts over when a new text arrives.
 */
#include "framework/dialogs/NoticeWindow.h"

#include "framework/CoroutineManager.h"

namespace hexfront {

void NoticeWindow::SetText(std::string_view messageText) {
    m_text->SetText(messageText);
    m_time = 0;
    m_target = m_defaultPos;
    GetObject().SetAnchoredPosition(m_defaultPos);
    // Otherwise the earlier animation would go on scaling the same panel and clear m_isActive too
    // soon.
    m_cor.Stop();
    m_cor = Run(BeginCor());
}

Task NoticeWindow::BeginCor() {
    const Ref<Object> panel = &GetObject();
    m_isActive = true;
    co_await CoroutineManager::ScaleXCor(panel, 0, 1.1F, 0.08F);
    // Begin and end are both 1, so the width snaps back from 1.1 and holds for 0.06 seconds.
    co_await CoroutineManager::ScaleXCor(panel, 1, 1, 0.06F);
    co_await Seconds(1.4F);
    co_await CoroutineManager::ScaleXCor(panel, 1, 0, 0.08F);
    m_isActive = false;
}

void NoticeWindow::Update() {
    if (!m_isActive) return;
    m_time += Time::Delta();
    const Vec2 position = GetObject().AnchoredPosition();
    // Covers 30% of the remaining gap per frame.
    GetObject().SetAnchoredPosition({position.x, Lerp(position.y, m_target.y, 0.3F)});
}

}  // namespace hexfront
