#pragma once

#include "engine/ui/Widgets.h"
#include "player/UnitData.h"

namespace hexfront {

/// One member's slot on the platoon panel.
class PlatoonNodeScript : public Component {
public:
    static void Describe(Fields<PlatoonNodeScript>& fields);

    /// Null empties the slot.
    void SetData(const UnitData* data);
    void ResetData();

    /// All three are 0 for an empty slot.
    int GetFuelCost() const;
    int GetBulletCost() const;
    int GetPowerScore() const { return m_powerScore; }

private:
    /// The panel outlives the save that its members came from, so it keeps only their rows.
    const UnitRow* m_row = nullptr;
    int m_powerScore = 0;

    Ref<Text> m_CharaNameText;
    Ref<Text> m_levelText;
    Ref<Text> m_levelNameText;
    Ref<Text> m_powerScoreText;
    Ref<Text> m_powerScoreNameText;
    Ref<Image> m_charaImage;
};

}  // namespace hexfront
