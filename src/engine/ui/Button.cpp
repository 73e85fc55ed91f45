#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/data/Reader.h"
#include "engine/ui/layout/FitToContent.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace hexfront {
namespace {

bool HasSize(const Object& object) {
    const Vec2 size = object.SizeDelta();
    const Vec2 stretch = object.Anchors().Size();
    return (stretch.x > 0 || size.x > 0) && (stretch.y > 0 || size.y > 0);
}

/// A button sized to nothing along an axis that its anchors do not stretch cannot be tapped, unless a layout
/// or its content sizes it, or a widget below it has a size and takes the taps for it. The root of a template
/// is sized by where it is put.
void HasAnAreaToTap(const Value& fields, const Button& button, Reader& reader) {
    const Object& object = button.GetObject();
    const Ref<Object> parent = object.Parent();
    if (!parent || parent->Get<LayoutGroup>() || object.Get<FitToContent>() || HasSize(object)) return;
    const bool isCaughtBelow = std::ranges::any_of(object.Children(), [](const auto& child) {
        return child->Search([](const Object& below) { return below.Get<Widget>() && HasSize(below); });
    });
    if (!isCaughtBelow)
        reader.Fail(fields, "Button has nothing to tap: it has no size where its anchors do not stretch");
}

}  // namespace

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
        .Add("pressedScale", &Button::m_pressedScale)
        .Checks(&HasAnAreaToTap);
}

bool CanBeTapped(const Button& button, const Object& root) {
    if (!button.IsEnabled() || !button.IsInteractable()) return false;
    for (const Object* object = &button.GetObject(); object != &root; object = object->Parent().Get()) {
        if (object == nullptr || !object->IsActive()) return false;
    }
    return true;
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
