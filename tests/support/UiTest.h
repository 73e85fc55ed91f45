#pragma once

#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace hexfront {

/// A running engine with the game's font, a canvas to build on and a mouse. Points are screen pixels from the
/// lower left, on a screen of 1600 x 900 to begin with.
class UiTest : public EngineTest {
protected:
    UiTest();

    /// Builds a template on the canvas and runs a frame.
    Ref<Object> Show(const std::string& yaml);

    /// The `T` of the canvas's descendant of that name.
    template <class T>
    T& The(std::string_view name) const {
        return *m_canvas->FindDescendant(name)->Get<T>();
    }
    Rect RectOf(std::string_view name) const { return UiSystem::ScreenRect(*m_canvas->FindDescendant(name)); }

    /// Each of these runs one frame.
    void Send(InputEvent event);
    void Press(Vec2 point) { Send(MouseEvent{PointerAction::Press, point}); }
    void MoveTo(Vec2 point) { Send(MouseEvent{PointerAction::Move, point}); }
    void Release(Vec2 point) { Send(MouseEvent{PointerAction::Release, point}); }

    void Tap(Vec2 point);
    /// Comes to rest before it lets go, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to);

    /// A sprite with a texture to itself.
    static SpritePtr MakeSprite(SpriteFrame frame);

    Ref<Object> m_canvas = Build("Canvas:");
};

/// Matches a rectangle with these corners, give or take rounding.
testing::AssertionResult IsAt(const Rect& rect, Vec2 min, Vec2 max);

}  // namespace hexfront
