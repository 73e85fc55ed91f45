#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Image.h"
#include "framework/ui/FieldChecks.h"

namespace hexfront {

struct UnitRow;

/// The row of icons for a unit's vehicle classes.
class CharacterTypeScript : public Component {
public:
    static void Describe(Fields<CharacterTypeScript>& fields) {
        fields.Add("objs", &CharacterTypeScript::m_objs)
            .Checks(EachCarries<Image, Where::InIt>("objs", &CharacterTypeScript::m_objs));
    }

    void SetData(const UnitRow& param);

private:
    /// The icon is the first image in each slot.
    std::vector<Ref<Object>> m_objs;
};

}  // namespace hexfront
