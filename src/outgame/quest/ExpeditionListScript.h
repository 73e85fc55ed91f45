/*
 * Declares a component that keeps one stage index as its state and has separate handlers for the
 * tabs, the quest rows, the reward chips and the scroll's row updates. The widget classes are only
 * named here, so code that calls them needs their headers.
 */
#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace hexfront {

class Button;
class InfiniteScroll;
class ItemButtonScript;
class ItemDescriptView;

/// The stages of the expedition screen, five quests to each.
class ExpeditionListScript : public Component {
public:
    static void Describe(Fields<ExpeditionListScript>& fields);

private:
    void Awake() override;
    void Start() override;

    void OnClickMainButton(int mainButtonIndex);
    void OnClickQuestButton(int questid);
    void OnClickGoQuest();
    void OnClickRewardButton(Ref<ItemButtonScript> itemButton);
    void OnClickBack();
    void OnUpdateItem(int index, Ref<Object> row);

    Ref<InfiniteScroll> m_scroll;
    Ref<ItemDescriptView> m_itemDescriptView;
    Ref<Button> m_goQuestButton;
    Ref<Object> m_mainButtonsParent;
    std::vector<Ref<Button>> m_mainButtons;
    // Zero-based, so the first stage is current until another is stored.
    int m_stage = 0;
};

}  // namespace hexfront
