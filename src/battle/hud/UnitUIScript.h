#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/UnitStatus.h"
#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// The bars of one unit on the board, with its effect icons and its speech bubble.
class UnitUIScript : public Component {
public:
    enum class EffectIcon {
        AtkDown,
        AtkUp,
        DefDown,
        DefUp,
        AgiDown,
        AgiUp,
        ReloadDown,
        ReloadUp,
        Taunt,
        Target,
        None,
    };
    using EffectIcons = std::array<EffectIcon, 4>;

    static void Describe(Fields<UnitUIScript>& fields);

    /// The icons that a status calls for, in slot order and filled up with `None`.
    static EffectIcons IconsOf(const UnitStatus& status);

    void SetStatus(const UnitStatus& status);
    /// Shows the line for a moment. A hidden bar says nothing.
    void ShowSerif(std::string_view text);

private:
    void ShowIcons(const EffectIcons& icons);
    Task HideSerifCor();

    Ref<Object> m_baseObj;
    Ref<Image> m_vitalImage;
    Ref<Image> m_spImage;
    Color m_allyColor;
    Color m_enemyColor;
    Color m_objectColor;
    std::vector<Ref<Image>> m_statusEffectImages;
    EffectIcons m_effectIcons{EffectIcon::None, EffectIcon::None, EffectIcon::None, EffectIcon::None};
    Ref<Object> m_serifObj;
    Ref<Text> m_serifText;
    TaskHandle m_cor;
};

}  // namespace hexfront
