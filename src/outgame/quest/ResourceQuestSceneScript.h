/*
 * Declares the resource quest screen, whose own state is just the open tab; the selected quest is
 * kept outside the class.
 */
#pragma once

#include <vector>

#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

class Button;
class InfiniteScroll;

/// A quest list with four fixed tabs of five quests each.
class ResourceQuestSceneScript : public SceneBaseScript {
public:
    static void Describe(Fields<ResourceQuestSceneScript>& fields);

    // Returns true for the tab, enter and back events, and false for other types.
    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

private:
    void Awake() override;

    void OnClickMainButton(int mainButtonIndex);
    void OnClickQuestButton(int questid);
    void OnClickBack();
    void OnUpdateItem(int index, Ref<Object> row);

    Ref<InfiniteScroll> m_scroll;
    Ref<Button> m_goQuestButton;
    std::vector<Ref<Button>> m_mainButtons;
    // Zero-based index of the open tab, combined with a row's index to find its quest.
    int m_stage = 0;
};

}  // namespace hexfront
