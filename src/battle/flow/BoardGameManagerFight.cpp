/*
 * Runs the fight and carries its outcome on. _GameSimulateCor starts the units and waits until
 * Judge finds a side with nobody left. A won wave leads to the next entrance or to the victory,
 * with a card pick before it in the endless mode; a lost one waits for a reset or, on auto,
 * replays itself. EndFight and StopUnits are separate steps because the units keep moving for a
 * moment after a win.
 */
#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/hud/MainSkillButton.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/LocalDBAccesser.h"
#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "outgame/rougelike/RougeLikeCardScript.h"
#include "player/QuestDataReceiver.h"

namespace hexfront {
namespace {

using Unit = BoardGameManager::Unit;

const std::vector<Unit>& Roster() {
    return BoardUnitManager::GetInstance()->m_list;
}

// Called once per fight, before the units start, so standing alone is judged by the placement and
// not by who is left later on.
void GiveLoneAllySkills(Unit unit) {
    constexpr int kWhenAlone = 2;
    UnitStatus& status = unit->GetStatus();
    if (!status.IsAlly || unit->IsBench() || !BoardUnitManager::GetInstance()->IsOnlyTeam(unit)) return;

    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    for (const int skillId : tables->GetUnitParam(status.id)->Skills) {
        const SkillRow* skill = tables->GetSkillParam(skillId);
        if (skill != nullptr && skill->specialTrigger == kWhenAlone)
            status.AddSkillEffect(*unit, skillId, status.id, 0);
    }
}

/// Slows the whole game for as long as it lives, however the task that holds it ends.
struct SlowMotion {
    explicit SlowMotion(float scale) { Time::SetScale(scale); }
    SlowMotion(const SlowMotion&) = delete;
    SlowMotion& operator=(const SlowMotion&) = delete;
    ~SlowMotion() { Time::SetScale(1); }
};

Task SlowMotionCor() {
    constexpr float kScale = 0.4F;
    constexpr float kSeconds = 0.5F;
    const SlowMotion slowMotion(kScale);
    co_await Seconds(kSeconds);
}

}  // namespace

Task BoardGameManager::_GameSimulateCor() {
    co_await TriggerCor("BeginSimulate");
    for (const Unit& unit : Roster()) GiveLoneAllySkills(unit);
    StartUnits();
    co_await Until([] { return Judge() != Outcome::Undecided; });
    co_await (Judge() == Outcome::Won ? WaveWonCor() : WaveLostCor());
}

// Looks at living units on the board and leaves out the bench and mere objects. The allies are
// checked first: if the last ally and the last enemy fall in the same frame, the wave is lost.
BoardGameManager::Outcome BoardGameManager::Judge() {
    bool hasAlly = false;
    bool hasEnemy = false;
    for (const Unit& unit : Roster()) {
        const UnitStatus& status = unit->GetStatus();
        if (!unit->IsBench() && !status.IsObject && !status.IsDead())
            (status.IsAlly ? hasAlly : hasEnemy) = true;
    }
    if (!hasAlly) return Outcome::Lost;
    return hasEnemy ? Outcome::Undecided : Outcome::Won;
}

void BoardGameManager::StartUnits() {
    m_areUnitsMoving = true;
    // All cells are taken before the first AI begins. In a single loop, an early unit could choose
    // a cell on which a later one stands but which it has not yet claimed.
    for (const Unit& unit : Roster()) m_map.Lock(unit->GetPos(), unit);
    for (const Unit& unit : Roster()) unit->BeginAI();
}

void BoardGameManager::StopUnits() {
    m_areUnitsMoving = false;
    for (const Unit& unit : Roster()) unit->StopAI();
}

void BoardGameManager::_RefleshUnits() {
    for (const Unit& unit : Roster()) unit->Reflesh();
}

// Until the next placement opens, neither the enter button nor the auto button starts anything.
void BoardGameManager::EndFight() {
    m_isGameMode = false;
    m_isUILock = m_isGameBeginLock = true;
    m_hud->HideAutoRestart();
    m_hud->placementHint->SetActive(false);
    m_hud->defeatHint->SetActive(false);
}

Task BoardGameManager::WaveWonCor() {
    constexpr float kCheerSeconds = 1;
    EndFight();
    // Hiding the button also calls off a reset whose dialog is still open, since ResetCheck looks
    // at it when the answer comes.
    m_hud->resetButton->SetActive(false);
    m_hud->optionButton->SetActive(false);
    co_await SlowMotionCor();
    co_await Seconds(kCheerSeconds);

    StopUnits();
    // Has to precede WaveEntry below. Winning the last of 3 waves makes the count 3, one past the
    // last index, and the empty entry there means victory.
    ++m_waveCount;
    _RefleshUnits();
    if (QuestDataReceiver::IsRougeLike) co_await PickCardCor();
    // The endless mode never runs out of waves.
    if (WaveEntry().empty()) co_return co_await VictoryCor();
    Enter(_EnemyBeginCor());
}

// The fight stays on, so only a reset or a retreat leads on from here.
Task BoardGameManager::WaveLostCor() {
    constexpr float kRestartSeconds = BattleSceneUIScript::kRestartSeconds;
    StopUnits();
    if (m_isAuto) {
        m_hud->ShowRestart();
        const auto countDown = [this](float t) {
            // The count ends on 1, not 0. If the wait were 5 seconds, t = 0.5 would give 6 - 2.5 =
            // 3.5, shown as 3, and t = 1 would give 1.
            m_hud->SetAutoRestartCount(static_cast<int>(kRestartSeconds + 1 - kRestartSeconds * t));
            return m_isAuto;
        };
        // Runs on the units' time, so a dialog or a lock holds the countdown too.
        co_await Tween(kRestartSeconds, countDown, &DeltaTime);
    }
    // Asked again, because auto may have been switched off during the countdown.
    if (m_isAuto) {
        Enter(ReplayCor());
    } else {
        m_hud->defeatHint->SetActive(true);
    }
}

Task BoardGameManager::PickCardCor() {
    constexpr float kDealSeconds = 0.3F;
    co_await m_map.ScrollAnimCor();

    struct Pick {
        Ref<RougeLikeCardScript> card;
        const RougeLikeCardRow* row;
    };
    Answer<Pick> answer;
    m_hud->cardTable->SetActive(true);
    for (const Ref<RougeLikeCardScript>& card : m_hud->cards) {
        const RougeLikeCardRow* row = LocalDBAccesser::GetInstance()->GetRandRougeLikeCard();
        card->SetActive(true);
        card->SetData(*row);
        // The answer carries the card with its row, so the pick below knows both which card to
        // keep showing and what to give.
        card->SetOnClickFunc(answer.With({card, row}));
        co_await Seconds(kDealSeconds);
    }

    const Pick pick = co_await answer;
    for (const Ref<RougeLikeCardScript>& card : m_hud->cards) {
        if (card == pick.card) continue;
        card->SetActive(false);
        co_await Seconds(kDealSeconds);
    }
    pick.card->SetActive(false);
    m_hud->cardTable->SetActive(false);
    GiveCard(*pick.row);
}

void BoardGameManager::GiveCard(const RougeLikeCardRow& card) {
    // The list outlives the units' own copies: ReplayCor hands it to the allies that it restores.
    // The allies at hand get the new skill alone, as they already carry the earlier ones.
    const EffectSkill skill = m_cardSkills.emplace_back(EffectSkill{.SkillId = card.id});
    for (const Unit& ally : BoardUnitManager::GetInstance()->GetAllyList()) {
        ally->GetStatus().EffectSkillList.push_back(skill);
        UnitStatus::AddSkillEffect(*ally, card.CardName);
    }
}

// Puts the board back to the opening of this wave's placement, without a new entrance.
Task BoardGameManager::ReplayCor() {
    constexpr float kRewindSeconds = 1;
    EndFight();
    StopUnits();
    CancelSkill();
    BgmManager::GetInstance()->Pause();
    SeManager::GetInstance()->PlaySe("replay");
    co_await Seconds(kRewindSeconds);

    const Ref<BoardUnitManager> roster = BoardUnitManager::GetInstance();
    roster->Import(m_snapshot);
    // Fetched after the import, so that the cards' skills and the skill buttons go to the restored
    // units.
    const std::vector<Unit> allies = roster->GetAllyList();
    // A snapshot holds no applied skills, but a card lasts for the whole run.
    for (const Unit& ally : allies) ally->GetStatus().EffectSkillList = m_cardSkills;
    for (const Ref<MainSkillButton>& button : m_hud->m_skillButtons) button->Follow(allies);

    // A dialog opened during the rewind keeps its pause, and its closing will resume the time.
    if (!m_isPaused) ResumeTimeScale();
    BgmManager::GetInstance()->Resume();
    // The snapshot already holds the wave's enemies, so the replay joins in here and not at
    // _EnemyBeginCor, which would bring them in a second time.
    OpenPlacement();
}

}  // namespace hexfront
