#pragma once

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
    void Miss();

    /// How many decimal digits a number from 0 up has, and the one at `point`, where 1 is the ones.
    static int Digit(int number) { return number < 10 ? 1 : 1 + Digit(number / 10); }
    static int GetPointDigit(int number, int point) {
        return point > 1 ? GetPointDigit(number / 10, point - 1) : number % 10;
    }

private:
    /// Colours the slots, and centres a row of `count` of them on the hit.
    void LayOut(int count, Color color) const;
    /// Does nothing beyond the last slot.
    void SetChar(int index, char character);
    Task HopCor(Ref<Text> slot, char character, float delay);

    /// From right to left.
    std::vector<Ref<Text>> m_textList;
    Color m_enemyColor;
    Color m_allyColor;
    Color m_missColor;
};

}  // namespace hexfront
