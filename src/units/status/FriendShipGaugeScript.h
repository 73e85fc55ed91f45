#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// The heart that fills as a unit's friendship nears its next level.
class FriendShipGaugeScript : public Component {
public:
    static void Describe(Fields<FriendShipGaugeScript>& fields) {
        fields.Add("text", &FriendShipGaugeScript::m_text)
            .Add("fillImage", &FriendShipGaugeScript::m_fillImage);
    }

    void SetData(int level, float rate) {
        SetActive(true);
        m_text->SetNumber(level);
        m_fillImage->SetFillAmount(rate);
    }
    void Hide() { SetActive(false); }

private:
    Ref<Text> m_text;
    Ref<Image> m_fillImage;
};

}  // namespace hexfront
