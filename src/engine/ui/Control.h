#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace hexfront {

/// A widget that the player works. It is reached through the graphics on and below its object, and through
/// its bare rectangle when the object has no image. While it is not interactable it is dimmed with all that
/// lies below it, and swallows presses without acting.
class Control : public Widget, public PressHandler {
public:
    static void Describe(Fields<Control>& fields) {
        fields.Add("interactable", &Control::m_isInteractable).Add("disabledTint", &Control::m_disabledTint);
    }

    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable);

    void Decorate(UiView& view) const override;
    bool CatchesPointer() const override;

protected:
    virtual void OnInteractableChanged() {}

private:
    bool m_isInteractable = true;
    Color m_disabledTint{0.55F, 0.55F, 0.58F, 1};
};

}  // namespace hexfront
