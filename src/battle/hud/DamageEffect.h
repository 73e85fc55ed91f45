#pragma once

#include <string_view>
#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// A number that hops up where a shot has landed, and removes itself.
class DamageEffect : public Component {
public:
    static void Describe(Fields<DamageEffect>& fields);

    /// One with more digits than there are slots shows its lowest.
    void Begin(int damage, bool isOnAlly);
    void Miss() { Show("miss", m_missColor); }

private:
    void Show(std::string_view characters, Color color);
    Task HopCor(Ref<Text> slot, char character, float delay);

    /// From right to left.
    std::vector<Ref<Text>> m_textList;
    Color m_enemyColor;
    Color m_allyColor;
    Color m_missColor;
};

}  // namespace hexfront
