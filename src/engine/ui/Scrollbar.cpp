/*
 * Places a handle along a track and turns presses on the track into a value from 0 to 1.
 * OnPointerDown fixes the grip, OnPointerHold turns the pointer's place less that grip into a
 * value, and Show moves the handle without raising the event.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/Track.h"

namespace hexfront {

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Include<Control>()
        .Add("handle", &Scrollbar::m_handle)
        .MayBeEmpty()
        .Add("heading", &Scrollbar::m_heading)
        .Add("hidesWhenFull", &Scrollbar::m_hidesWhenFull);
}

void Scrollbar::Show(float value, float share) {
    m_value = Clamp01(value);
    m_share = Clamp01(share);
    // The low end travels only the track that the handle leaves free: value 0.5 and length 0.2 put
    // it from 0.4 to 0.6.
    const float start = m_value * (1 - HandleLength());
    if (m_handle) PlaceOnTrack(*m_handle, m_heading, start, start + HandleLength());
}

void Scrollbar::Influence(UiView& view) const {
    if (!m_hidesWhenFull || m_share < 1) return;
    view.tint.a = 0;
    view.takesPointer = false;
}

// The handle is held where it was pressed, and comes to a press beside it by its middle.
void Scrollbar::OnPointerDown(const PointerEvent& event) {
    m_grip = FractionAt(event.position).value_or(0) - m_value * (1 - HandleLength());
    if (m_grip >= 0 && m_grip <= HandleLength()) return;
    m_grip = HandleLength() / 2;
    OnPointerHold(event);
}

void Scrollbar::OnPointerHold(const PointerEvent& event) {
    const std::optional<float> fraction = FractionAt(event.position);
    // A handle as long as the track has nowhere to go, and would make the divisor below zero.
    if (!fraction || !IsInteractable() || HandleLength() >= 1) return;
    const float before = m_value;
    Show((*fraction - m_grip) / (1 - HandleLength()), m_share);
    // Show clamps, so pulling on past an end raises nothing.
    if (m_value != before) m_onValueChanged(m_value);
}

std::optional<float> Scrollbar::FractionAt(Vec2 screenPoint) const {
    return m_handle ? FractionOnTrack(*m_handle, m_heading, screenPoint) : std::nullopt;
}

float Scrollbar::HandleLength() const {
    constexpr float kShortestToGrasp = 0.1F;
    return std::max(m_share, kShortestToGrasp);
}

}  // namespace hexfront
