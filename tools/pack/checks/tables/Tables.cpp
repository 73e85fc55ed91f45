/*
 * Pairs each source document with the typed table that asks for it, and reports both the tables
 * that are missing and the documents that nobody took.
 */
#include "pack/checks/tables/Tables.h"

namespace hexfront::pack {

Tables::Tables(const Content& content, Problems& problems) : m_content(content), m_problems(problems) {
    // The member tables are built before this body runs, so m_taken is complete by now. Sources
    // are compared by address, not by name or content.
    for (const auto* sources : {&content.tables, &content.builtInTables}) {
        for (const auto& [name, source] : *sources) {
            if (!Contains(m_taken, &source))
                problems.push_back({source.origin, "the game reads no such table"});
        }
    }
}

const Value& Tables::Take(const Content::Documents& sources, const std::string& name) {
    if (const auto found = sources.find(name); found != sources.end())
        return *m_taken.emplace_back(&found->second);
    // The folder is told by the identity of the collection, so callers must pass the member of
    // m_content itself and not a copy.
    const char* folder = &sources == &m_content.tables ? "tables" : "tables/builtin";
    m_problems.push_back({OriginOf(fmt::format("{}/{}.yaml", folder, name)), "this table is missing"});
    // Static, because the table built from it keeps a pointer to its source. Being a list, it adds
    // no second problem about its shape.
    static const Value empty = Value::List{};
    return empty;
}

}  // namespace hexfront::pack
