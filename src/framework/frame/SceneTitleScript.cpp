/*
 * Shows a title header and turns its two ornaments in opposite directions. SetText and Show share
 * one turning task. Without a text widget these calls, and Hide, do nothing.
 */
#include "framework/frame/SceneTitleScript.h"

namespace hexfront {

void SceneTitleScript::Describe(Fields<SceneTitleScript>& fields) {
    fields.Add("text", &SceneTitleScript::m_text)
        .Add("rotateImage", &SceneTitleScript::m_rotateImage)
        .Add("rotateImage2", &SceneTitleScript::m_rotateImage2);
}

void SceneTitleScript::Init() {
    if (!s_instance) s_instance = this;
    Hide();
}

void SceneTitleScript::SetText(std::string_view text) {
    if (text == "none" || !m_text) return;
    m_text->SetText(text);
    Show();
}

void SceneTitleScript::Show() {
    if (!m_text) return;
    SetActive(true);
    // Show runs again for each new title, and a second task would set the same angles from its own
    // clock.
    if (!m_cor.IsRunning()) m_cor = Run(RotateCor());
}

void SceneTitleScript::Hide() {
    if (m_text) SetActive(false);
}

Task SceneTitleScript::RotateCor() {
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        // After 3 seconds the angles are -60 and 120.
        m_rotateImage->GetObject().SetAngle(elapsed * -20);
        m_rotateImage2->GetObject().SetAngle(elapsed * 40);
        co_await NextFrame();
    }
}

}  // namespace hexfront
