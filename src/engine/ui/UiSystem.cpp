#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <span>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace hexfront {

namespace {

/// Whether a walk takes in what is only for show, such as the shrinking of a pressed button.
enum class Sense { Pointer, Eye };

bool HasCanvas(const Object& object) {
    bool hasCanvas = false;
    ForEachWidget(object, [&hasCanvas](const Widget& widget) { hasCanvas = hasCanvas || widget.IsCanvas(); });
    return hasCanvas;
}

template <class Visit>
void ForEachChildOnCanvas(const Object& object, const Visit& visit) {
    for (const auto& child : object.Children()) {
        if (child->IsShown() && !HasCanvas(*child)) visit(*child);
    }
}

/// Calls `enter` for each object from back to front, and `leave` once its children are done.
template <Sense kSense, class Enter, class Leave>
void Walk(Object& object, UiView view, const Enter& enter, const Leave& leave) {
    ForEachWidget(object, [&view](const Widget& widget) {
        widget.Influence(view);
        if constexpr (kSense == Sense::Eye) widget.Decorate(view);
    });
    enter(object, view);
    ForEachChildOnCanvas(object,
                         [&](Object& child) { Walk<kSense>(child, view.Enter(child), enter, leave); });
    leave(object, view);
}

template <Sense kSense, class Enter>
void WalkCanvases(std::span<Canvas* const> canvases, const Enter& enter) {
    for (const Canvas* canvas : canvases) {
        Object& root = canvas->GetObject();
        Walk<kSense>(root, UiView::Of(root), enter, [](const Object&, const UiView&) {});
    }
}

/// The view that a walk would reach the object with; none when it is on no canvas.
std::optional<UiView> ViewOnCanvas(const Object& object) {
    std::optional<UiView> view;
    if (HasCanvas(object)) {
        view = UiView::Of(object);
    } else if (const Ref<Object> parent = object.Parent(); parent && (view = ViewOnCanvas(*parent))) {
        view = view->Enter(object);
    }
    if (view) ForEachWidget(object, [&view](const Widget& widget) { widget.Influence(*view); });
    return view;
}

bool PassesFilters(const Object& object, Vec2 point) {
    for (const auto& component : object.Components()) {
        const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
        if (filter != nullptr && component->IsRunning() && !filter->IsRaycastLocationValid(point))
            return false;
    }
    return !object.Parent() || PassesFilters(*object.Parent(), point);
}

/// Whether a widget of the object catches the pointer: of those that run, or when `isBuilt`, of those that
/// will run once it is shown.
bool CatchesPointer(const Object& object, bool isBuilt = false) {
    return std::ranges::any_of(object.Components(), [isBuilt](const auto& component) {
        return (isBuilt ? component->IsEnabled() : component->IsRunning()) && component->GetType().isWidget &&
               static_cast<const Widget&>(*component).CatchesPointer();
    });
}

/// What the widgets of the object that will run once it is shown make of the view.
void InfluenceOnceShown(const Object& object, UiView& view) {
    for (const auto& component : object.Components()) {
        if (component->IsEnabled() && component->GetType().isWidget)
            static_cast<const Widget&>(*component).Influence(view);
    }
}

/// Whether it is shown and not flattened to nothing, so that what lies on it can be reached.
bool IsReachable(const Object& object) {
    const Vec3 scale = object.LocalScale();
    return object.IsActive() && scale.x != 0 && scale.y != 0;
}

/// An area along each axis: a size of its own, or a share of its parent's where its anchors stretch.
bool HasArea(const Object& object) {
    const Vec2 size = object.SizeDelta();
    const Vec2 stretch = object.Anchors().Size();
    return (stretch.x > 0 || size.x > 0) && (stretch.y > 0 || size.y > 0);
}

/// Whether the object, or one below it that can be reached, catches the pointer over an area.
bool CatchesWithin(const Object& object, UiView view) {
    InfluenceOnceShown(object, view);
    if (!view.takesPointer) return false;
    if (CatchesPointer(object, true) && HasArea(object)) return true;
    return std::ranges::any_of(object.Children(), [&view](const auto& child) {
        return IsReachable(*child) && CatchesWithin(*child, view);
    });
}

bool IsHit(const Object& object, const UiView& view, Vec2 point) {
    return view.takesPointer && view.Covers(point) && CatchesPointer(object) && PassesFilters(object, point);
}

void CollectLayoutWidgets(const Object& object, std::vector<Widget*>& widgets) {
    ForEachWidget(object, [&widgets](Widget& widget) {
        if (widget.TakesPartInLayout()) widgets.push_back(&widget);
    });
    ForEachChildOnCanvas(object, [&widgets](const Object& child) { CollectLayoutWidgets(child, widgets); });
}

// All widths are settled first, because the height of a wrapped text follows from its width.
void Arrange(std::span<Widget* const> parentsFirst) {
    for (const Axis axis : {kAxisX, kAxisY}) {
        std::for_each(parentsFirst.rbegin(), parentsFirst.rend(),
                      [axis](Widget* widget) { widget->Fit(axis); });
        for (Widget* widget : parentsFirst) widget->Arrange(axis);
    }
}

void DrawCanvas(const Canvas& canvas, DrawList& list) {
    const auto drawWith = [&list](auto draw) {
        return [&list, draw](const Object& object, const UiView& view) {
            if (view.tint.a <= 0) return;
            list.SetClip(view.clip);
            ForEachWidget(object, [&](const Widget& widget) { (widget.*draw)(view, list); });
        };
    };
    Object& root = canvas.GetObject();
    Walk<Sense::Eye>(root, UiView::Of(root), drawWith(&Widget::Draw), drawWith(&Widget::DrawOverChildren));
    list.SetClip({Vec2(0), list.ScreenSize()});
}

}  // namespace

UiSystem::UiSystem()
    : m_pointer(std::make_unique<PointerRouter>()), m_glyphs(std::make_unique<GlyphAtlas>()) {}

UiSystem::~UiSystem() = default;

void UiSystem::Raycast(Vec2 point, std::vector<Ref<Object>>& hits) {
    hits.clear();
    WalkCanvases<Sense::Pointer>(Get().m_canvases, [&](Object& object, const UiView& view) {
        if (IsHit(object, view, point)) hits.emplace_back(&object);
    });
    std::ranges::reverse(hits);
}

bool UiSystem::CanBeTapped(const Button& button, const Object& root) {
    if (!button.IsEnabled() || !button.IsInteractable()) return false;
    const Object& own = button.GetObject();
    // What lies above the button, up to the root that is to be shown.
    std::vector<const Object*> above;
    for (const Object* object = &own; object != &root; object = object->Parent().Get()) {
        if (object == nullptr || !IsReachable(*object)) return false;
        if (object != &own) above.push_back(object);
    }
    if (&own != &root) above.push_back(&root);
    UiView view;
    for (auto object = above.rbegin(); object != above.rend(); ++object) InfluenceOnceShown(**object, view);
    return CatchesWithin(own, view);
}

Ref<Object> UiSystem::TopHit(Vec2 point) {
    Ref<Object> top;
    WalkCanvases<Sense::Pointer>(Get().m_canvases, [&](Object& object, const UiView& view) {
        if (IsHit(object, view, point)) top = &object;
    });
    return top;
}

Ref<Button> UiSystem::ButtonAt(Vec2 point) {
    return dynamic_cast<Button*>(PointerTarget<PressHandler>::Nearest(TopHit(point)).GetComponent().Get());
}

Rect UiSystem::ScreenRect(const Object& object) {
    const UiView view = UiView::Of(object);
    return view.Bounds(view.rect);
}

Rect UiSystem::VisibleRect(const Object& object) {
    const std::optional<UiView> view = object.IsShown() ? ViewOnCanvas(object) : std::nullopt;
    return view ? view->Bounds(view->rect).Intersection(view->clip) : Rect{};
}

Rect UiSystem::ClipRect(const Object& object) {
    const std::optional<UiView> view = ViewOnCanvas(object);
    return view ? view->clip : Rect{};
}

Rect UiSystem::InkRect(const Text& text) {
    const UiView view = UiView::Of(text.GetObject());
    return view.Bounds(text.InkRect());
}

std::vector<Ref<Text>> UiSystem::VisibleTexts() {
    std::vector<Ref<Text>> texts;
    WalkCanvases<Sense::Eye>(Get().m_canvases, [&texts](const Object& object, const UiView& view) {
        ForEachWidget(object, [&](Widget& widget) {
            auto* text = dynamic_cast<Text*>(&widget);
            if (text != nullptr && text->GetColor().a > 0 && view.Shows(text->InkRect()))
                texts.emplace_back(text);
        });
    });
    return texts;
}

void UiSystem::LayOutNow(Object& root) {
    std::vector<Widget*> widgets;
    CollectLayoutWidgets(root, widgets);
    Arrange(widgets);
}

void UiSystem::HandleInput() {
    CoverScreen();
    if (m_inputModules.empty()) return m_pointer->Process();
    UiInputModule& module = *m_inputModules.back();
    m_pointer->Cancel();
    module.Guard([&module] { module.Process(); });
}

void UiSystem::Layout() {
    ArrangeCanvases();
    bool hasChanged = false;
    for (Widget* widget : m_layoutWidgets) {
        if (widget->IsRunning()) widget->Guard([&] { hasChanged = widget->Settle() || hasChanged; });
    }
    if (hasChanged) ArrangeCanvases();
}

void UiSystem::DrawBehindWorld(DrawList& list) {
    m_glyphs->BeginPicture();
    for (const Canvas* canvas : m_canvases) {
        if (canvas->Order() < 0) DrawCanvas(*canvas, list);
    }
}

void UiSystem::DrawInFront(DrawList& list) {
    for (const Canvas* canvas : m_canvases) {
        if (canvas->Order() >= 0) DrawCanvas(*canvas, list);
    }
}

void UiSystem::AddCanvas(Canvas& canvas) {
    std::erase(m_canvases, &canvas);
    m_canvases.insert(std::ranges::upper_bound(m_canvases, canvas.Order(), {}, &Canvas::Order), &canvas);
}

void UiSystem::CoverScreen() {
    for (Canvas* canvas : m_canvases) canvas->CoverScreen();
}

void UiSystem::ArrangeCanvases() {
    CoverScreen();
    m_layoutWidgets.clear();
    for (const Canvas* canvas : m_canvases) CollectLayoutWidgets(canvas->GetObject(), m_layoutWidgets);
    Arrange(m_layoutWidgets);
}

}  // namespace hexfront
