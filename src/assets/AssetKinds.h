#pragma once

namespace hexfront {

/// The packages that every manifest must list, under exactly these names.
enum class AssetBundleType { font, text, othersprite, atlas, prefabs, test, se, bgm, count };

/// The packages whose assets a template may name, in the order in which they are searched.
inline constexpr AssetBundleType kTemplateSources[]{AssetBundleType::atlas, AssetBundleType::othersprite,
                                                    AssetBundleType::prefabs, AssetBundleType::font};

/// The two sprite atlases of the atlas package.
inline constexpr const char* kUiAtlas = "UI.spriteatlas";
inline constexpr const char* kCharaAnimAtlas = "CharaAnim.spriteatlas";

/// Which picture of a character is wanted.
enum class SpriteType { Face, Stick, Flat, Anim };

enum class BackGroundType { None = -1, Title, Home, Profile, Quest, Mecha, Gacha, Count };

}  // namespace hexfront
