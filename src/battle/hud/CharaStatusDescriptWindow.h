#pragma once

#include <string_view>
#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

class BoardGameUnitScript;
class BoardSkillButtonScript;

/// The popup that describes the unit last tapped, and offers an ally's board skills.
class CharaStatusDescriptWindow : public Component {
public:
    static void Describe(Fields<CharaStatusDescriptWindow>& fields);

    /// An obstacle hides the popup instead.
    void ShowData(Ref<BoardGameUnitScript> unit);
    void Hide() { SetActive(false); }

private:
    /// Left open during a fight, it keeps up with the unit and closes when she falls.
    void Update() override;

    void ShowNumbers() const;
    void ShowAlly(Ref<BoardGameUnitScript> unit);
    void ShowEnemy(int id);
    void ShowParam(std::size_t row, std::string_view name, int value, int base) const;

    Ref<BoardGameUnitScript> m_unit;
    Ref<Text> m_typeNameText;
    Ref<Text> m_nameText;
    Ref<Image> m_flatFaceImage;
    Ref<Text> m_vitalText;
    Ref<Image> m_vitalGaugeImage;
    /// Its texts are a name and a value for each row.
    Ref<Object> m_paramsTextParent;
    Color m_upColor;
    Color m_defaultColor;
    Color m_downColor;
    std::vector<Ref<BoardSkillButtonScript>> m_skillButtons;
};

}  // namespace hexfront
