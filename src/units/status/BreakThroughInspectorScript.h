#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hexfront {

class ItemButtonScript;
struct UnitData;

/// The tab that spends a unit's own parts on her break-throughs, and lists what each of them gives.
class BreakThroughInspectorScript : public Component {
public:
    static void Describe(Fields<BreakThroughInspectorScript>& fields);

    void SetData(const UnitData* unitData, const Action& onSuccess);

private:
    Ref<ItemButtonScript> m_itemButton;
    Ref<Button> m_button;
    /// One for each step. A text's parent is its row, which is hidden for a unit without that step.
    std::vector<Ref<Text>> m_breakThroughTexts;
    Ref<Text> m_exText;
};

}  // namespace hexfront
