#pragma once

#include "engine/core/Color.h"
#include "engine/data/Fields.h"

namespace hexfront {

/// The colours by which a widget tells how rare a thing is.
struct RarityTints {
    static void Describe(Fields<RarityTints>& fields) {
        fields.Add("normalColor", &RarityTints::m_normalColor)
            .Add("rareColor", &RarityTints::m_rareColor)
            .Add("epicColor", &RarityTints::m_epicColor)
            .Add("regendColor", &RarityTints::m_regendColor);
    }

    Color OfItem(int rarity) const {
        switch (rarity) {
            case 2: return m_rareColor;
            case 3: return m_epicColor;
            case 4: return m_regendColor;
            default: return m_normalColor;
        }
    }

    /// Units have no epic grade: theirs goes from rare straight to legend.
    Color OfUnit(int rarity) const { return rarity == 3 ? m_regendColor : OfItem(rarity); }

    Color m_normalColor = kWhite;
    Color m_rareColor{0, 0, 1, 1};
    Color m_epicColor{0, 1, 1, 1};
    Color m_regendColor = Color::FromBytes(255, 235, 4);
};

}  // namespace hexfront
