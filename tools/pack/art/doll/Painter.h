#pragma once

#include <set>
#include <string>
#include <string_view>

#include "pack/art/doll/Cast.h"
#include "pack/art/doll/PartLibrary.h"
#include "pack/art/doll/Values.h"

namespace hexfront::pack::doll {

/// Turns the doll's parts into plain SVG for one look.
///
/// A `{name}` in any attribute is the look's value, and `<use href="#hat-{hat}">` copies that part in;
/// "hat-none" is no part. A few attributes spare the artist repetition:
///
///     data-cel="x y"     two-tone shading: a rim of shade x wide on the right and y high below. On a
///                        group, the first child is the shape and the others are clipped to it.
///     data-depth="d"     as data-cel, for a polygon that is also given a thickness
///     data-mirror        drawn on both sides of x = 0;  data-flip: on the other side only. `{side}` is
///                        -1 there, and the light still comes from the left.
///     data-repeat="n d"  n copies, d apart
///     data-set="a: 1"    values for this element and all below it
///     data-optional      a `use` whose part need not exist
class Painter {
public:
    Painter(const PartLibrary& parts, Look look, Problems& problems);

    /// The SVG document of a part that is an `<svg>`.
    std::string Paint(std::string_view picture);

private:
    // `local` holds `side` and what the enclosing elements have set.
    void Draw(const Element& element, const Values& local);
    void DrawSides(const Element& element, Values attributes, const Values& local);
    void DrawFilled(const Element& element, Values attributes, const Values& local);
    void DrawUse(const Element& use, Values attributes, const Values& local);
    void DrawShaded(const Element& element, Values attributes, const Values& local);

    const Element* PartOf(const Element& use, Values& attributes);
    Values FilledAttributes(const Element& element, const Values& local);
    void Refuse(const Origin& origin, const std::string& reason);

    const PartLibrary& m_parts;
    Problems& m_problems;
    Look m_look;
    std::string m_styleSheet;
    std::set<std::string> m_refusals;

    std::string m_svg;
    int m_clipCount = 0;
    std::set<const Element*> m_openParts;
};

}  // namespace hexfront::pack::doll
