/*
 * Shows a label and a value as two texts. The caller formats the value beforehand, and two empty
 * strings blank the row, as StatusInspectorScript does for a unit without a weapon.
 */
#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// One row of the stats table.
class StatusParamText : public Component {
public:
    static void Describe(Fields<StatusParamText>& fields) {
        fields.Add("nameText", &StatusParamText::m_nameText).Add("valueText", &StatusParamText::m_valueText);
    }

    void SetParam(std::string_view left, std::string_view right) {
        m_nameText->SetText(left);
        m_valueText->SetText(right);
    }

private:
    Ref<Text> m_nameText;
    Ref<Text> m_valueText;
};

}  // namespace hexfront
