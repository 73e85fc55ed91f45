#include "story/talk/TalkBattle.h"

#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "player/ConnectionManager.h"

namespace hexfront {

std::string SteerBattle(TalkWord word, int unitId) {
    const Ref<BoardGameManager> battle = BoardGameManager::GetInstance();
    if (!battle) return "there is no battle";

    const Ref<BoardUnitManager> roster = BoardUnitManager::GetInstance();
    switch (word) {
        case TalkWord::Lock: battle->Lock(); break;
        case TalkWord::UnLock: battle->UnLock(); break;
        case TalkWord::TutorialBattle: battle->SetTutorialMode(); break;
        case TalkWord::AutoOff: battle->AutoOff(); break;
        case TalkWord::AddUnit:
            roster->AddUnitButton(ConnectionManager::GetInstance()->LoadUnit(unitId));
            break;
        case TalkWord::HideUnit: roster->HideUnitButton(unitId); break;
        default: break;
    }
    return "";
}

}  // namespace hexfront
