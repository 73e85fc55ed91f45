#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "framework/screens/SceneBaseScript.h"
#include "player/ScenarioFlag.h"

namespace hexfront {

/// Switches screens: one main screen at a time, a few sub-screens over it, and the history for the back
/// button.
class SceneLoader {
public:
    /// Each is a row of the scene table, which says how the screen is built.
    // clang-format off
    enum class Scene {
        None = -1,
        Home, Profile, EditPlatoon, QuestList, Quest, UnitList, ItemList, MissionList, Library, Gacha, Shop,
        Battle, EditHomeChara, Loading, UnitStatus, Result, GachaMovie, Save2, Title, LoginBonus, Expedition,
        SelectQuestType, ResourceQuest, RougeLikeQuest, UnitCreate, GiftBox, UnitLibrary, EventQuest,
        EventQuestList,
    };
    // clang-format on

    /// The screens that show no back button, since each leads on by itself. Every other screen of the table
    /// must show it.
    static constexpr Scene kLeadingOnByThemselves[]{Scene::Home, Scene::Battle, Scene::Loading, Scene::Title,
                                                    Scene::LoginBonus};

    /// The old screen goes with this frame and the new one comes in a later one; meanwhile button events are
    /// dropped. Answers the engine's scene load, when one was needed.
    static SceneLoadPtr LoadScene(Scene scene, ScenarioFlag scenarioFlag = ScenarioFlag::None);

    /// Opens a sub-screen. The first applies its row at once, the second when the sub-screen stands.
    static void LoadSceneAddtive(Scene scene);
    static Task LoadSceneAddtiveCor(Scene scene);

    /// Closes the top sub-screen, or else goes back in the history.
    static void LoadBackScene();

    /// Unloads the screen's own engine scene, if it has one.
    static void UnLoadScene(Scene scene);
    static bool IsValid(Scene scene) { return Scenes::IsLoaded(EnumName(scene)); }

    /// Hands a button's event to the controller registered last, and does "home" and "back" if that does not.
    static void CallBack(ButtonEventType type, int v1, int v2);
    static void AddScene(Ref<SceneBaseScript> controller) { s_sceneList.push_back(controller); }
    static void RemoveScene(Ref<SceneBaseScript> controller);

    /// Builds a shared panel or a dialog under `t`. Null, with an error line, when there is no such template.
    static TaskOf<Ref<Object>> LoadUICor(std::string name, Ref<Object> t, bool isActive);
    /// The same at the world point `pos`, shifted by `anchoredPos`.
    static TaskOf<Ref<Object>> LoadUICor(std::string name, Ref<Object> t, Vec2 pos, Vec2 anchoredPos,
                                         bool isActive);

    /// Null, with an error line, when there is no such template.
    static TaskOf<TemplatePtr> LoadTemplateCor(std::string name);

    /// The object under which screens are built.
    static Ref<Object> ScreenParent();

    /// The screen that takes the button events; `None` while there is none.
    static Scene ShownScene();

    /// Forgets the screens of an earlier run.
    static void Reset();

    /// The main screen that was asked for last.
    static inline Scene CurrentScene = Scene::None;
    /// The history of main screens, and the open sub-screens, oldest first.
    static inline std::vector<Scene> SceneList;
    static inline std::vector<Scene> SubSceneList;

private:
    static void _UpdateSceneComponent(Scene scene);
    static void UpdateUIComponent();
    static void CloseSubScenes();
    static void CloseTopSubScene();
    static SceneLoadPtr LoadEngineScene(Scene scene, bool hasOwnScene);

    static TaskOf<Ref<SceneBaseScript>> BuildScreenCor(std::string name);
    static Task LoadUICor(std::string name);
    static TaskOf<bool> AddLoadUICor(std::string name);
    static Task AddSubScreenCor(std::string name);

    /// The registered controllers. The last receives the events.
    static inline std::vector<Ref<SceneBaseScript>> s_sceneList;
    /// The live controllers: the main screen's, then the sub-screens'.
    static inline std::vector<Ref<SceneBaseScript>> s_obj;
    static inline std::vector<Ref<Object>> SubSceneObjList;
    static inline Ref<Object> parent;

    static inline SceneLoadPtr s_sceneLoad;
    /// Counts the screen changes, so that a build can tell that it has been overtaken.
    static inline unsigned s_change = 0;
};

}  // namespace hexfront
