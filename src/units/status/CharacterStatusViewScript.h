#pragma once

#include <array>
#include <vector>

#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

class Button;
class CharaImageScript;
class CharacterTypeScript;
class FriendShipDescriptWindowScript;
class FriendShipGaugeScript;
class Image;
class SkinModeViewScript;
class Text;
struct UnitData;
struct UnitRow;

/// The sub-screen that shows one unit and grows her. The unit list opens it on an owned unit, with all five
/// tabs; the library opens it on a row of the unit table, with the last tab alone.
///
/// The free view of her picture and the browser of her looks each hide the normal view until the back button.
class CharacterStatusViewScript : public SceneBaseScript {
public:
    static void Describe(Fields<CharacterStatusViewScript>& fields);

    /// Until then `SetChara` does nothing.
    bool IsReady() const { return m_isReady; }

    /// Shows the normal view.
    void SetViewMode();
    /// For the rest of the screen's life.
    void SetLibraryMode();

    void SetChara(const UnitData* unit);
    /// A unit that is not owned is a silhouette.
    void SetChara(const UnitRow* row);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    /// Marks a tab as the open one without filling it.
    void ClickStatusButton(int index);

    /// The opener answers these with `SetChara` for the neighbouring unit of its list.
    Action OnNextClickAction;
    Action OnPrevClickAction;

private:
    /// Each has a button and an inspector.
    enum class Tab { Status, SkillPanel, BreakThrough, Gift, Library };
    static constexpr std::size_t kTabCount = static_cast<std::size_t>(Tab::Library) + 1;

    void Start() override { m_isReady = true; }

    /// Null before the first `SetChara`.
    const UnitRow* ShownRow() const;
    bool IsOwned() const;
    Color Tint() const;

    void ShowHeader(int stars);
    void ResetStandPicture();
    void _UpdateCharaView();

    template <class Inspector>
    Inspector& InspectorOf(Tab tab) const;
    /// The strict build's: the tab's inspector carries what `InspectorOf` takes from it.
    template <class Inspector>
    void CheckInspector(Tab tab, const Value& written, Reader& reader) const;
    void OpenTab(Tab tab);
    void HighlightTab();
    void _UpdateStatusView();

    bool GoBack();
    void EnterViewMode();
    void EnterSkinMode();
    void SetBrowsing(bool isBrowsing);
    void FillSkinView();
    void Step(const Action& step);

    Ref<CharacterTypeScript> m_charaTypeScript;
    std::array<Ref<Button>, kTabCount> m_statusButtons;
    std::array<Ref<Object>, kTabCount> m_inspectors;
    Ref<Text> m_charaNameText;
    Tab m_currentStatusIndex = Tab::Status;
    const UnitData* m_unitData = nullptr;
    std::vector<Ref<Object>> m_viewObjs;
    std::vector<Ref<Object>> m_skinModeObjs;
    Ref<CharaImageScript> m_charaImage;
    Ref<SkinModeViewScript> m_skinView;
    bool m_isViewMode = false;
    bool m_isSkinViewMode = false;
    Ref<Image> m_sdImage;
    Ref<FriendShipDescriptWindowScript> m_friendShipDescriptWindow;
    Ref<FriendShipGaugeScript> m_friendShipGauge;
    std::vector<Ref<Image>> m_starImages;
    bool m_isReady = false;
    bool m_isLibraryMode = false;
    Ref<Text> m_exText;
    const UnitRow* m_libraryCurrentUnitData = nullptr;
};

}  // namespace hexfront
