#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Links.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/UiView.h"

namespace hexfront {

/// A component that takes part in a canvas. The `UiSystem` calls these hooks while it runs; a widget
/// overrides those that it needs. All but `Settle` must leave the tree of objects as it is.
class Widget : public Component {
public:
    /// Whether it starts a tree of its own, which the walk over the tree around it leaves out.
    virtual bool IsCanvas() const { return false; }

    /// Changes how its object and everything below appears, to the eye and to the pointer.
    virtual void Influence(UiView& /*view*/) const {}
    /// The same for the eye alone.
    virtual void Decorate(UiView& /*view*/) const {}
    virtual void Draw(const UiView& /*view*/, DrawList& /*list*/) const {}
    virtual void DrawOverChildren(const UiView& /*view*/, DrawList& /*list*/) const {}

    /// Whether the pointer stops at its object's rectangle.
    virtual bool CatchesPointer() const { return false; }

    /// The extent that it would like its object to have, if it minds. Heights are asked after widths are set.
    virtual std::optional<float> PreferredExtent(Axis /*axis*/) const { return std::nullopt; }

    /// Whether the three hooks below are called, at the end of each frame.
    virtual bool TakesPartInLayout() const { return false; }
    /// Sizes its own object. Children come before their parent.
    virtual void Fit(Axis /*axis*/) {}
    /// Places its object's children. Parents come first.
    virtual void Arrange(Axis /*axis*/) {}
    /// Reacts to the finished layout. True when that may have changed it.
    virtual bool Settle() { return false; }
};

/// Calls `visit` with each running widget of the object.
template <class Visit>
void ForEachWidget(const Object& object, const Visit& visit) {
    for (const auto& component : object.Components()) {
        if (component->IsRunning() && component->GetType().isWidget) visit(static_cast<Widget&>(*component));
    }
}

}  // namespace hexfront
