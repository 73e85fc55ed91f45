#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialogs/Dialog.h"

namespace hexfront {

struct GiftItemData;
struct ItemDatum;
struct QuestRewardRow;

/// Opens every modal dialog, each in a layer above those that are open. Callers pass texts and actions, and
/// never see the dialog itself. The dialogs that are made of a screen's widgets are wired in that screen's
/// folder.
class WindowManager : public Component {
public:
    static void Describe(Fields<WindowManager>& fields) {
        fields.Add("layerImages", &WindowManager::m_layerImages);
    }
    static Ref<WindowManager> GetInstance() { return s_instance; }

    void AddYesNoWindow(std::string msg, Action onEnter, Action onCancel = nullptr,
                        Action onCreate = nullptr);
    void AddNoticeWindow(std::string text, Action action = nullptr);

    /// Ends when the player has closed the window.
    Task AddCheckWindowCor(std::string msg);

    /// A page of text: as given, from the server, or from the text package.
    void AddNoticeTextWindow(std::string text, Action action = nullptr);
    void AddNoticeTextWindowWithURL(std::string v) { Run(ServerPageCor(std::move(v))); }
    void AddNoticeTextWindowWithExternalText(std::string v) { Run(LoadTextCor(std::move(v))); }
    void AddNoticePolicyWindow();
    void AddNoticeRuleWindow();
    /// Downloads the text first, and opens the page only then.
    Task GetText(std::string v);

    /// A description beside the widget `rectT`, with `value` as the count held.
    void AddItemDescriptWindow(int itemId, int value, Ref<Object> rectT);
    void AddUnitPartsDescriptWindow(int itemId, int value, Ref<Object> rectT);

    void AddWriteNameWindow(Callback<bool, std::string> p);

    void RemoveAllWindow();

    /// Whether a dialog lies over the object, which may itself be part of one.
    bool Covers(const Object& object) const;

    // ---- Defined in units/
    void AddGiftRewardsWindow(const GiftItemData& data);
    void AddMissionRewardsWindow(const std::vector<const QuestRewardRow*>& rewards);
    void AddMissionRewardsWindow(const ItemDatum& rewardData);

    // ---- Defined in story/
    void AddHomeOptionWindow();

    // ---- Defined in battle/
    void AddBattleOptionWindow();
    void AddConceedCheckWindow();

    // ---- Defined in outgame/
    void AddRuleWindow(Action onAgree);

    static inline Ref<WindowManager> s_instance;

private:
    struct Place {
        Vec2 point{0};
        Vec2 offset{0};
    };

    void Awake() override;

    /// Takes a layer now, and hands the dialog to `wire` when it is built.
    template <std::invocable<Dialog> Wire>
    void Open(std::string name, Wire wire, std::optional<Place> place = std::nullopt) {
        Run(WireCor(ObjCor(std::move(name), place), {this, std::move(wire)}));
    }

    static Task WireCor(TaskOf<Dialog> opening, Callback<Dialog> wire);
    TaskOf<Dialog> ObjCor(std::string name, std::optional<Place> place = std::nullopt);
    /// The layer above the highest in use; empty when there is none above.
    Ref<Image> SearchTopIndex() const;

    Task ServerPageCor(std::string url);
    Task LoadTextCor(std::string name);
    void AddDescription(std::string name, const std::string& description, const Object& widget);

    /// Lowest first. A layer is in use while its image, the dimmer, is enabled. A dialog waits for a free
    /// one, so there are always as many as dialogs may open one above another.
    std::array<Ref<Image>, 6> m_layerImages;
    /// Counts the calls of `RemoveAllWindow`, which also cancels the dialogs that are still loading.
    unsigned m_clearings = 0;
};

}  // namespace hexfront
