/*
 * Wraps the images and the button of one panel cell, so that its owner can set icon, state colour,
 * selection and click action separately.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Button.h"

namespace hexfront {

/// One cell of the skill panel.
class HexButton : public Component {
public:
    static void Describe(Fields<HexButton>& fields) {
        fields.Add("selectImage", &HexButton::m_selectImage)
            .Add("baseImage", &HexButton::m_baseImage)
            .Add("noSelectColor", &HexButton::m_noSelectColor)
            .Add("selectColor", &HexButton::m_selectColor)
            .Add("iconImage", &HexButton::m_iconImage)
            .Add("button", &HexButton::m_button);
    }

    /// Null hides the icon.
    void SetIconImage(SpritePtr sprite) {
        // The test must come before std::move, since the pointer can't be relied on to tell
        // afterwards.
        m_iconImage->SetEnabled(sprite != nullptr);
        m_iconImage->SetSprite(std::move(sprite));
    }
    void SetOnClickListener(Action action) { m_button->SetOnClick(std::move(action)); }
    void SetColor(Color color) { m_baseImage->SetColor(color); }

    // Selection tints its own image, not the base image that SetColor uses, so selecting a cell
    // leaves its state colour alone.
    void Select() { m_selectImage->SetColor(m_selectColor); }
    void UnSelect() { m_selectImage->SetColor(m_noSelectColor); }

private:
    Ref<Image> m_selectImage;
    Ref<Image> m_baseImage;
    Color m_noSelectColor = kWhite;
    Color m_selectColor = kWhite;
    Ref<Image> m_iconImage;
    Ref<Button> m_button;
};

}  // namespace hexfront
