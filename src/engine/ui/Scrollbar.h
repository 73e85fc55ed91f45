#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace hexfront {

/// A handle that slides within its parent's rectangle, and is as long as the share of something that is seen.
class Scrollbar : public Control, public DragHandler {
public:
    static void Describe(Fields<Scrollbar>& fields);

    /// From 0 to 1 along the heading.
    float GetValue() const { return m_value; }
    /// Moves the handle without telling the listeners. `share` is its length, as a fraction of the track.
    void Show(float value, float share);

    Heading GetHeading() const { return m_heading; }
    void SetHeading(Heading heading) { m_heading = heading; }
    void SetHandle(Ref<Object> handle) { m_handle = handle; }

    /// The player has moved the handle.
    Event<float>& OnValueChanged() { return m_onValueChanged; }

    void Influence(UiView& view) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(m_value, m_share); }

private:
    /// How far along the track a screen point lies.
    std::optional<float> FractionAt(Vec2 screenPoint) const;
    float HandleLength() const;

    Ref<Object> m_handle;
    Heading m_heading = Heading::Up;
    float m_value = 0;
    float m_share = 0.2F;
    /// Whether it vanishes while everything is seen.
    bool m_hidesWhenFull = true;
    /// From the handle's low end to where it is held, as a fraction of the track.
    float m_grip = 0;
    Event<float> m_onValueChanged;
};

}  // namespace hexfront
