#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

class BoardGameUnitScript;

/// One board skill in a unit's popup. It opens the skill's description.
class BoardSkillButtonScript : public Component {
public:
    static void Describe(Fields<BoardSkillButtonScript>& fields);

    /// An id that names no skill hides the button.
    void SetData(Ref<BoardGameUnitScript> unit, int skillId, int level, bool isUsed);

private:
    Ref<Image> m_iconImage;
    Ref<Image> m_iconColorImage;
    Ref<Text> m_skillNameText;
    Ref<Button> m_button;
};

}  // namespace hexfront
