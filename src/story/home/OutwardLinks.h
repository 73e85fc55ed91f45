#pragma once

namespace hexfront {

/// Each asks the player first, and then opens the page that the settings name in the browser.
void AskToOpenSocialPage();
void AskToOpenChatPage();

}  // namespace hexfront
