#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

class BoardGameUnitScript;

/// Fires the main skill of one member of the platoon. It can be pressed for as long as she lives.
class MainSkillButton : public Component {
public:
    using Unit = Ref<BoardGameUnitScript>;

    static void Describe(Fields<MainSkillButton>& fields) {
        fields.Add("button", &MainSkillButton::m_button).Add("icon", &MainSkillButton::m_icon);
    }

    /// Shows the button, with the unit's face.
    void Bind(Unit unit);
    /// Finds the same member among allies that a reset has rebuilt.
    void Follow(const std::vector<Unit>& allies);

private:
    void Update() override;
    void Press() const;

    Ref<Button> m_button;
    Ref<Image> m_icon;
    Unit m_unit;
    int m_unitId = -1;
};

}  // namespace hexfront
