/*
 * Shows a skill's name, text and level in a window that opens itself when it is filled and stays
 * open until Hide is called, by its owner or by its own close button.
 */
#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "engine/ui/Text.h"
#include "player/UnitData.h"

namespace hexfront {

/// What a skill does at one level.
class SkillDescriptWindow : public Component {
public:
    static void Describe(Fields<SkillDescriptWindow>& fields) {
        fields.Add("nameText", &SkillDescriptWindow::m_nameText)
            .Add("descriptText", &SkillDescriptWindow::m_descriptText)
            .Add("costText", &SkillDescriptWindow::m_costText)
            .Method("OnClickHide", &SkillDescriptWindow::Hide);
    }

    /// `level` counts from 0.
    void SetData(std::string_view skillName, std::string_view text, int level) {
        SetActive(true);
        m_nameText->SetText(skillName);
        m_descriptText->SetText(text);
        // Level 0 reads "Lv. 1". The suffix compares the level before the 1 is added, so
        // kMaxSkillLevel is itself a level that can be reached, and the last one.
        m_costText->SetText(
            fmt::format("Lv. {}{}", level + 1, level >= UnitData::kMaxSkillLevel ? "(MAX)" : ""));
    }
    void Hide() { SetActive(false); }

private:
    Ref<Text> m_nameText;
    Ref<Text> m_descriptText;
    /// The level line.
    Ref<Text> m_costText;
};

}  // namespace hexfront
