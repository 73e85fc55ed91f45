/*
 * Fills a calendar screen when it wakes: a cell's place in the list gives the day for its label
 * and name tag, and the button leads back to the screen below.
 */
#include "outgame/title/SceneLoginBonus.h"

#include "engine/ui/Text.h"
#include "framework/screens/SceneLoader.h"
#include "framework/ui/FieldChecks.h"
#include "units/items/NameTagItemButtonScript.h"

namespace hexfront {

void SceneLoginBonus::Describe(Fields<SceneLoginBonus>& fields) {
    fields.Add("objs", &SceneLoginBonus::m_objs)
        .Add("button", &SceneLoginBonus::m_button)
        .Checks(TakesWithin<Text>(From(&SceneLoginBonus::m_objs)))
        .Checks(TakesWithin<NameTagItemButtonScript>(From(&SceneLoginBonus::m_objs)))
        .Checks(Tappable("button", &SceneLoginBonus::m_button));
}

void SceneLoginBonus::Awake() {
    // Going back unloads a sub-screen and also hands the buttons back to the screen below.
    m_button->SetOnClick(&SceneLoader::LoadBackScene);
    // The order of `m_objs` sets the day, so moving a cell renumbers it: the first reads "1日目",
    // the second "2日目".
    for (int day = 1; const Ref<Object>& cell : m_objs) {
        cell->GetInChildren<Text>()->SetText(fmt::format("{}日目", day));
        cell->GetInChildren<NameTagItemButtonScript>()->SetData(day, 1, nullptr);
        ++day;
    }
}

}  // namespace hexfront
