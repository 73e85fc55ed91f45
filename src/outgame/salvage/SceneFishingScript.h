#pragma once

#include "engine/ui/Widgets.h"
#include "outgame/salvage/FishingRodScript.h"

namespace hexfront {

/// The fishing scene, to which no screen leads. Its one button works the rod.
class SceneFishingScript : public Component {
public:
    static void Describe(Fields<SceneFishingScript>& fields) {
        fields.Add("fishingRod", &SceneFishingScript::m_fishingRod)
            .Add("button", &SceneFishingScript::m_button)
            .Add("image", &SceneFishingScript::m_image);
    }

private:
    void Awake() override { m_button->SetOnClick({this, &SceneFishingScript::OnClick}); }

    void OnClick() {
        m_image->SetActive(false);
        m_fishingRod->Do();
    }

    Ref<FishingRodScript> m_fishingRod;
    Ref<Button> m_button;
    /// The invitation to tap.
    Ref<Image> m_image;
};

}  // namespace hexfront
