#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hexfront {

struct UnitData;
struct UnitRow;

/// The card of one of a unit's three skills.
class SkillButtonScript : public Component {
public:
    static void Describe(Fields<SkillButtonScript>& fields);

    /// `index` is a `skill_slot`.
    void SetData(const UnitData& unitData, int index);
    /// The name of her main skill alone.
    void SetData(const UnitRow& unitParam);

    Ref<Button> GetButton() const { return GetObject().Get<Button>(); }

private:
    Ref<Image> m_iconImage;
    Ref<Image> m_iconColorImage;
    Ref<Image> m_frameImage;
    Ref<Text> m_skillNameText;
    Ref<Text> m_levelText;
};

}  // namespace hexfront
