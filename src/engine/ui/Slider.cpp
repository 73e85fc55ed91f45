/*
 * Turns a pointer position or a number from code into a value within the range, and shows it
 * through the fill and the handle. Drags and range changes both end in SetValue, which stores the
 * value, places the parts and then calls the hook and the listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Track.h"

namespace hexfront {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Include<Control>()
        .Add("fill", &Slider::m_fill)
        .MayBeEmpty()
        .Add("handle", &Slider::m_handle)
        .MayBeEmpty()
        .Add("heading", &Slider::m_heading)
        .Add("min", &Slider::m_min)
        .Add("max", &Slider::m_max)
        .Add("value", &Slider::m_value)
        .Add("wholeNumbers", &Slider::m_isWhole)
        .Add("onValueChanged", &Slider::m_hook);
}

void Slider::SetValue(float value) {
    if (m_isWhole) value = std::round(value);
    // Written so that what is not a number, such as 0 of 0, becomes the minimum.
    value = value > m_min ? std::min(value, m_max) : m_min;
    const bool hasChanged = std::exchange(m_value, value) != value;
    // Runs even when the value is unchanged, since SetRange may have moved the ends: 5 lies
    // halfway along 0 to 10, but a quarter along 0 to 20.
    Show();
    if (!hasChanged) return;
    m_hook();
    m_onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value);
}

void Slider::OnPointerHold(const PointerEvent& event) {
    const Ref<Object> rider = m_handle ? m_handle : m_fill;
    if (!rider || !IsInteractable()) return;
    if (const std::optional<float> fraction = FractionOnTrack(*rider, m_heading, event.position)) {
        SetValue(Lerp(m_min, m_max, *fraction));
    }
}

void Slider::Show() {
    // An empty range counts as 0, which avoids a division by zero.
    const float fraction = m_max > m_min ? Clamp01((m_value - m_min) / (m_max - m_min)) : 0;
    if (m_handle) PlaceOnTrack(*m_handle, m_heading, fraction, fraction);
    if (!m_fill) return;
    if (const Ref<Image> image = m_fill->Get<Image>(); image && image->GetMode() == Image::Mode::Filled) {
        image->SetFillAmount(fraction);
    } else {
        PlaceOnTrack(*m_fill, m_heading, 0, fraction);
    }
}

}  // namespace hexfront
