/*
 * Asks a yes/no question and, on consent, opens a page from the host's settings in the browser.
 */
#include "story/home/OutwardLinks.h"

#include "engine/host/Host.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/sound/SeManager.h"

namespace hexfront {
namespace {

// An empty address and a browser that fails to open each get a notice of their own.
void Open(const std::string& url) {
    if (url.empty()) {
        NoticeWindowManager::GetInstance()->AddMessage("リンク先が設定されていません");
    } else if (!Host::Get().OpenInBrowser(url)) {
        NoticeWindowManager::GetInstance()->AddMessage("リンク先を開けませんでした");
    }
}

void Ask(std::string question, Action onEnter) {
    SeManager::GetInstance()->PlayDecide();
    WindowManager::GetInstance()->AddYesNoWindow(std::move(question), std::move(onEnter));
}

}  // namespace

void AskToOpenSocialPage() {
    // The address is read when the player agrees, not when the question is asked.
    Ask("公式twitterページに移動します。", [] { Open(Host::Get().GetSettings().socialUrl); });
}

void AskToOpenChatPage() {
    Ask("公式Discord招待ページに移動します。", [] { Open(Host::Get().GetSettings().chatUrl); });
}

}  // namespace hexfront
