/*
 * Shows the price it is handed as an amount and an icon, and can be pressed only if the caller
 * says so; it checks no stock itself.
 */
#pragma once

#include "assets/StreamingAssetManager.h"
#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// A draw button, with what the draw costs.
class GachaButtonScript : public Component {
public:
    static void Describe(Fields<GachaButtonScript>& fields) {
        fields.Add("valueText", &GachaButtonScript::m_valueText)
            .Add("itemImage", &GachaButtonScript::m_itemImage)
            .Add("button", &GachaButtonScript::m_button);
    }

    void SetData(const ItemRow& itemParam, int itemValue, bool canGacha) {
        // A price that is out of reach still gets its amount and icon below; just the press is
        // barred.
        m_button->SetInteractable(canGacha);
        m_valueText->SetNumber(itemValue);
        m_itemImage->SetSprite(StreamingAssetManager::GetInstance()->LoadItemIcon(itemParam));
    }

private:
    Ref<Text> m_valueText;
    Ref<Image> m_itemImage;
    Ref<Button> m_button;
};

}  // namespace hexfront
