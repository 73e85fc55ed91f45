#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

class CharaImageScript;
class StickCharaNodeScript;
struct UnitData;
struct UnitSkinRow;

/// Where the player picks the unit that stands on the home screen, and her look.
class SceneEditHomeCharaScript : public SceneBaseScript {
public:
    static void Describe(Fields<SceneEditHomeCharaScript>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    /// For a template with a back button of its own.
    void OnClickBack();
    /// Fills a cell, for a template with a list of its own. The shared grid fills its cells itself.
    static void OnUpdateItem(int i, StickCharaNodeScript& obj);

private:
    void Awake() override;

    void OnClickNode(const UnitData* data);
    void SetData(const UnitData& unitData);
    /// Moves that many looks on, around the ends of the list.
    void Browse(int step);
    void OnClickEnter();
    void Refresh();
    bool IsLookOwned() const;

    Ref<CharaImageScript> m_charaImageScript;
    Ref<Text> m_lookText;
    /// Stands in the picture's place until a unit is chosen.
    Ref<Object> m_hintObj;

    const UnitData* m_unitData = nullptr;
    /// Empty until a unit is chosen.
    std::vector<const UnitSkinRow*> m_skinList;
    int m_currentIndex = 0;
};

}  // namespace hexfront
