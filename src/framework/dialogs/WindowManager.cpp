/*
 * Opens dialogs by name and fills them in once they are loaded. Open runs ObjCor, which waits for
 * a free layer, enables it and loads the object, and then WireCor, which passes the dialog to the
 * wiring lambda. That can happen after the asking call has returned, so the wiring lambdas copy
 * what they need. The layers and m_clearings are the shared state: an enabled layer image marks
 * its layer as taken, and a changed count tells a loading dialog that it was cleared away.
 */
#include "framework/dialogs/WindowManager.h"

#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Utf8.h"
#include "engine/ui/InputField.h"
#include "framework/LineBreaks.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "framework/ui/ub.h"

namespace hexfront {
namespace {

/// The most characters of a page from the server that are shown: the news, the terms of service and the
/// privacy policy. Each of ours is under 500, and the window scrolls.
constexpr int kLongestServerPage = 4'000;

/// The server's page, as far as it is shown.
TaskOf<std::string> LoadServerPageCor(std::string url) {
    std::string text = co_await StreamingAssetManager::LoadURLText(url);
    if (CutToCharacters(text, kLongestServerPage)) {
        Log::Error("the page {} is cut to its first {} characters", url, kLongestServerPage);
    }
    co_return text;
}

}  // namespace

void WindowManager::Awake() {
    s_instance = this;
    for (const Ref<Image>& layer : m_layerImages) layer->SetEnabled(false);
}

// Walks down from the highest layer, stops at the first one in use and keeps the last free one it
// passed. With layers 0 and 2 in use it returns 3, not the gap at 1, so a new dialog cannot open
// beneath an older one. With layer 5 in use the result is empty, whatever is free below.
Ref<Image> WindowManager::SearchTopIndex() const {
    Ref<Image> above;
    for (auto layer = m_layerImages.rbegin(); layer != m_layerImages.rend() && !(*layer)->IsEnabled();
         ++layer) {
        above = *layer;
    }
    return above;
}

// True when the highest layer in use does not contain the object. A button in a lower dialog is
// thus covered, one in the top dialog is not, and with no layer in use nothing is.
bool WindowManager::Covers(const Object& object) const {
    const auto top = std::ranges::find_if(m_layerImages.rbegin(), m_layerImages.rend(), &Image::IsEnabled);
    const auto isIt = [&object](const Object& part) { return &part == &object; };
    return top != m_layerImages.rend() && !(*top)->GetObject().Search(isIt);
}

TaskOf<Dialog> WindowManager::ObjCor(std::string name, std::optional<Place> place) {
    co_await Until([this] { return static_cast<bool>(SearchTopIndex()); });
    const Ref<Image> layer = SearchTopIndex();
    // Taken before the load, so that a request made meanwhile gets a higher layer.
    layer->SetEnabled(true);

    // Read after the wait for a layer, so RemoveAllWindow does not cancel a request that is still
    // waiting for one.
    const unsigned clearings = m_clearings;
    Object* const parent = &layer->GetObject();
    const Ref<Object> root =
        co_await (place ? SceneLoader::LoadUICor(name, parent, place->point, place->offset, true)
                        : SceneLoader::LoadUICor(name, parent, true));
    // The layer is left alone here: RemoveAllWindow has already freed it, and another dialog may
    // have taken it since.
    if (clearings != m_clearings) {
        if (root) root->Destroy();
        co_return {};
    }
    // A failed load gives its layer back, or the layer would count as in use with nothing on it.
    if (!root) layer->SetEnabled(false);
    co_return {root, layer};
}

Task WindowManager::WireCor(TaskOf<Dialog> opening, Callback<Dialog> wire) {
    // An empty dialog, from a failed or cleared load, ends here, so the wiring lambdas need no
    // check of their own.
    if (const Dialog dialog = co_await std::move(opening)) wire(dialog);
}

void WindowManager::RemoveAllWindow() {
    ++m_clearings;
    for (const Ref<Image>& layer : m_layerImages) {
        layer->SetEnabled(false);
        for (const auto& dialog : layer->GetObject().Children()) dialog->Destroy();
    }
}

void WindowManager::AddYesNoWindow(std::string msg, Action onEnter, Action onCancel, Action onCreate) {
    const auto playSelect = [] { SeManager::GetInstance()->PlaySelect(); };
    playSelect();
    Open("YesNoWindow", [=](Dialog dialog) {
        dialog.SetText("msgText", msg);
        dialog.CloseOnClick("r", playSelect, onEnter);
        dialog.OnClick("l", [dialog, onCancel] {
            dialog.Close();
            SeManager::GetInstance()->PlayCancel();
            onCancel();
        });
        // Runs once the text and buttons are set, not when the window is asked for.
        onCreate();
    });
}

void WindowManager::AddNoticeWindow(std::string text, Action action) {
    Open("NoticeWindow", [=](Dialog dialog) {
        dialog.SetText("msgText", text);
        dialog.CloseOnClick("button", action);
    });
}

// The window is opened on the manager, so it can still be closed when the task that waited for it is gone.
Task WindowManager::AddCheckWindowCor(std::string msg) {
    Answer<Dialog> opened;
    co_await Run(WireCor(ObjCor("CheckWindow"), {this, [msg, tell = Callback<Dialog>(opened)](Dialog dialog) {
                                                     dialog.SetText("msgText", msg);
                                                     dialog.CloseOnClick("button");
                                                     tell(dialog);
                                                 }}));
    // Without an answer the load failed or was cleared, and there is no window to wait for.
    if (!opened.HasCome()) co_return;
    const Dialog dialog = co_await opened;
    co_await Until([dialog] { return !dialog; });
}

void WindowManager::AddNoticeTextWindow(std::string text, Action action) {
    Open("NoticeTextWindow", [=](Dialog dialog) {
        dialog.SetText("Text", text);
        dialog.CloseOnClick("CancelButton", action);
    });
}

void WindowManager::AddNoticePolicyWindow() {
    AddNoticeTextWindowWithURL(GameConstance::PRIVACYPOLICY_URL());
}

void WindowManager::AddNoticeRuleWindow() {
    AddNoticeTextWindowWithURL(GameConstance::TERMOFSERVICE_URL());
}

Task WindowManager::ServerPageCor(std::string url) {
    const Dialog dialog = co_await ObjCor("NoticeTextWindow");
    if (!dialog) co_return;
    const Ref<Object> loadImage = ub::SearchChild(*dialog.root, "LoadImage");
    loadImage->SetActive(true);
    // Wired before the download, so the player can close the page while it loads. That is why the
    // dialog is checked again after the wait.
    dialog.CloseOnClick("CancelButton");

    const std::string text = co_await LoadServerPageCor(std::move(url));
    if (!dialog) co_return;
    loadImage->SetActive(false);
    dialog.SetText("Text", text);
}

Task WindowManager::GetText(std::string v) {
    AddNoticeTextWindow(co_await LoadServerPageCor(std::move(v)));
}

Task WindowManager::LoadTextCor(std::string name) {
    Log::Info("{}", name);
    const std::optional<std::string> text = co_await StreamingAssetManager::GetInstance()->LoadText(name);
    if (text) {
        AddNoticeTextWindow(*text);
    } else {
        Log::Error("there is no text {}", name);
    }
}

void WindowManager::AddItemDescriptWindow(int itemId, int value, Ref<Object> rectT) {
    // An id without a row opens no window.
    if (const ItemRow* item = LocalDBAccesser::GetInstance()->GetItemParam(itemId)) {
        AddDescription(fmt::format("{} 所持数 {}", item->ItenName, value), item->descript, *rectT);
    }
}

void WindowManager::AddUnitPartsDescriptWindow(int itemId, int value, Ref<Object> rectT) {
    if (const UnitRow* unit = LocalDBAccesser::GetInstance()->GetUnitParam(itemId)) {
        AddDescription(fmt::format("{}のパーツ  所持数 {}", unit->CharaName, value), unit->PartsDescript,
                       *rectT);
    }
}

void WindowManager::AddDescription(std::string name, const std::string& description, const Object& widget) {
    // It opens on the side of the widget where there is more room.
    constexpr float kFlipAt = 600;
    constexpr float kAside = 300;
    // Read before the load begins, so the window is placed by where the widget was at the call.
    const Vec2 point = widget.WorldPosition();
    const auto wire = [name, text = WithLineBreaks(description)](Dialog dialog) {
        dialog.SetText("NameText", name);
        dialog.SetText("DescriptText", text);
        dialog.CloseOnClick("OuterButton");
    };
    // A widget at x = 650 gives an offset of -300, one at 599 gives 300, and 600 itself counts as
    // the far side.
    Open("ItemDescriptWindow", wire, Place{point, {point.x >= kFlipAt ? -kAside : kAside, 0}});
}

void WindowManager::AddWriteNameWindow(Callback<bool, std::string> p) {
    Open("NameWriteWindow", [p](Dialog dialog) {
        dialog.OnClick("EnterButton", [dialog, p] {
            dialog.Close();
            p(true, ub::SearchChild<InputField>(*dialog.root, "InputField")->GetText());
        });
    });
}

}  // namespace hexfront
