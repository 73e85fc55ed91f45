#pragma once

#include "data/tables/Entity_UnitParam.h"
#include "engine/Prelude.h"
#include "engine/ui/Text.h"
#include "framework/screens/ExButton.h"
#include "player/Replies.h"
#include "player/UnitData.h"

namespace hexfront {

/// The unit cell: a small card of an owned unit, of an entry of the library, or of a team member after a
/// battle. Each `SetData` hides the cell when it is given no unit.
class StickCharaNodeScript : public Component {
public:
    static void Describe(Fields<StickCharaNodeScript>& fields);

    void SetData(const UnitData* data);
    /// A unit that is not `isVisible` shows as a nameless silhouette.
    void SetData(const UnitRow* charaData, bool isVisible);
    /// Begins counting her experience up, so the cell's parent must be shown. The picture waits for the
    /// slide.
    void SetData(const UnitResultData* data);
    void Hide();

    /// Switches the picture, the name and the numbers.
    void SetVisible(bool isVisible);
    /// Slides in from the right, each cell of a row a little after the one before.
    void BeginSlideAnimation() { Run(Cor()); }

    /// The index that a press reports.
    void SetTrigger(int i) { m_button->index = i; }

private:
    /// Shows the cell with that name and look, and nothing else on it.
    void Begin(std::string_view name, const UnitSkinRow* look);
    void ShowPlatoonTag(int platoonIndex);
    void ShowProgress(int exp);

    Task Cor();
    Task ExpAnimCor(int baseExp, int addExp);

    Ref<ExButton> m_button;
    /// Its place in the result screen's row.
    int m_index = 0;
    Ref<Text> m_levelText;
    Ref<Text> m_levelTitleText;
    Ref<Text> m_nameText;
    Ref<Image> m_charaIconImage;
    Ref<Text> m_nextExpText;
    Ref<Text> m_addExpText;
    Ref<Image> m_platoonIndexImage;
    Ref<Text> m_platoonIndexText;
    Ref<Text> m_typeNameText;
    Ref<Text> m_typeEnglishText;
};

}  // namespace hexfront
