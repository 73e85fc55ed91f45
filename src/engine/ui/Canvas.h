#pragma once

#include "engine/ui/Widget.h"

namespace hexfront {

/// The root of a tree of widgets. It always covers the screen, and measures at least 1600 x 900 of its own
/// units: a screen of another shape adds room along one axis. Below it, world space is those units counted
/// from the screen's lower left corner.
class Canvas : public Widget {
public:
    static constexpr Vec2 kReferenceSize{1600, 900};

    static void Describe(Fields<Canvas>& fields) { fields.Add("order", &Canvas::m_order); }

    /// Screen pixels to a canvas unit.
    static float Scale();
    static Vec2 Size();

    static Vec2 ToScreen(Vec2 canvasPoint) { return canvasPoint * Scale(); }
    static Vec2 FromScreen(Vec2 screenPoint) { return screenPoint / Scale(); }

    /// The point of the object's own space that is seen at a screen point. None when the object is seen edge
    /// on, or scaled to nothing.
    static std::optional<Vec2> ScreenToLocal(const Transform& object, Vec2 screenPoint);
    static Vec2 LocalToScreen(const Transform& object, Vec2 localPoint);

    /// Higher orders are in front, and among equals the one shown last. Negative ones lie behind the world.
    int Order() const { return m_order; }
    void SetOrder(int order);

    /// Sizes and places the object for the screen as it is now.
    void CoverScreen();

    bool IsCanvas() const override { return true; }

protected:
    void Prepare() override { CoverScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_order = 0;
};

}  // namespace hexfront
