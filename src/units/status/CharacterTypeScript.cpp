/*
 * Turns a unit's comma-separated class names into a row of icons. SetData switches on one slot for
 * each name, switches off the rest and looks up each sprite in kTypeIcons.
 */
#include "units/status/CharacterTypeScript.h"

#include <algorithm>
#include <array>

#include "assets/StreamingAssetManager.h"
#include "data/tables/Entity_UnitParam.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"

namespace hexfront {
namespace {

struct TypeIcon {
    std::string_view type;
    std::string_view sprite;
};

constexpr std::array<TypeIcon, 9> kTypeIcons{{
    {"軽戦車", "typelt"},
    {"中戦車", "typemt"},
    {"重戦車", "typeht"},
    {"駆逐戦車", "typetd"},
    {"豆戦車", "typect"},
    {"自走砲", "typespg"},
    {"戦闘機", "typeft"},
    {"爆撃機", "typebm"},
    {"パンジャンドラム", "typepd"},
}};

}  // namespace

void CharacterTypeScript::Describe(Fields<CharacterTypeScript>& fields) {
    fields.Add("objs", &CharacterTypeScript::m_objs)
        .Checks(TakesWithin<Image>(From(&CharacterTypeScript::m_objs)));
}

void CharacterTypeScript::SetData(const UnitRow& param) {
    // Carriage returns are removed first, because a name that ended in one would match no entry in
    // the table. "軽戦車,自走砲" gives two names, so slots 0 and 1 are shown.
    const std::vector<std::string> types = Split(ReplaceAll(param.Types, "\r", ""), ',');
    for (std::size_t i = 0; i < m_objs.size(); ++i) {
        m_objs[i]->SetActive(i < types.size());
        // Slots past the last name stop here, before types[i] would read beyond the vector.
        if (i >= types.size()) continue;
        const auto* const icon = std::ranges::find(kTypeIcons, types[i], &TypeIcon::type);
        if (icon == kTypeIcons.end()) continue;
        m_objs[i]->GetInChildren<Image>()->SetSprite(
            StreamingAssetManager::GetInstance()->LoadSprite(icon->sprite));
    }
}

}  // namespace hexfront
