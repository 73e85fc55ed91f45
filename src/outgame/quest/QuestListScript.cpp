/*
 * Runs the quest list screen from three pieces of state: the static group ids behind the tabs, the
 * static copy of the group opened last, and the selected quest in QuestDataReceiver. Opening a tab
 * stores its group, clears the selection and sizes the scroll to the unlocked rows; tapping a row
 * stores its quest and refreshes the buttons and the highlight. The stored group outlives the
 * screen, so the next visit combines it with the last battle's result to choose where to start.
 * The scroll asks for rows by index, and they are filled from the stored group.
 */
#include "outgame/quest/QuestListScript.h"

#include "battle/sweep/SkipBattleWindowScript.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "framework/frame/BackGroundImageScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "framework/sound/BgmManager.h"
#include "framework/ui/InfiniteScroll.h"
#include "outgame/quest/QuestMenus.h"
#include "outgame/quest/QuestNodeScript.h"
#include "outgame/quest/QuestPicture.h"
#include "outgame/quest/QuestProgress.h"
#include "outgame/quest/SelectStageButton.h"
#include "player/QuestDataReceiver.h"

namespace hexfront {
namespace {

// Serves both as the id of no quest in QuestDataReceiver and as the id of the placeholder group
// when there is nothing to open.
constexpr int kNoSelection = -1;

const QuestRow* FindQuest(int questId) {
    return LocalDBAccesser::GetInstance()->GetQuestData(questId);
}

// Null when the tab lies past the end of the list as well as when its id has no group row, so
// callers need one test for both.
const QuestGroupRow* GroupOfTab(int index) {
    const int* groupId = ElementAt(QuestListScript::QUEST_LIST, index);
    return groupId != nullptr ? LocalDBAccesser::GetInstance()->GetQuestGroup(*groupId) : nullptr;
}

std::vector<const QuestGroupRow*> ListedGroups() {
    std::vector<const QuestGroupRow*> groups;
    for (int index = 0; index < std::ssize(QuestListScript::QUEST_LIST); ++index) {
        // Ids without a row are dropped, so a position in this result is not necessarily a tab
        // index.
        if (const QuestGroupRow* group = GroupOfTab(index)) groups.push_back(group);
    }
    return groups;
}

/// The ids of the group's quests that exist.
std::vector<int> PlayableQuests(const QuestGroupRow& group) {
    // Works on a copy, because the erase below must not alter the table's own row.
    std::vector<int> ids = group.QuestIds;
    std::erase_if(ids, [](int id) { return FindQuest(id) == nullptr; });
    return ids;
}

/// What the search for the newest group makes of one whose first quest does not exist.
enum class MissingQuest { SkipsGroup, SkipsQuest, EndsSearch };

/// The last of the leading groups whose first quest is unlocked, or else `choice`.
const QuestGroupRow* NewestGroup(const QuestGroupRow* choice, MissingQuest missing) {
    // With first quests that are unlocked, unlocked, locked and unlocked, the second group is
    // returned: the search stops at the first locked one and never reaches the fourth.
    for (const QuestGroupRow* group : ListedGroups()) {
        // Only SkipsQuest filters the ids, so a missing first quest gives way to the next one that
        // exists. In the EndsSearch case the missing quest stays in front, counts as locked below
        // and breaks the loop.
        const std::vector<int> ids =
            missing == MissingQuest::SkipsQuest ? PlayableQuests(*group) : group->QuestIds;
        if (ids.empty() || (missing == MissingQuest::SkipsGroup && FindQuest(ids.front()) == nullptr))
            continue;
        if (UnlockedQuest(ids.front()) == nullptr) break;
        choice = group;
    }
    return choice;
}

}  // namespace

void QuestListScript::Describe(Fields<QuestListScript>& fields) {
    fields.Add("scroll", &QuestListScript::m_scroll)
        .Add("goQuestButton", &QuestListScript::m_goQuestButton)
        .Add("skipQuestButton", &QuestListScript::m_skipQuestButton)
        .Add("mainButtons", &QuestListScript::m_mainButtons)
        .Add("skipBattleWindow", &QuestListScript::m_skipBattleWindow)
        .Add("questNameText", &QuestListScript::m_questNameText)
        .Add("groupNameText", &QuestListScript::m_groupNameText)
        .Add("picture", &QuestListScript::m_picture)
        .Add("lockedNote", &QuestListScript::m_lockedNote)
        .Method("OnClickBack", &QuestListScript::OnClickBack)
        .Checks(Takes<QuestNodeScript>(RowOf(&QuestListScript::m_scroll)));
}

void QuestListScript::Awake() {
    SetUpScenery();
    ShowSortieCounters();
    m_skipBattleWindow->Hide();
    SetUpTabs();

    // The scroll is initialised and given its callback before SelectDefault, which already sets
    // the row count and resets the rows.
    m_scroll->Init();
    m_scroll->SetOnUpdateItemFunc({this, &QuestListScript::OnUpdateItem});
    SelectDefault();
}

bool QuestListScript::OnCallEvent(ButtonEventType type, int v1, int /*v2*/) {
    using Scene = SceneLoader::Scene;
    switch (type) {
        // The list was reached from a different screen when it shows an event, and Back returns
        // there.
        case ButtonEventType::BackScene: GoBackTo(Event ? Scene::EventQuest : Scene::SelectQuestType); break;
        case ButtonEventType::Enter: GoOnTo(Scene::Quest); break;
        case ButtonEventType::SelectStage: OpenTab(v1); break;
        case ButtonEventType::Type_1: m_skipBattleWindow->Show(); break;
        default: return false;
    }
    return true;
}

void QuestListScript::SetUpScenery() {
    if (!Event) return PlayMenuMusic();
    SceneTitleScript::GetInstance()->SetText(Event->EventName);
    BgmManager::GetInstance()->PlayBgm(Event->BGMName);
    BackGroundImageScript::GetInstance()->SetSpriteAsync(Event->BackGroundImageName);
}

void QuestListScript::SetUpTabs() {
    for (int index = 0; index < std::ssize(m_mainButtons); ++index) {
        SelectStageButton& tab = *ValueAt(m_mainButtons, index);
        tab.Hide();
        const QuestGroupRow* group = GroupOfTab(index);
        // A tab without a group stays hidden and gets no listener.
        if (group == nullptr) continue;

        Log::Info("{}", group->ViewName);
        const std::vector<int> quests = PlayableQuests(*group);
        // One cleared quest is enough for the tab to get its name, while the complete mark needs
        // all of them: with one of three cleared, the name is set and the mark is not.
        if (std::ranges::any_of(quests, IsQuestCleared)) tab.SetText(group->ViewName);
        tab.SetComplete(std::ranges::all_of(quests, IsQuestCleared));
        // The index is captured by value, since the loop variable changes and is gone by the time
        // of a tap.
        tab.SetOnClickListener({this, [this, index] { OpenTab(index); }});
    }
}

// After a first clear the player lands on the newest quest, and after any other battle on the one just
// played.
void QuestListScript::SelectDefault() {
    // Falls back to the first tab's group, which stands unless the remembered group is listed or
    // the search finds an unlocked one.
    const QuestGroupRow* choice = GroupOfTab(0);
    MissingQuest missing = MissingQuest::SkipsGroup;
    if (m_questGroup) {
        missing = IsFirstClear ? MissingQuest::SkipsQuest : MissingQuest::EndsSearch;
        for (const QuestGroupRow* group : ListedGroups()) {
            if (group->id == m_questGroup->id) choice = group;
            // After a first clear the loop only looks for the remembered group. Otherwise the
            // first group that contains the last battle's quest is opened and the search below is
            // not reached.
            if (IsFirstClear || std::ranges::count(group->QuestIds, QuestId) == 0) continue;
            // The group must be opened before the quest is chosen, because opening a group clears
            // the selection.
            OnClickMainButton(*group);
            return OnClickQuestButton(QuestId);
        }
    }

    choice = NewestGroup(choice, missing);
    // The placeholder is a temporary whose address matches no table row, so every tab ends up
    // unselected.
    if (choice == nullptr) return OnClickMainButton({.id = kNoSelection});
    OnClickMainButton(*choice);
    // The unlocked quests lead the list, so with 3 unlocked the newest is at index 2. A group with
    // none gives index -1, and the null test then leaves nothing selected.
    if (const int* newest = ElementAt(choice->QuestIds, UnlockedCount(*choice) - 1))
        OnClickQuestButton(*newest);
}

void QuestListScript::OpenTab(int index) {
    // The sound is played here and not in OnClickMainButton, so the automatic choice in
    // SelectDefault stays silent.
    SeManager::GetInstance()->PlayDecide();
    if (const QuestGroupRow* group = GroupOfTab(index)) OnClickMainButton(*group);
}

// Expects a reference to the table's own row: the tabs below are matched by address, so passing
// the copy in m_questGroup would leave no tab selected.
void QuestListScript::OnClickMainButton(const QuestGroupRow& group) {
    m_questGroup = group;
    for (int index = 0; const Ref<SelectStageButton>& tab : m_mainButtons)
        GroupOfTab(index++) == &group ? tab->Select() : tab->UnSelect();
    m_groupNameText->SetText(group.ViewName);
    m_picture->ShowGroup(group.id);

    // Cleared before the rows are rebuilt, because OnUpdateItem compares each row with this id to
    // place the highlight.
    QuestDataReceiver::QuestId = kNoSelection;
    ShowSelection();

    // Rows stop at the first locked quest, so each row index is also a valid index into the
    // group's quest ids.
    const int rows = UnlockedCount(group);
    m_lockedNote->SetActive(rows == 0);
    m_scroll->FixContentWidth(rows);
    m_scroll->ResetItem();
    m_scroll->SetScrollBarRate(0);
}

void QuestListScript::OnClickQuestButton(int questid) {
    // This is the quest chosen for the next battle. The unqualified QuestId in this class is a
    // different variable, the quest of the last one.
    QuestDataReceiver::QuestId = questid;
    ShowSelection();
    m_scroll->UpdateItem();
}

void QuestListScript::ShowSelection() {
    const QuestRow* quest = FindQuest(QuestDataReceiver::QuestId);
    m_questNameText->SetText(quest != nullptr ? quest->QusetSubName : "クエストを選択");
    m_goQuestButton->SetActive(quest != nullptr);
    // A sweep replays a won battle, so it is offered only for a quest that has been cleared; its window thus
    // always has a quest to sweep.
    m_skipQuestButton->SetActive(quest != nullptr && IsQuestCleared(quest->id));
}

void QuestListScript::OnClickBack() {
    GoBackTo(SceneLoader::Scene::Home);
}

void QuestListScript::OnUpdateItem(int index, Ref<Object> row) {
    // Ids come from the stored copy of the group, so the rows do not depend on the tab index.
    const int questId = m_questGroup ? ValueAt(m_questGroup->QuestIds, index) : 0;
    const auto select = [this, questId] {
        SeManager::GetInstance()->PlayDecide();
        OnClickQuestButton(questId);
    };
    QuestNodeScript& node = *row->Get<QuestNodeScript>();
    node.SetData(UnlockedQuest(questId));
    node.SetVisibleSelect(questId == QuestDataReceiver::QuestId);
    node.SetOnClickFunc({this, select});
}

}  // namespace hexfront
