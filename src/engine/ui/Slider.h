#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace hexfront {

/// A number within a range, shown by a fill and a handle that each move within their parent's rectangle.
/// Drags that begin on it are its own, even inside a scroll view.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float GetValue() const { return m_value; }
    /// Holds it within the range, and tells the listeners if it has changed.
    void SetValue(float value);
    void SetRange(float min, float max);

    Event<float>& OnValueChanged() { return m_onValueChanged; }

    bool TakesDrags() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override { OnPointerHold(event); }
    void OnPointerHold(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(); }

private:
    void Show();

    Ref<Object> m_fill;
    Ref<Object> m_handle;
    Heading m_heading = Heading::Right;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_isWhole = false;
    Hook m_hook;
    Event<float> m_onValueChanged;
};

}  // namespace hexfront
