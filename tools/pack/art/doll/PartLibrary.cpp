/*
 * Parses SVG files with libxml2 and files each child of a root element under its id. The tree is
 * copied into Elements, so nothing refers to libxml's memory once Add returns.
 */
#include "pack/art/doll/PartLibrary.h"

#include <memory>

#include <fmt/format.h>
#include <libxml/parser.h>

#include "pack/Yaml.h"

namespace hexfront::pack::doll {
namespace {

std::string Text(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

// Copies elements and attributes only; text between tags is dropped. libxml keeps namespace
// prefixes apart from names, so `xlink:href` is stored as `href`.
Element Read(xmlNode* node, const Origin& file) {
    Element element{Text(node->name), {}, {}, {file.file, node->line}};
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        // An empty attribute has no child node to read from.
        element.attributes[Text(attribute->name)] =
            attribute->children ? Text(attribute->children->content) : "";
    }
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        element.children.push_back(Read(child, file));
    }
    return element;
}

}  // namespace

void PartLibrary::Add(const std::filesystem::path& file, std::string_view svg, Problems& problems) {
    // The document is freed on every way out. The options keep libxml from printing errors itself
    // and from using the network.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                      XML_PARSE_NOERROR | XML_PARSE_NONET),
        xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        problems.push_back({OriginOf(file, error ? error->line : 0), "not well-formed XML"});
        return;
    }
    for (Element& part : Read(xmlDocGetRootElement(document.get()), OriginOf(file)).children) {
        const Origin origin = part.origin;
        // The id is taken off the part, so copying it twice into a picture does not repeat the id
        // there. When an id is already taken, the earlier part stays.
        const auto id = part.attributes.extract("id");
        if (!id) {
            problems.push_back({origin, "a part needs an id"});
        } else if (!m_parts.try_emplace(id.mapped(), std::move(part)).second) {
            problems.push_back({origin, fmt::format("there is already a part \"{}\"", id.mapped())});
        }
    }
}

// The pointer stays valid while the library lives, even if more parts are added, because a
// std::map does not move its entries.
const Element* PartLibrary::Find(std::string_view id) const {
    const auto found = m_parts.find(id);
    return found == m_parts.end() ? nullptr : &found->second;
}

}  // namespace hexfront::pack::doll
