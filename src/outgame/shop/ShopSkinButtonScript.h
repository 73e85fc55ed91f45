#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

struct ShopSkinRow;
struct UnitSkinRow;

/// A card of the skin shop: a strip of the look's stand picture, its names and its price.
class ShopSkinButtonScript : public Component {
public:
    static void Describe(Fields<ShopSkinButtonScript>& fields);

    void SetData(const ShopSkinRow& offer, const UnitSkinRow& skin, bool isSelected, Action onClick);

private:
    void ShowPicture(const UnitSkinRow& skin, const SpritePtr& picture);

    /// It is larger than its parent, which clips it.
    Ref<Image> m_image;
    Ref<Text> m_priceText;
    Ref<Text> m_skinNameText;
    Ref<Text> m_unitNameText;
    Ref<Object> m_soldOutObj;
    Ref<Object> m_selectObj;
    int m_skinId = -1;
};

}  // namespace hexfront
