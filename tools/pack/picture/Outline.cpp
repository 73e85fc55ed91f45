/*
 * Parses an SVG with libxml2 and keeps its top two levels as plain strings: the root, the root's
 * child elements, and for each of them the XML inside. Outline::Read drives it: it parses, copies
 * the elements out, then walks the whole tree for ids that are used but not given. The result
 * holds copies, so it outlives the parser and the document, which are freed on return. The parser
 * reports through a callback that writes into the caller's Problem.
 */
#include "pack/picture/Outline.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <set>

#include <libxml/parser.h>

#include "engine/core/Strings.h"
#include "pack/Own.h"

namespace hexfront::pack {
namespace {

// libxml2 gives null for an absent string, such as the prefix of a default namespace, and a
// std::string must not be built from null.
std::string Text(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

/// The declarations of namespaces are among them, as they were written.
Attributes AttributesOf(const xmlNode& node) {
    Attributes attributes;
    // libxml2 keeps these declarations apart from the attributes. Without them ToXml would write
    // prefixes that nothing declares.
    for (const xmlNs* space = node.nsDef; space != nullptr; space = space->next) {
        attributes[space->prefix != nullptr ? "xmlns:" + Text(space->prefix) : "xmlns"] = Text(space->href);
    }
    for (const xmlAttr* each = node.properties; each != nullptr; each = each->next) {
        // With its prefix back, `xlink:href` does not collide with a plain `href` in the map.
        const std::string prefix = each->ns != nullptr ? Text(each->ns->prefix) + ":" : "";
        attributes[prefix + Text(each->name)] =
            each->children != nullptr ? Text(each->children->content) : "";
    }
    return attributes;
}

Outline::Element ElementOf(xmlNode& node) {
    const auto inside = Own<&xmlBufferFree>(xmlBufferCreate());
    for (xmlNode* child = node.children; child != nullptr; child = child->next) {
        // The last zero turns formatting off, so no whitespace is added to the text. Text nodes
        // and comments are dumped along with the elements.
        xmlNodeDump(inside.get(), node.doc, child, 0, 0);
    }
    return {Text(node.name), AttributesOf(node), Text(xmlBufferContent(inside.get())), node.line};
}

struct Ids {
    void Collect(xmlNode& node) {
        constexpr std::string_view kUrl = "url(#";
        for (const auto& [name, value] : AttributesOf(node)) {
            if (name == "id") given.insert(value);
            // The ending matches both `href` and `xlink:href`. A link that does not begin with '#'
            // points outside the document and is passed over.
            if (name.ends_with("href") && value.starts_with('#')) used.insert(value.substr(1));
            // One value can hold several references. In "url(#a) url(#b)" the first is found at 0,
            // `at` moves to 5 and "a" is taken, and the search from 5 finds the next at 8.
            for (std::size_t at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
                at += kUrl.size();
                used.insert(value.substr(at, value.find(')', at) - at));
            }
        }
        for (xmlNode* child = xmlFirstElementChild(&node); child != nullptr;
             child = xmlNextElementSibling(child)) {
            Collect(*child);
        }
    }

    std::set<std::string> given;
    std::set<std::string> used;
};

/// The parser's later errors only follow from its first.
void KeepFirstError(void* parser, xmlError* error) {
    // Read has to set `_private` before it parses. A reason that is already filled marks that the
    // first error is stored.
    auto& fault = *static_cast<Problem*>(static_cast<xmlParserCtxt*>(parser)->_private);
    if (error->level == XML_ERR_WARNING || !fault.reason.empty()) return;
    fault.origin.line = error->line;
    fault.reason = Split(error->message, '\n').front();
}

}  // namespace

std::string Outline::Element::ToXml() const {
    std::string xml = "<" + tag;
    for (const auto& [name, value] : attributes) xml += " " + name + "=\"" + EscapeXml(value) + "\"";
    // The inside is XML already, and escaping it would turn its tags into text.
    return xml + ">" + inside + "</" + tag + ">";
}

std::optional<Outline> Outline::Read(std::string_view svg, Problem& fault) {
    static std::once_flag s_started;
    std::call_once(s_started, &xmlInitParser);

    const auto parser = Own<&xmlFreeParserCtxt>(xmlNewParserCtxt());
    parser->_private = &fault;
    parser->sax->serror = &KeepFirstError;
    const auto document = Own<&xmlFreeDoc>(xmlCtxtReadMemory(
        parser.get(), svg.data(), static_cast<int>(svg.size()), nullptr, "UTF-8", XML_PARSE_NONET));
    if (!document && fault.reason.empty()) fault.reason = "not an XML document";
    // A recorded error rejects the text even when the parser still returned a document, as it can
    // after a namespace error. The caller must therefore pass a fault whose reason is empty.
    if (!fault.reason.empty()) return std::nullopt;

    xmlNode& root = *xmlDocGetRootElement(document.get());
    Outline outline{.root = ElementOf(root)};
    for (xmlNode* child = xmlFirstElementChild(&root); child != nullptr;
         child = xmlNextElementSibling(child)) {
        outline.children.push_back(ElementOf(*child));
    }
    Ids ids;
    ids.Collect(root);
    // Both sets are sorted, as set_difference requires, and so a missing id is listed once however
    // often it is used.
    std::ranges::set_difference(ids.used, ids.given, std::back_inserter(outline.missingIds));
    return outline;
}

std::string EscapeXml(std::string_view text) {
    // The ampersand goes first. Replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}  // namespace hexfront::pack
