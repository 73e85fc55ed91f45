#include "pack/picture/Outline.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

#include <expat.h>

#include "engine/core/Strings.h"

namespace hexfront::pack {
namespace {

class OutlineReader {
public:
    explicit OutlineReader(std::string_view svg) : m_svg(svg) {}

    std::optional<Outline> Read(Problem& fault) {
        XML_SetUserData(m_parser.get(), this);
        XML_SetElementHandler(
            m_parser.get(),
            [](void* self, const char* tag, const char** pairs) {
                static_cast<OutlineReader*>(self)->Open(tag, pairs);
            },
            [](void* self, const char* /*tag*/) { static_cast<OutlineReader*>(self)->Close(); });
        if (XML_Parse(m_parser.get(), m_svg.data(), static_cast<int>(m_svg.size()), XML_TRUE) !=
            XML_STATUS_OK) {
            fault.origin.line = Line();
            fault.reason = XML_ErrorString(XML_GetErrorCode(m_parser.get()));
            return std::nullopt;
        }
        std::ranges::set_difference(m_references, m_ids, std::back_inserter(m_outline.missingIds));
        return std::move(m_outline);
    }

private:
    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(m_parser.get())); }

    /// The tag that the parser is at. The end of `<tag/>` is empty.
    std::string_view Tag() const {
        return m_svg.substr(static_cast<std::size_t>(XML_GetCurrentByteIndex(m_parser.get())),
                            static_cast<std::size_t>(XML_GetCurrentByteCount(m_parser.get())));
    }

    void Open(const char* tag, const char** pairs) {
        for (const char** pair = pairs; *pair != nullptr; pair += 2) NoteIds(pair[0], pair[1]);
        if (m_depth++ > 1) return;
        Outline::Element& element = m_depth == 1 ? m_outline.root : m_outline.children.emplace_back();
        element = {.tag = tag, .line = Line(), .whole = Tag()};
        for (const char** pair = pairs; *pair != nullptr; pair += 2) element.attributes[pair[0]] = pair[1];
    }

    void Close() {
        if (--m_depth > 1 || Tag().empty()) return;
        Outline::Element& element = m_depth == 0 ? m_outline.root : m_outline.children.back();
        element.inside = {element.whole.end(), Tag().begin()};
        element.whole = {element.whole.begin(), Tag().end()};
    }

    void NoteIds(std::string_view name, std::string_view value) {
        constexpr std::string_view kUrl = "url(#";
        if (name == "id") m_ids.emplace(value);
        if (name.ends_with("href") && value.starts_with('#')) m_references.emplace(value.substr(1));
        for (std::size_t at = value.find(kUrl); at != std::string_view::npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            m_references.emplace(value.substr(at, value.find(')', at) - at));
        }
    }

    std::string_view m_svg;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> m_parser{XML_ParserCreate(nullptr),
                                                                          &XML_ParserFree};
    int m_depth = 0;
    std::set<std::string> m_ids;
    std::set<std::string> m_references;
    Outline m_outline;
};

}  // namespace

std::optional<Outline> Outline::Read(std::string_view svg, Problem& fault) {
    return OutlineReader(svg).Read(fault);
}

std::string EscapeXml(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}  // namespace hexfront::pack
