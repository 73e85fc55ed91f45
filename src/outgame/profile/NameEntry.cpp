/*
 * Opens the name window, suspends until its answer arrives, then plays the decide sound and hands
 * the typed text to ChangePlayerName.
 */
#include "outgame/profile/NameEntry.h"

#include "framework/dialogs/WindowManager.h"
#include "framework/sound/SeManager.h"
#include "player/ConnectionManager.h"

namespace hexfront {

Task EnterPlayerNameCor() {
    Answer<std::pair<bool, std::string>> entry;
    WindowManager::GetInstance()->AddWriteNameWindow(entry);
    const std::string name = (co_await entry).second;
    SeManager::GetInstance()->PlayDecide();
    ConnectionManager::GetInstance()->ChangePlayerName(name);
}

}  // namespace hexfront
