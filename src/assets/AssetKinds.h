#pragma once

namespace hexfront {

/// The packages that every manifest must list, under exactly these names.
enum class AssetBundleType { font, text, othersprite, atlas, prefabs, test, se, bgm, count };

/// Which picture of a character is wanted.
enum class SpriteType { Face, Stick, Flat, Anim };

enum class BackGroundType { None = -1, Title, Home, Profile, Quest, Mecha, Gacha, Count };

}  // namespace hexfront
