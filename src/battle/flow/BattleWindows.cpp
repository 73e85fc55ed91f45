/*
 * Fills in the battle's two dialogs, the options and the check before giving up, the second opened
 * from the first. Both look the battle up through BoardGameManager's instance and do without it
 * when it is empty.
 */
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BoardGameOptionWindowScript.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/WindowManager.h"

namespace hexfront {

void WindowManager::AddBattleOptionWindow() {
    Open("BattleOptionWindow", [this, battle = BoardGameManager::GetInstance()](Dialog dialog) {
        dialog.OnClick("CancelButton", [dialog, battle] {
            BoardGameOptionWindowScript::Save();
            dialog.Close();
            if (battle) battle->ResumeTimeScale();
        });
        // In a tutorial the click brings up a notice instead of the check, and the battle stays
        // paused.
        dialog.OnClick("ConcedeButton", [this, battle] {
            if (battle && battle->IsTutorialMode())
                return NoticeWindowManager::GetInstance()->AddTutorialMessage();
            AddConceedCheckWindow();
        });
    });
}

void WindowManager::AddConceedCheckWindow() {
    Open("ConceedCheckWindow", [this](Dialog dialog) {
        dialog.CloseOnClick("CancelButton");
        dialog.OnClick("ConceedButton", [this] {
            // The units' time is not resumed here; the defeat phase waits by the frame, so it
            // doesn't need it.
            if (const Ref<BoardGameManager> battle = BoardGameManager::GetInstance()) battle->Conceed();
            RemoveAllWindow();
        });
    });
}

}  // namespace hexfront
