#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Text.h"

namespace hexfront {

struct UnitData;

/// The popup that puts a unit's friendship into words. The next press, anywhere, closes it.
class FriendShipDescriptWindowScript : public Component {
public:
    static void Describe(Fields<FriendShipDescriptWindowScript>& fields) {
        fields.Add("paramText", &FriendShipDescriptWindowScript::m_paramText)
            .Add("descriptText", &FriendShipDescriptWindowScript::m_descriptText);
    }

    void Show(const UnitData& unitData);
    void Hide() { SetActive(false); }

private:
    void Start() override { Hide(); }
    void Update() override;

    Ref<Text> m_paramText;
    Ref<Text> m_descriptText;
};

}  // namespace hexfront
