/*
 * Draws convex solids as an SVG picture, seen from above at a slant. A View projects each solid's
 * points to the picture plane, and the convex hull of these is its outline. The outlines decide
 * which solids can hide each other, the solids themselves decide which of two is in front, and the
 * painting then goes from back to front so that nearer shapes cover farther ones. Lengths stay in
 * the solids' own units throughout.
 */
#include "pack/art/machines/Portrait.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include <fmt/format.h>

namespace hexfront::pack::machines {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float kElevation = 40 * kRadiansPerDegree;
constexpr float kInnerLine = 1.2F;
constexpr float kContour = 4.2F;

/// The picture's axes in the machine's own space.
struct View {
    // The machine stands still and the axes turn about it. At heading 0 its nose (x) points away
    // from the viewer, and at 90 `right` becomes x, so the nose points right.
    explicit View(float heading) {
        const float sine = std::sin(heading * kRadiansPerDegree);
        const float cosine = std::cos(heading * kRadiansPerDegree);
        const Vec3 away{cosine, sine, 0};
        const Vec3 sky{0, 0, 1};
        right = {sine, -cosine, 0};
        // The picture's y grows downwards as in SVG. One unit along the ground away from the
        // viewer rises by sin 40° = 0.64, and one unit of height by cos 40° = 0.77.
        down = -away * std::sin(kElevation) - sky * std::cos(kElevation);
        toEye = -away * std::cos(kElevation) + sky * std::sin(kElevation);
        // The sun is tied to the picture, not to the machine, so light falls from the upper left
        // in every frame.
        toSun = normalize(sky - right * .7F);
    }

    Polygon Project(const std::vector<Vec3>& points) const {
        Polygon flat;
        for (const Vec3 point : points) flat.emplace_back(dot(point, right), dot(point, down));
        return flat;
    }

    Vec3 right, down, toEye, toSun;
};

// Twice the signed area of the triangle. With y down it is positive when a, b, c run clockwise on
// the screen, and 0 when they lie on one line.
float Turning(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sweeps the sorted points from left to right for one half of the hull and back for the other. The
// result runs clockwise on the screen, which HasEdgeBetween relies on. Needs at least one point.
Polygon ConvexHull(Polygon points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::tuple(point.x, point.y); });
    Polygon hull;
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            // `start` keeps the second half from eating into the first. Because 0 pops too,
            // repeated points and points along an edge drop out.
            while (hull.size() >= start + 2 && Turning(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each half is the first of the other, so it is left out here.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// The inside of a clockwise hull is where Turning is positive, so an edge with all of `other` at 0
// or below parts the two. Outlines that merely touch count as parted.
bool HasEdgeBetween(const Polygon& own, const Polygon& other) {
    for (std::size_t i = 0; i < own.size(); ++i) {
        const auto isOutside = [&](Vec2 p) { return Turning(own[i], own[(i + 1) % own.size()], p) <= 0; };
        if (std::ranges::all_of(other, isOutside)) return true;
    }
    return false;
}

/// Back to front. Solids that are sunk into each other may hide each other in a circle, which is broken at
/// the one that hides the fewest.
std::vector<std::size_t> PaintingOrder(const std::vector<Solid>& solids, const std::vector<Polygon>& outlines,
                                       Vec3 toEye) {
    // For each solid, those not yet painted that it hides; one with an empty list can be painted
    // next.
    std::vector<std::vector<std::size_t>> hidden(solids.size());
    for (std::size_t a = 0; a < solids.size(); ++a) {
        for (std::size_t b = a + 1; b < solids.size(); ++b) {
            // Two convex outlines that do not overlap are parted by an edge of one or the other,
            // so both have to be asked. Such pairs may be painted in any order.
            if (HasEdgeBetween(outlines[a], outlines[b]) || HasEdgeBetween(outlines[b], outlines[a]))
                continue;
            const bool isInFront = dot(PartingDirection(solids[a], solids[b]), toEye) > 0;
            hidden[isInFront ? b : a].push_back(isInFront ? a : b);
        }
    }
    std::vector<std::size_t> order(solids.size());
    std::iota(order.begin(), order.end(), 0);
    for (auto next = order.begin(); next != order.end(); ++next) {
        // min_element takes the first of equals and rotate keeps the rest in sequence, so ties
        // follow the order of the pieces. If solid 0 hides 1, the lists are {1} and {}, and 1 is
        // painted first.
        const auto first =
            std::ranges::min_element(next, order.end(), {}, [&](std::size_t i) { return hidden[i].size(); });
        std::rotate(next, first, first + 1);
        for (auto& others : hidden) std::erase(others, *next);
    }
    return order;
}

std::string PathOf(const Polygon& polygon) {
    std::string path = "M";
    for (const Vec2 point : polygon) path += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
    return path + "Z";
}

/// The stroke closes the hairline between neighbouring faces.
std::string Fill(const std::string& path, Color color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format(R"(<path d="{0}" fill="#{1:02x}{2:02x}{3:02x}" stroke="#{1:02x}{2:02x}{3:02x}"/>)",
                       path, bytes.r, bytes.g, bytes.b);
}

// Gives no stroke colour of its own; that is left to the class.
std::string Line(const std::string& path, float width) {
    return fmt::format(R"(<path d="{}" fill="none" class="outlined" stroke-width="{}"/>)", path, width);
}

Color Shade(Color paint) {
    return paint * Color{.72F, .68F, .8F};
}

Color Light(Color paint, float amount = .2F) {
    return Lerp(paint, Color{1, .94F, .98F}, amount);
}

// Adds only the lit faces, since PaintSolid has already laid the shade over the whole outline. A
// level top has sun 0.82 and gets the light tone, a wall to the picture's left has 0.57 and gets
// the plain paint, and one to the right has -0.57 and stays in shade.
std::string PaintFaces(const Solid& solid, const View& view) {
    constexpr float kFullSun = .72F;
    // Slightly below 0, so that a wall square to the viewer, whose sun is 0 but for rounding, is
    // surely lit.
    constexpr float kGrazingSun = -.05F;
    std::array<std::string, 2> sunny;
    for (const Solid::Face& face : solid.faces) {
        const float sun = dot(face.normal, view.toSun);
        if (dot(face.normal, view.toEye) > 0 && sun > kGrazingSun)
            sunny[sun > kFullSun ? 1 : 0] += PathOf(view.Project(face.corners));
    }
    return Fill(sunny[0], solid.paint) + Fill(sunny[1], Light(solid.paint));
}

/// The outline shrunk towards a point of its box, given in fractions from the upper left.
std::string Shrunk(Polygon outline, Vec2 towards, float scale) {
    const Vec2 centre = Rect::Around(outline).At(towards);
    for (Vec2& point : outline) point = Lerp(centre, point, scale);
    return PathOf(outline);
}

std::string PaintSolid(const Solid& solid, const Polygon& outline, const View& view) {
    const std::string path = PathOf(outline);
    if (solid.glows)
        return Fill(path, solid.paint) + Fill(Shrunk(outline, {.45, .45}, .5F), Light(solid.paint, .55F));
    // Facets would make a ragged edge of a ball's shade, so it is drawn as an artist would.
    const std::string lit = solid.isRound
                                ? Fill(Shrunk(outline, {.25, .15}, .84F), solid.paint) +
                                      Fill(Shrunk(outline, {.27, .17}, .3F), Light(solid.paint, .4F))
                                : PaintFaces(solid, view);
    // The line comes last, or the fills would cover its inner half.
    return Fill(path, Shade(solid.paint)) + lit + Line(path, kInnerLine);
}

}  // namespace

std::string DrawPortrait(const std::vector<Solid>& solids, float heading, float density) {
    const View view(heading);
    std::vector<Polygon> outlines;
    // Starting from the origin keeps the pivot inside the picture even when no solid lies near it.
    Polygon extent{Vec2(0)};
    std::string contour;
    for (const Solid& solid : solids) {
        // The reference holds only until the next emplace_back, so it is used up within this turn
        // of the loop.
        const Polygon& outline = outlines.emplace_back(ConvexHull(view.Project(solid.points)));
        extent.insert(extent.end(), outline.begin(), outline.end());
        contour += PathOf(outline);
    }
    // The margin leaves room for the contour, and rounding outwards gives a whole width and
    // height.
    const Vec2 corner = glm::floor(Rect::Around(extent).min - kContour);
    const Vec2 size = glm::ceil(Rect::Around(extent).max + kContour) - corner;

    // The pivot is a fraction from the lower left. With corner (-40,-60) and size (80,100) the
    // origin is 40 from the left and 60 from the top, which gives 0.5 and 0.4.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {3} {0} {1}" )"
        R"(data-pivot="{4} {5}" data-ppu="100" data-density="{6}" stroke-width=".4" stroke-linejoin="round">)",
        size.x, size.y, corner.x, corner.y, -corner.x / size.x, 1 + corner.y / size.y, density);
    // All outlines are stroked first, so the solids painted next cover whatever falls inside the
    // figure and the thick line is left around the whole.
    svg += Line(contour, kContour);
    for (const std::size_t i : PaintingOrder(solids, outlines, view.toEye))
        svg += PaintSolid(solids[i], outlines[i], view);
    return svg + "</svg>";
}

}  // namespace hexfront::pack::machines
