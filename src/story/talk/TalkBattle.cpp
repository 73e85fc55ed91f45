/*
 * Passes one talk word on to the running battle or to its unit buttons, and answers with an empty
 * string or a reason.
 */
#include "story/talk/TalkBattle.h"

#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "player/ConnectionManager.h"

namespace hexfront {

std::string SteerBattle(TalkWord word, int unitId) {
    const Ref<BoardGameManager> battle = BoardGameManager::GetInstance();
    const Ref<BoardUnitManager> roster = BoardUnitManager::GetInstance();
    // Both managers must exist, even for a word that uses one of them, so no case below has to
    // check.
    if (!battle || !roster) return "there is no battle";

    switch (word) {
        case TalkWord::Lock: battle->Lock(); break;
        case TalkWord::UnLock: battle->UnLock(); break;
        case TalkWord::TutorialBattle: battle->SetTutorialMode(); break;
        case TalkWord::AutoOff: battle->AutoOff(); break;
        case TalkWord::HideUnit:
            Log::Info("HideUnit");
            roster->HideUnitButton(unitId);
            break;
        case TalkWord::AddUnit: {
            const UnitData* unit = ConnectionManager::GetInstance()->LoadUnit(unitId);
            if (unit == nullptr) return fmt::format("unit {} is not owned", unitId);
            roster->AddUnitButton(unit);
            break;
        }
        // A word with no case here does nothing and gets the same empty answer as success.
        default: break;
    }
    return "";
}

}  // namespace hexfront
