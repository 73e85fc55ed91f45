#pragma once

#include "story/chara/CharaImageScript.h"

namespace hexfront {

/// Fills the stand picture on its object with a look that the template names.
class FixedLook : public Component {
public:
    static void Describe(Fields<FixedLook>& fields) {
        fields.Add("unit", &FixedLook::m_unitId)
            .Add("look", &FixedLook::m_skinIndex)
            .Checks(TakesOwn<CharaImageScript>);
    }

private:
    void Start() override { GetObject().Get<CharaImageScript>()->SetData(m_unitId, m_skinIndex); }

    int m_unitId = 0;
    int m_skinIndex = 0;
};

}  // namespace hexfront
