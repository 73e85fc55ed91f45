/*
 * Lists a sweep's winnings until the enter button closes the list.
 */
#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace hexfront {

class Button;
class ItemButtonScript;
struct QuestResultData;

/// The items that a sweep has won.
class SkipResultWindow : public Component {
public:
    static void Describe(Fields<SkipResultWindow>& fields);

    void SetData(const QuestResultData& result);
    void Hide() { m_base->SetActive(false); }

private:
    void Awake() override;

    // Their number limits how many items can be shown.
    std::vector<Ref<ItemButtonScript>> m_items;
    // Switched on and off in place of the component's own object.
    Ref<Object> m_base;
    Ref<Button> m_enterButton;
};

}  // namespace hexfront
