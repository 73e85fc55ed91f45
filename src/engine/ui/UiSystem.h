#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/draw/DrawList.h"

namespace hexfront {

class Button;
class Canvas;
class GlyphAtlas;
class Object;
class PointerRouter;
class Text;
class UiInputModule;
class Widget;

/// Hands the pointer to the widgets, lays them out and draws the canvases. Its questions can be asked at any
/// time, drawn or not; points and rectangles are screen pixels from the lower left.
class UiSystem : public Service<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    /// Fills `hits` with every object that catches the pointer at the point, the frontmost first.
    static void Raycast(Vec2 point, std::vector<Ref<Object>>& hits);
    /// The frontmost of them; empty when the pointer would reach the world.
    static Ref<Object> TopHit(Vec2 point);
    /// The button that a click at the point would go to, interactable or not.
    static Ref<Button> ButtonAt(Vec2 point);
    /// Whether a player could tap the button once `root`, above it, is shown, with each object placed as it
    /// is now: the button is enabled and interactable, it and every object between it and `root` are active
    /// and not scaled to nothing, nothing above it lets the pointer through, and something on it or below it
    /// catches the pointer over an area. The content check asks it of a template just built, before anything
    /// of it runs.
    static bool CanBeTapped(const Button& button, const Object& root);

    /// The upright rectangle around an object of a canvas.
    static Rect ScreenRect(const Object& object);
    /// The part of it that is on the screen and not clipped. Empty for an object that is hidden or on no
    /// canvas.
    static Rect VisibleRect(const Object& object);
    /// The screen rectangle that the object is cut to, by masks and scroll views and the screen's edge.
    static Rect ClipRect(const Object& object);
    /// The upright screen rectangle around the lines of a text.
    static Rect InkRect(const Text& text);
    /// The texts that are shown, not empty, not transparent and not wholly clipped, from back to front. One
    /// that something else is drawn over still counts.
    static std::vector<Ref<Text>> VisibleTexts();

    /// Lays a shown subtree out at once, for code that needs the sizes before the frame ends.
    static void LayOutNow(Object& root);

    static GlyphAtlas& Glyphs() { return *Get().m_glyphs; }

    void HandleInput();
    void Layout();
    void DrawBehindWorld(DrawList& list);
    void DrawInFront(DrawList& list);

private:
    friend class Canvas;
    friend class UiInputModule;

    void AddCanvas(Canvas& canvas);
    void CoverScreen();
    void ArrangeCanvases();

    /// From back to front.
    std::vector<Canvas*> m_canvases;
    std::vector<UiInputModule*> m_inputModules;
    std::unique_ptr<PointerRouter> m_pointer;
    std::unique_ptr<GlyphAtlas> m_glyphs;

    /// Those of the latest layout, parents first.
    std::vector<Widget*> m_layoutWidgets;
};

}  // namespace hexfront
