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
    struct Look {
        static void Describe(Fields<Look>& fields) {
            fields.Add("color", &Look::color).Add("height", &Look::height).Add("scale", &Look::scale);
        }

        Color color;
        /// Above the unit's foot, in canvas units.
        float height = 0;
        float scale = 1;
    };

    const Look& LookOf(const UnitStatus& status) const;
    void ShowIcons(const EffectIcons& icons);
    Task HideSerifCor();

    Ref<Object> m_baseObj;
    Ref<Image> m_vitalImage;
    Ref<Image> m_spImage;
    /// Stands at the height of the unit's head, and holds the rest.
    Ref<Object> m_headObj;
    Look m_allyLook;
    Look m_enemyLook;
    Look m_rivalLook;
    Look m_bossLook;
    Look m_objectLook;
    std::vector<Ref<Image>> m_statusEffectImages;
    EffectIcons m_effectIcons{EffectIcon::None, EffectIcon::None, EffectIcon::None, EffectIcon::None};
    Ref<Object> m_serifObj;
    Ref<Text> m_serifText;
    TaskHandle m_cor;
};

}  // namespace hexfront
