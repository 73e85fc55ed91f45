#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

class BoardGameUnitScript;
struct SkillRow;

/// Tells what a board skill does, and offers its use or says why not.
class BoardSkillDescriptWindowScript : public Component {
public:
    static void Describe(Fields<BoardSkillDescriptWindowScript>& fields);

    void SetData(const BoardGameUnitScript& unit, const SkillRow& param, int level, Action onEnter);
    void Hide() { SetActive(false); }

private:
    Ref<Text> m_nameText;
    Ref<Text> m_descriptText;
    Ref<Button> m_button;
    Ref<Text> m_alertText;
};

}  // namespace hexfront
