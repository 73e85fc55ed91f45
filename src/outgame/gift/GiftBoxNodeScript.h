#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

class ItemButtonScript;
struct GiftItemData;

/// One gift of the gift box's list. The whole row is a button.
class GiftBoxNodeScript : public Component {
public:
    static void Describe(Fields<GiftBoxNodeScript>& fields);

    /// Null hides the row. A gift that has been received is greyed.
    void SetData(const GiftItemData* data, bool isAlreadyGet);
    void SetOnClickFunc(Action action) { GetObject().Get<Button>()->SetOnClick(std::move(action)); }

private:
    Ref<Text> m_nameText;
    Ref<Text> m_descriptText;
    std::vector<Ref<ItemButtonScript>> m_itemButtons;
};

}  // namespace hexfront
