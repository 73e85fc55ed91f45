#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Button.h"

namespace hexfront {

/// A tab of the item shop. The chosen one is the one that cannot be pressed.
class ShopTypeButton : public Component {
public:
    static void Describe(Fields<ShopTypeButton>& fields) {
        fields.Method("OnClick", &ShopTypeButton::OnClick).Checks(TakesOwn<Button>);
    }

    void OnClick() { OnClickFunc(this); }
    Button& GetButton() const { return *GetObject().Get<Button>(); }

    Callback<Ref<ShopTypeButton>> OnClickFunc;
};

}  // namespace hexfront
