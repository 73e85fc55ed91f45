#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace hexfront {

/// Any kind but the first three is a bare rectangle.
enum class UIType { None = -1, Button, Image, Text, Window, ScrollList, List };

/// One object of a layout text. The names are short because the text repeats them for every object.
struct UINode {
    static void Describe(Fields<UINode>& fields);

    std::string Name;
    UIType ut = UIType::None;
    /// The size delta.
    Vec2i sz{0};
    /// A picture of the package "othersprite", in place of the sprite `i`.
    std::string spriteName;
    /// The anchors, and the anchored position.
    Vec2 amin{0};
    Vec2 amax{0};
    Vec2i ap{0};
    Vec2 Pivot{0};
    Vec3 Scale{1};
    Quat rt = kNoRotation;
    /// An `Image::Mode`, and a text's `Alignment`.
    int it = 0;
    int ta = 4;
    /// A place among the layout's sprites or, for a text, its fonts.
    int i = 0;
    /// The font size and the text.
    int fs = 0;
    std::string t;
    std::vector<UINode> c;
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    /// The names of further components.
    std::vector<std::string> co;
    /// A layout group's `Alignment`, and its `LineLayout::Flags` in their order.
    int lgTextAlign = 0;
    std::array<bool, 6> lg{};
};

/// A window described as JSON text.
struct UIData {
    static void Describe(Fields<UIData>& fields);

    std::vector<std::string> Sprites;
    std::vector<std::string> Fonts;
    /// Stands for the base object: only its children are built.
    UINode Node;
};

}  // namespace hexfront
