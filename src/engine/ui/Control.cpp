/*
 * Keeps the interactable flag and dims the view while it is off.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Image.h"

namespace hexfront {

void Control::SetInteractable(bool isInteractable) {
    // The flag is stored before the call, since overrides read it through `IsInteractable`.
    if (std::exchange(m_isInteractable, isInteractable) != isInteractable) OnInteractableChanged();
}

void Control::Decorate(UiView& view) const {
    if (!m_isInteractable) view.tint = view.tint * m_disabledTint;
}

bool Control::CatchesPointer() const {
    return !GetObject().Get<Image>();
}

}  // namespace hexfront
