#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemData.h"

namespace hexfront {

class ItemButtonScript;
struct UnitData;

/// One kind of gift on offer. Each tap picks one more of it.
class GiftItemButton : public Component {
public:
    static void Describe(Fields<GiftItemButton>& fields);

    /// With nothing picked. `onClickFunc` runs after every tap.
    void SetData(const UnitData& unitData, int itemId, int held, const Action& onClickFunc);
    void Hide();
    void ResetCount() { SetCount(0); }

    /// The item, whose id is -1 in an empty slot, and how many of it are picked.
    ItemData GetData() const { return {m_itemId, m_count}; }

private:
    static constexpr int MAX_COUNT = 10;

    void SetCount(int count);

    Ref<Image> m_selectImage;
    Ref<ItemButtonScript> m_itemButton;
    Ref<Text> m_selectCountText;
    /// She likes this one.
    Ref<Image> m_favImage;
    int m_count = 0;
    int m_itemId = -1;
};

}  // namespace hexfront
