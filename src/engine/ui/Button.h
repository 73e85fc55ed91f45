#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace hexfront {

/// Something to click. While it is pressed it is drawn a little darker and smaller with all that lies below
/// it; neither its transform nor its colours are touched for that. A subclass that overrides `OnEnable` or
/// `OnDisable` calls this class's too.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// The click actions that code has added. They run after the template's `onClick`, and are not cloned.
    Event<>& OnClick() { return m_onClick; }
    /// Makes `action` the only one that code has added.
    void SetOnClick(Action action);

    /// Does what a click does: nothing, unless the button is running and interactable.
    void Click();

    bool IsPressed() const { return m_isPressed; }

    /// The image whose sprite is swapped: the one the template names, or else the object's own.
    Ref<Image> GetImage() const { return m_image ? m_image : GetObject().Get<Image>(); }
    void SetImage(Ref<Image> image);

    void Decorate(UiView& view) const override;
    void OnPointerDown(const PointerEvent& event) override { OnPointerHold(event); }
    void OnPointerHold(const PointerEvent& event) override { SetPressed(event.isOverPressed); }
    void OnPointerUp(const PointerEvent& /*event*/) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

protected:
    void OnEnable() override { SwapSprite(); }
    void OnDisable() override { SetPressed(false); }
    void OnInteractableChanged() override;

private:
    void SetPressed(bool isPressed);
    void SwapSprite();

    Ref<Image> m_image;
    SpritePtr m_pressedSprite;
    SpritePtr m_disabledSprite;
    Color m_pressedTint{0.85F, 0.85F, 0.85F, 1};
    float m_pressedScale = 0.96F;
    Hook m_hook;
    Event<> m_onClick;
    bool m_isPressed = false;
};

}  // namespace hexfront
