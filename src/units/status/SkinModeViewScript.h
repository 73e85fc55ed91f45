#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hexfront {

class CharaImageScript;
struct UnitData;
struct UnitRow;
struct UnitSkinRow;

/// Leafs through a unit's looks, and dresses her in one that the player owns.
class SkinModeViewScript : public Component {
public:
    static void Describe(Fields<SkinModeViewScript>& fields);

    void SetData(const UnitRow* unitParam, int skinIndex);
    void SetData(const UnitData& unitData);

    /// Whether the look on show may be worn. The base look always may.
    bool IsEnableSkin() const;

    void OnClickNext() { Leaf(1); }
    void OnClickPrev() { Leaf(-1); }
    void OnClickEnter();

private:
    static constexpr Color DISABLE_COLOR = kBlack;

    void Awake() override { m_enterButton->SetOnClick({this, &SkinModeViewScript::OnClickEnter}); }

    int SkinCount() const { return static_cast<int>(m_skinList.size()); }
    /// Null for a unit without looks.
    const UnitSkinRow* CurrentSkin() const;
    void Leaf(int by);
    void _Update();
    void OnPictureLoaded();

    int m_currentIndex = 0;
    const UnitRow* m_unitParam = nullptr;
    std::vector<const UnitSkinRow*> m_skinList;
    Ref<CharaImageScript> m_standImage;
    Ref<Text> m_skinNameText;
    Ref<Text> m_skinDescriptText;
    /// Marks the look that she wears.
    Ref<Object> m_selectImageObj;
    Ref<Text> m_pageText;
    Ref<Button> m_enterButton;
};

}  // namespace hexfront
