#pragma once

#include <optional>
#include <vector>

#include "data/tables/Entity_EventQuest.h"
#include "data/tables/Entity_QuestGroup.h"
#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

class Button;
class InfiniteScroll;
class QuestPicture;
class SelectStageButton;
class SkipBattleWindowScript;
class Text;

enum class QuestType { Normal, Event, Resource };

/// The list of the story's quests, the resource quests or an event's: a tab for each group, and a row for
/// each quest of the open group that is unlocked.
class QuestListScript : public SceneBaseScript {
public:
    static void Describe(Fields<QuestListScript>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    /// Says what the next list is to show.
    static void SetQuests(QuestType type, std::vector<int> groupIds,
                          std::optional<EventQuestRow> event = std::nullopt) {
        questType = type;
        QUEST_LIST = std::move(groupIds);
        Event = std::move(event);
    }
    static bool IsEvent() { return questType == QuestType::Event; }
    static bool IsResource() { return questType == QuestType::Resource; }

    /// The groups, in the order of their tabs.
    static inline std::vector<int> QUEST_LIST;
    static inline QuestType questType = QuestType::Normal;
    /// Rows are kept as copies here, because these outlive the tables when the game restarts.
    static inline std::optional<EventQuestRow> Event;
    /// The group that was opened last, in any list.
    static inline std::optional<QuestGroupRow> m_questGroup;
    /// The quest of the last battle, and whether the last victory was a first clear.
    static inline int QuestId = 0;
    static inline bool IsFirstClear = false;

private:
    void Awake() override;

    void SetUpTabs();
    static void SetUpScenery();
    void SelectDefault();

    void OpenTab(int index);
    void OnClickMainButton(const QuestGroupRow& group);
    void OnClickQuestButton(int questid);
    void ShowSelection();
    void OnClickBack();
    void OnUpdateItem(int index, Ref<Object> row);

    Ref<InfiniteScroll> m_scroll;
    Ref<Button> m_goQuestButton;
    Ref<Button> m_skipQuestButton;
    std::vector<Ref<SelectStageButton>> m_mainButtons;
    Ref<SkipBattleWindowScript> m_skipBattleWindow;
    Ref<Text> m_questNameText;
    Ref<Text> m_groupNameText;
    Ref<QuestPicture> m_picture;
    /// Shown in place of the rows while there are none.
    Ref<Object> m_lockedNote;
};

}  // namespace hexfront
