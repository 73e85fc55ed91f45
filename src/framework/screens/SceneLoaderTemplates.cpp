#include "assets/StreamingAssetManager.h"
#include "framework/CoroutineManager.h"
#include "framework/screens/SceneLoader.h"
#include "framework/screens/UIBaseScript.h"
#include "framework/screens/UIResourcePack.h"

namespace hexfront {
namespace {

/// Holds a half-built template, and destroys it if its task ends before handing it on.
class Unfinished {
public:
    explicit Unfinished(Ref<Object> root) : m_root(root) {}
    Unfinished(const Unfinished&) = delete;
    Unfinished& operator=(const Unfinished&) = delete;
    ~Unfinished() {
        if (m_root) m_root->Destroy();
    }

    Ref<Object> Root() const { return m_root; }
    Ref<Object> Finish() { return std::exchange(m_root, nullptr); }

private:
    Ref<Object> m_root;
};

// The pack cannot load on its own component, since its object is still hidden.
Task LoadResourcesCor(Ref<Object> root) {
    const Ref<UIResourcePack> pack = root->Get<UIResourcePack>();
    if (!pack) co_return;
    CoroutineManager::i->Begin(pack->LoadCor());
    co_await Until([pack] { return !pack || pack->IsReady(); });
}

TaskOf<Ref<Object>> FinishPanelCor(Ref<Object> root, bool isActive) {
    Unfinished panel(root);
    if (const Ref<UIBaseScript> script = root->Get<UIBaseScript>()) script->Init();
    co_await LoadResourcesCor(root);
    if (!root) co_return nullptr;
    if (const Ref<ComponentObj> binder = root->Get<ComponentObj>()) binder->UpdateComponent();
    root->SetActive(isActive);
    co_return panel.Finish();
}

}  // namespace

TaskOf<TemplatePtr> SceneLoader::LoadTemplateCor(std::string name) {
    Log::Info("{}", name);
    Answer<TemplatePtr> answer;
    StreamingAssetManager::GetInstance()->LoadPrefab(name, answer);
    TemplatePtr recipe = co_await answer;
    if (!recipe) Log::Error("there is no template {}", name);
    co_return recipe;
}

Ref<Object> SceneLoader::ScreenParent() {
    if (!parent) parent = Object::Find("SceneBaseParent");
    return parent;
}

TaskOf<Ref<Object>> SceneLoader::LoadUICor(std::string name, Ref<Object> t, bool isActive) {
    const TemplatePtr recipe = co_await LoadTemplateCor(std::move(name));
    if (!recipe || !t) co_return nullptr;
    co_return co_await FinishPanelCor(recipe->Instantiate(t), isActive);
}

TaskOf<Ref<Object>> SceneLoader::LoadUICor(std::string name, Ref<Object> t, Vec2 pos, Vec2 anchoredPos,
                                           bool isActive) {
    const TemplatePtr recipe = co_await LoadTemplateCor(std::move(name));
    if (!recipe || !t) co_return nullptr;
    const Ref<Object> root = recipe->InstantiateAt({pos, 0}, t);
    root->SetAnchoredPosition(root->AnchoredPosition() + anchoredPos);
    co_return co_await FinishPanelCor(root, isActive);
}

/// Answers the controller of a screen that is complete but still hidden, or null when another has overtaken
/// it.
TaskOf<Ref<SceneBaseScript>> SceneLoader::BuildScreenCor(std::string name) {
    const unsigned change = s_change;
    const std::uint64_t frame = Time::FrameCount();
    const TemplatePtr recipe = co_await LoadTemplateCor(std::move(name));

    // Cached or not, a screen never comes in the frame that asked for it, when the old one is still there.
    co_await Until([frame] { return Time::FrameCount() > frame && (!s_sceneLoad || s_sceneLoad->IsDone()); });
    if (!recipe || change != s_change) co_return nullptr;

    Unfinished screen(recipe->InstantiateInactive(ScreenParent()));
    co_await LoadResourcesCor(screen.Root());
    if (!screen.Root() || change != s_change) co_return nullptr;

    // A screen without a controller of its own must still answer "back", and go at the next change.
    const Ref<Object> root = screen.Finish();
    const Ref<SceneBaseScript> controller = root->Get<SceneBaseScript>();
    co_return controller ? controller : root->Add<SceneBaseScript>();
}

// A controller is listed before it wakes, because it may ask for another screen as it does.
Task SceneLoader::LoadUICor(std::string name) {
    const Ref<SceneBaseScript> controller = co_await BuildScreenCor(std::move(name));
    if (!controller) co_return;
    Log::Info("loaded");
    controller->Add();
    s_obj.insert(s_obj.begin(), controller);
    controller->SetActive(true);
}

TaskOf<bool> SceneLoader::AddLoadUICor(std::string name) {
    const Ref<SceneBaseScript> controller = co_await BuildScreenCor(std::move(name));
    if (!controller) co_return false;
    controller->Add();
    s_obj.push_back(controller);
    SubSceneObjList.emplace_back(&controller->GetObject());
    controller->SetActive(true);
    co_return !controller->GetObject().IsDoomed();
}

Task SceneLoader::AddSubScreenCor(std::string name) {
    co_await AddLoadUICor(std::move(name));
}

}  // namespace hexfront
