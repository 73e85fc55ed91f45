#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Scrollbar.h"

namespace hexfront {

/// A window, the object's rectangle, onto a larger content that is dragged, flung, wheeled or moved by
/// scrollbars. Code scrolls it by setting the content's anchored position, which also ends any fling. A
/// content smaller than the window rests against the side of its pivot.
class ScrollView : public RectClip, public DragHandler, public WheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// The one that was set, or else the first child.
    Ref<Object> Content() const { return m_content ? m_content : GetObject().Child(0); }
    void SetContent(Ref<Object> content) { m_content = content; }
    void SetAxes(bool isHorizontal, bool isVertical);
    bool Scrolls(Axis axis) const { return axis == kAxisX ? m_isHorizontal : m_isVertical; }
    void SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar);

    /// Which part of the content is seen: (0, 0) is its lower left end and (1, 1) its upper right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float fraction);
    void ScrollToTop() { SetNormalizedPosition(kAxisY, 1); }
    void StopMovement();

    /// Raised with the normalized position in each frame in which the content has moved, whoever moved it.
    Event<Vec2>& OnValueChanged() { return m_onValueChanged; }

    bool CatchesPointer() const override { return true; }
    bool TakesPartInLayout() const override { return true; }
    bool Settle() override;

    void OnGrab(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { m_drag.reset(); }
    void OnWheel(Vec2 notches) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    /// Where a drag began: the pointer in the window's space, and the content as if its ends did not resist.
    struct Drag {
        Vec2 pointer{0};
        Vec2 content{0};
    };

    Ref<Scrollbar>& Bar(Axis axis) { return axis == kAxisX ? m_horizontalBar : m_verticalBar; }
    void ListenToBar(Axis axis);

    /// The anchored positions between which the content leaves no gap in the window.
    Rect Limits() const;
    void ScrollTo(Axis axis, float fraction);
    /// Along the axes that scroll.
    void MoveTo(Vec2 position);
    bool WasMovedByCode() const { return m_placed != Content()->AnchoredPosition(); }
    void AdoptPosition();
    float Coast(Axis axis, float position, const Rect& limits);
    void ShowOnBars();
    bool Announce();

    Ref<Object> m_content;
    Ref<Scrollbar> m_horizontalBar;
    Ref<Scrollbar> m_verticalBar;
    bool m_isHorizontal = false;
    bool m_isVertical = true;
    bool m_isElastic = true;
    bool m_hasInertia = true;
    /// Canvas units to a notch of the wheel.
    float m_wheelStep = 120;
    Hook m_hook;
    Event<Vec2> m_onValueChanged;

    std::optional<Drag> m_drag;
    Vec2 m_velocity{0};
    /// The distance that the wheel has asked for and the content has yet to go.
    Vec2 m_glide{0};
    /// Where this view last put the content, and where the listeners last heard it was.
    std::optional<Vec2> m_placed;
    std::optional<Vec2> m_announced;
};

}  // namespace hexfront
