/*
 * Expands a tree of parts into the text of a plain SVG document for one look. Every element goes
 * down the same chain: Draw fills in its attributes and repeats it, DrawSides mirrors it, and
 * DrawFilled writes it or passes it to DrawUse or DrawShaded, which return to Draw for what lies
 * inside. All of them append to m_svg, which Paint begins and finally takes away. Each step
 * removes the data- attributes it acts on, so these do not end up in the output.
 */
#include "pack/art/doll/Painter.h"

#include <span>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "pack/art/doll/Solid.h"
#include "pack/art/doll/Tones.h"

namespace hexfront::pack::doll {
namespace {

/// The part that holds the gradients, filters and clip paths of every picture.
constexpr std::string_view kPaints = "paints";
/// The shade along the foot of a solid's near side.
constexpr const char* kSolidCel = "0 12";

// Removes the attribute as it reads it. One that is present but empty gives an empty text and not
// none, which is how flags such as data-mirror are told from absent ones.
std::optional<std::string> Take(Values& attributes, const std::string& name) {
    auto attribute = attributes.extract(name);
    return attribute ? std::optional(std::move(attribute.mapped())) : std::nullopt;
}

// A number that is missing stays 0: "5" gives 5 and 0.
std::pair<float, float> Numbers(const std::string& text) {
    std::pair<float, float> numbers;
    std::istringstream(text) >> numbers.first >> numbers.second;
    return numbers;
}

/// A start tag without its brackets.
std::string Tag(std::string_view name, const Values& attributes) {
    std::string tag(name);
    for (const auto& [key, value] : attributes) tag += fmt::format(R"( {}="{}")", key, value);
    return tag;
}

// Relies on Paint putting `side` into the first set of local values, from which the others are
// copied.
bool IsFlipped(const Values& local) {
    return local.at("side") == "-1";
}

}  // namespace

Painter::Painter(const PartLibrary& parts, Look look, Problems& problems)
    : m_parts(parts), m_problems(problems), m_look(std::move(look)) {
    m_styleSheet = AddTones(m_look.values);
}

std::string Painter::Paint(std::string_view picture) {
    const Element* root = m_parts.Find(picture);
    if (!root) {
        Refuse(m_look.origin, fmt::format("there is no part \"{}\"", picture));
        return {};
    }
    // Clip ids need to be unique only within one document, so each picture counts from 1 again.
    m_clipCount = 0;
    Values local{{"side", "1"}};
    Values attributes = FilledAttributes(*root, local);
    Assign(Take(attributes, "data-set").value_or(""), local);
    m_svg = fmt::format(R"(<{} xmlns="http://www.w3.org/2000/svg"><style>{}</style>)", Tag("svg", attributes),
                        m_styleSheet);
    // Each document stands alone, so the paints are copied into every one for its url(#...)
    // references to resolve.
    if (const Element* paints = m_parts.Find(kPaints)) Draw(*paints, local);
    for (const Element& child : root->children) Draw(child, local);
    return std::exchange(m_svg, {}) + "</svg>";
}

void Painter::Draw(const Element& element, const Values& local) {
    Values attributes = FilledAttributes(element, local);
    Values inner = local;
    // The element's own attributes are filled by now, so the new values reach what is drawn inside
    // it: its children, or the part a `use` copies in.
    if (const auto list = Take(attributes, "data-set")) Assign(*list, inner);

    const auto repeat = Take(attributes, "data-repeat");
    if (!repeat) return DrawSides(element, std::move(attributes), inner);
    // "3 10" draws three copies, moved by 0, 10 and 20.
    const auto [count, step] = Numbers(*repeat);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        m_svg += fmt::format(R"x(<g transform="translate({:g})">)x", static_cast<float>(i) * step);
        DrawSides(element, attributes, inner);
        m_svg += "</g>";
    }
}

void Painter::DrawSides(const Element& element, Values attributes, const Values& local) {
    const bool both = Take(attributes, "data-mirror").has_value();
    const bool flip = Take(attributes, "data-flip").has_value();
    if (both || flip) {
        Values flipped = local;
        // Turned relative to the enclosing side: a mirror inside a mirror is back at 1, just as
        // the two scalings cancel out.
        flipped["side"] = IsFlipped(local) ? "1" : "-1";
        m_svg += R"x(<g transform="scale(-1 1)">)x";
        // The flipped copy is drawn first, so the other one lies on top where they meet.
        DrawFilled(element, attributes, flipped);
        m_svg += "</g>";
    }
    if (!flip) DrawFilled(element, std::move(attributes), local);
}

void Painter::DrawFilled(const Element& element, Values attributes, const Values& local) {
    if (element.tag == "use") return DrawUse(element, std::move(attributes), local);
    if (attributes.contains("data-cel") || attributes.contains("data-depth")) {
        return DrawShaded(element, std::move(attributes), local);
    }
    m_svg += fmt::format("<{}>", Tag(element.tag, attributes));
    for (const Element& child : element.children) Draw(child, local);
    m_svg += fmt::format("</{}>", element.tag);
}

void Painter::DrawUse(const Element& use, Values attributes, const Values& local) {
    const Element* part = PartOf(use, attributes);
    if (!part) return;
    // Holds the parts being drawn at the moment. A part may appear many times side by side, but
    // meeting it again inside itself would recurse without end. Each successful insert needs the
    // erase below, or the next use would be refused.
    if (!m_openParts.insert(part).second) return Refuse(use.origin, "a part cannot contain itself");
    m_svg += fmt::format("<{}>", Tag("g", attributes));
    Draw(*part, local);
    m_svg += "</g>";
    m_openParts.erase(part);
}

void Painter::DrawShaded(const Element& element, Values attributes, const Values& local) {
    const auto [shadeX, shadeY] = Numbers(Take(attributes, "data-cel").value_or(kSolidCel));
    const auto depth = Take(attributes, "data-depth");
    const std::string colour = Take(attributes, "class").value_or("");
    // A class counts as a colour if the look's values hold a shade for it. The check comes before
    // anything is written, so a refusal leaves no open tags.
    if (!m_look.values.contains(colour + "-shade"))
        return Refuse(element.origin, fmt::format("\"{}\" is not a colour", colour));

    const Element* shape = &element;
    std::span<const Element> details = element.children;
    Values outline;
    // Without children the element is itself the shape and its attributes become the outline.
    // Otherwise the first child is the shape, and the element's attributes stay on the group
    // around everything.
    if (details.empty()) {
        outline.swap(attributes);
        // The light falls on the shape as it was drawn, before it is moved.
        attributes.insert(outline.extract("transform"));
    } else {
        shape = &details.front();
        details = details.subspan(1);
        outline = FilledAttributes(*shape, local);
        // The shape's tag is written out four times below, so a `use` is replaced by the element
        // it names.
        if (shape->tag == "use") {
            shape = PartOf(*shape, outline);
            if (!shape) return;
            outline = FilledAttributes(*shape, local);
        }
    }

    m_svg += fmt::format("<{}>", Tag("g", attributes));
    if (depth) {
        // The facets come before the face, which then covers them where they overlap.
        for (const Facet& facet : Extrude(outline["points"], Numbers(*depth).first)) {
            m_svg += fmt::format(R"(<polygon points="{}" fill="{}"/>)", facet.points,
                                 m_look.values.at(fmt::format("{}-{}", colour, facet.tone)));
        }
    }
    // The whole shape in shade, then again in its colour, moved towards the light and clipped to itself.
    const std::string tag = Tag(shape->tag, outline);
    // With data-cel="3 5" the coloured copy moves by -3 and -5, left and up, and leaves a rim of
    // shade 3 wide on the right and 5 high below. On a flipped side it moves by +3 instead, which
    // the enclosing scale(-1 1) turns to the left again.
    m_svg += fmt::format(
        R"x(<clipPath id="c{0}"><{1}/></clipPath><{1} class="{2}-shade"/><g clip-path="url(#c{0})">)x"
        R"x(<g transform="translate({3:g} {4:g})"><{1} class="{2} bare"/></g>)x",
        ++m_clipCount, tag, colour, IsFlipped(local) ? shadeX : -shadeX, -shadeY);
    for (const Element& detail : details) Draw(detail, local);
    // The outline is repeated without a fill after the details, so a stroke given by its class is
    // not covered by them.
    m_svg += fmt::format(R"(</g><{} class="{}" fill-opacity="0"/></g>)", tag, colour);
}

const Element* Painter::PartOf(const Element& use, Values& attributes) {
    std::string id = Take(attributes, "href").value_or("");
    if (id.starts_with('#')) id.erase(0, 1);
    // The added dash lets one search find "none" at the end or in the middle: "hat-none" and
    // "hat-none-back" may both be lacking, but "hat-nonesuch" may not.
    const bool mayLack = Take(attributes, "data-optional") || (id + "-").find("-none-") != std::string::npos;
    const Element* part = m_parts.Find(id);
    if (!part && !mayLack) Refuse(use.origin, fmt::format("there is no part \"{}\"", id));
    return part;
}

// A text with an unknown name is reported and replaced as a whole by "none", so that drawing can
// go on.
Values Painter::FilledAttributes(const Element& element, const Values& local) {
    Values attributes;
    for (const auto& [name, text] : element.attributes) {
        const auto filled = Fill(text, m_look.values, local);
        if (!filled) Refuse(element.origin, fmt::format("nothing gives a value to \"{}\"", text));
        attributes[name] = filled.value_or("none");
    }
    return attributes;
}

// Refusals are told apart by their reason alone, so the same reason from a second place is not
// reported again; the first origin stands.
void Painter::Refuse(const Origin& origin, const std::string& reason) {
    // Every picture of the look would meet the same fault.
    if (m_refusals.insert(reason).second) {
        m_problems.push_back({origin, fmt::format("{} (drawing {})", reason, m_look.name)});
    }
}

}  // namespace hexfront::pack::doll
