/*
 * Runs the sortie screen from picking a platoon to loading the battle. Opening it shows the quest
 * and platoon 0, and a platoon event swaps both the loaded team and the members in the platoon
 * window. The enter event checks the team and the costs, then starts a coroutine that locks the
 * screen, plays the drive-off, writes the sortie into the statics of QuestDataReceiver and begins
 * the quest. Those statics bring the quest id in and take the team out.
 */
#include "outgame/quest/SceneQuest.h"

#include <cmath>

#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/ui/Image.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "outgame/quest/QuestMenus.h"
#include "outgame/quest/QuestNodeScript.h"
#include "outgame/quest/QuestPicture.h"
#include "player/ConnectionManager.h"
#include "units/platoon/PlatoonListWindowManager.h"

namespace hexfront {
namespace {

/// Moves that share of the way from where the object is now, so a motion made of these steps eases out.
void Approach(Object& object, float x, float share) {
    // Only x moves. From 0 towards -900, a share of 0.1 goes to -90, the next 0.1 to -171, and a
    // share of 1 lands on the target.
    const Vec2 position = object.AnchoredPosition();
    object.SetAnchoredPosition({std::lerp(position.x, x, share), position.y});
}

}  // namespace

void SceneQuest::Describe(Fields<SceneQuest>& fields) {
    fields.Add("questNode", &SceneQuest::m_questNode)
        .Add("picture", &SceneQuest::m_picture)
        .Add("goEffect", &SceneQuest::m_goEffect)
        .Add("memberImage", &SceneQuest::m_memberImage)
        .Method("OnClickBackButton", &SceneQuest::OnClickBackButton);
}

void SceneQuest::Awake() {
    // QuestId has to be set before this screen opens, as the quest panel and the picture both read
    // it here.
    m_questNode->SetData(LocalDBAccesser::GetInstance()->GetQuestData(QuestDataReceiver::QuestId));
    m_picture->ShowQuest(QuestDataReceiver::QuestId);
    UpdatePlatoonIndex(0);
    ShowSortieCounters();
}

bool SceneQuest::OnCallEvent(ButtonEventType type, int v1, int /*v2*/) {
    // Events count as handled while locked, but do nothing, so a second enter cannot start the
    // sortie again.
    if (m_isLock) return true;
    switch (type) {
        case ButtonEventType::PlatoonIndex:
            UpdatePlatoonIndex(v1);
            SeManager::GetInstance()->PlaySelect();
            return true;
        case ButtonEventType::Enter: OnGoQuest(); return true;
        default: return false;
    }
}

void SceneQuest::UpdatePlatoonIndex(int index) {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    const PlatoonData platoon = service->PlatoonGet(index);
    m_currentPlatoonIndex = index;
    // The copy does not check for room, so a team needs at least as many slots as the platoon has
    // ids. A slot may end up null, and the later loops skip those.
    std::ranges::transform(platoon.ids, m_platoonUnitDatum.begin(),
                           [&service](int id) { return service->LoadUnit(id); });
    PlatoonListWindowManager::GetInstance()->SetMembers(platoon.ids);
    PlatoonListWindowManager::GetInstance()->SetIndex(index);
}

void SceneQuest::OnClickPlatoonIndexButton(int index) {
    SeManager::GetInstance()->PlayDecide();
    UpdatePlatoonIndex(index);
}

void SceneQuest::OnClickBackButton() {
    GoBackTo(SceneLoader::Scene::Home);
}

void SceneQuest::OnGoQuest() {
    SeManager::GetInstance()->PlayDecide();
    // Equal to a default team means that no slot holds a unit.
    if (m_platoonUnitDatum == QuestDataReceiver::Team{}) {
        NoticeWindowManager::GetInstance()->AddMessage("出撃可能なメンバーが選択されていません");
    } else if (!PlatoonListWindowManager::GetInstance()->HasNeedCost()) {
        NoticeWindowManager::GetInstance()->AddMessage("出撃に必要な燃料、物資が足りません");
    } else {
        Run(OnBeginCor());
    }
}

Task SceneQuest::OnBeginCor() {
    constexpr float kParadeSeconds = 1.1F;
    m_isLock = true;
    co_await AnimCor();

    QuestDataReceiver::teamIndex = m_currentPlatoonIndex;
    QuestDataReceiver::PlatoonUnitDatum = m_platoonUnitDatum;
    // The endless mode sets this static to true, so an ordinary sortie has to clear it.
    QuestDataReceiver::IsRougeLike = false;
    for (const UnitData* unit : m_platoonUnitDatum) {
        if (unit != nullptr) Log::Info("{}", unit->unit_id);
    }

    // The members' runs are not awaited. Each takes 0.3 + 0.4 + 0.7 = 1.4 seconds, so the quest
    // begins while they are still driving off.
    co_await Seconds(kParadeSeconds);
    ConnectionManager::GetInstance()->BeginQuest(QuestDataReceiver::QuestId, QuestDataReceiver::teamIndex);
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
}

Task SceneQuest::AnimCor() {
    constexpr float kSeconds = 0.3F;
    constexpr float kWidth = 1600;
    PlatoonListWindowManager::GetInstance()->Hide();
    m_goEffect->SetActive(true);
    co_await Tween(kSeconds, [this](float t) { m_goEffect->SetSize({t * kWidth, m_goEffect->Size().y}); });

    // The slot counts on over empty places, so the others keep theirs. Each member gets a
    // coroutine of her own, and they all drive at once.
    for (int slot = 0; const UnitData* unit : m_platoonUnitDatum) {
        if (unit != nullptr) Run(CharaAnimCor(unit->unit_id, slot));
        ++slot;
    }
}

Task SceneQuest::CharaAnimCor(int unitId, int index) {
    constexpr float kEnterSeconds = 0.3F;
    constexpr float kPauseSeconds = 0.4F;
    // The two moving times also serve as shares in the exit below: 0.3 + t * 0.7 is 0.65 halfway
    // and 1 at t = 1, which reaches the exit. Changing either time changes that end point too.
    constexpr float kLeaveSeconds = 0.7F;
    constexpr float kSpacing = 200;
    constexpr float kExitX = -2000;

    const std::string& name = LocalDBAccesser::GetInstance()->GetUnitParam(unitId)->DataName;
    const Ref<Object> member = m_memberImage->GetObject().Clone(m_memberImage->GetObject().Parent());
    member->Get<Image>()->SetSprite(StreamingAssetManager::GetInstance()->LoadSprite(name, SpriteType::Anim));
    member->Get<Image>()->SetNativeSize();
    member->SetActive(true);

    // The last slot stops at 100 - 200 = -100, and each earlier one 200 further left.
    const float place =
        kSpacing / 2 - kSpacing * static_cast<float>(GameConstance::PLATOON_MEMBER_NUM - index);
    co_await Tween(kEnterSeconds, [member, place](float t) { Approach(*member, place, t); });
    co_await Seconds(kPauseSeconds);
    // She leaves at speed: the steps go on growing from where the entrance left them.
    co_await Tween(kLeaveSeconds,
                   [member](float t) { Approach(*member, kExitX, kEnterSeconds + t * kLeaveSeconds); });
}

}  // namespace hexfront
