#pragma once

#include "data/tables/Entity_UnitParam.h"
#include "engine/ui/Text.h"
#include "framework/LineBreaks.h"
#include "units/status/StatusMessages.h"

namespace hexfront {

/// The tab that tells who a unit is.
class LibraryInspectorScript : public Component {
public:
    static void Describe(Fields<LibraryInspectorScript>& fields) {
        fields.Add("illText", &LibraryInspectorScript::m_illText)
            .Add("unitNameText", &LibraryInspectorScript::m_unitNameText)
            .Add("descriptText", &LibraryInspectorScript::m_descriptText);
    }

    /// The illustrator is credited even while the unit is a secret.
    void SetData(const UnitRow& param, bool isVisible) {
        m_illText->SetText(param.Ill);
        m_unitNameText->SetText(isVisible ? param.CharaName : kUnknownText);
        m_descriptText->SetText(isVisible ? WithLineBreaks(param.Descript) : kUnknownText);
    }

private:
    Ref<Text> m_illText;
    Ref<Text> m_unitNameText;
    Ref<Text> m_descriptText;
};

}  // namespace hexfront
