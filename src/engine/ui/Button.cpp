/*
 * Turns presses into a pressed flag, a swapped sprite and a click. The header's pointer handlers
 * feed `SetPressed` and `Click`; each change of the flag or of interactability ends in
 * `SwapSprite`, while `Decorate` derives the pressed look from the flag when drawing.
 */
#include "engine/ui/Button.h"

namespace hexfront {

void Button::Describe(Fields<Button>& fields) {
    fields.Include<Control>()
        .Add("onClick", &Button::m_hook)
        .Add("image", &Button::m_image)
        .MayBeEmpty()
        .Add("pressedSprite", &Button::m_pressedSprite)
        .MayBeEmpty()
        .Add("disabledSprite", &Button::m_disabledSprite)
        .MayBeEmpty()
        .Add("pressedTint", &Button::m_pressedTint)
        .Add("pressedScale", &Button::m_pressedScale);
}

void Button::SetOnClick(Action action) {
    m_onClick.Clear();
    m_onClick.Add(std::move(action));
}

void Button::Click() {
    if (!IsRunning() || !IsInteractable()) return;
    m_hook();
    m_onClick();
}

void Button::SetImage(Ref<Image> image) {
    m_image = image;
    SwapSprite();
}

void Button::Decorate(UiView& view) const {
    Control::Decorate(view);
    if (!m_isPressed) return;
    view.tint = view.tint * m_pressedTint;
    // Scaling about the centre: with a centre at 100 and a scale of 0.96 the offset is 4, so 100
    // maps to 4 + 96 and stays put.
    const Vec3 center(view.rect.Center(), 0);
    view.toScreen =
        view.toScreen * Affine::From(center * (1 - m_pressedScale), kNoRotation, Vec3(m_pressedScale));
}

void Button::OnInteractableChanged() {
    m_isPressed = false;
    SwapSprite();
}

void Button::SetPressed(bool isPressed) {
    m_isPressed = isPressed && IsInteractable();
    SwapSprite();
}

void Button::SwapSprite() {
    const Ref<Image> image = m_pressedSprite || m_disabledSprite ? GetImage() : nullptr;
    if (!image) return;
    if (IsInteractable()) {
        image->SetStandIn(m_isPressed ? m_pressedSprite : nullptr);
    } else {
        image->SetStandIn(m_disabledSprite);
    }
}

}  // namespace hexfront
