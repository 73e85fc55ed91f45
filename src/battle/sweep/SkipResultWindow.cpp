/*
 * Shows the items of a sweep's result on a fixed set of buttons. The window hides itself on waking
 * and opens when SetData is called.
 */
#include "battle/sweep/SkipResultWindow.h"

#include "data/Bounded.h"
#include "engine/ui/Button.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

void SkipResultWindow::Describe(Fields<SkipResultWindow>& fields) {
    fields.Add("items", &SkipResultWindow::m_items)
        .Add("base", &SkipResultWindow::m_base)
        .Add("enterButton", &SkipResultWindow::m_enterButton);
}

void SkipResultWindow::Awake() {
    m_enterButton->SetOnClick({this, &SkipResultWindow::Hide});
    Hide();
}

void SkipResultWindow::SetData(const QuestResultData& result) {
    m_base->SetActive(true);
    for (int index = 0; const Ref<ItemButtonScript>& button : m_items) {
        // Past the last item this is null: with 3 items and 5 buttons, the last 2 buttons are
        // hidden.
        const ItemResultData* item = ElementAt(result.items, index++);
        item != nullptr ? button->SetData(*item) : button->Hide();
    }
}

}  // namespace hexfront
