/*
 * Reads the game's content folder into a Content once and shares it among the tests. Documents are
 * parsed and expanded as YAML, whereas drawings and sounds leave nothing but their names, so no
 * rendering is needed.
 */
#include "ShippedContent.h"

#include "pack/Files.h"
#include "pack/Yaml.h"
#include "pack/picture/Drawings.h"
#include "pack/templates/Expander.h"

namespace hexfront::pack {
namespace {

Content ReadShipped() {
    const auto folder = std::filesystem::path(HEXFRONT_SOURCE_DIR) / "content";
    Content content;
    Problems problems;
    // A document that does not load makes value() throw, so the tests stop here instead of working
    // on half the content.
    const auto load = [&](const std::filesystem::path& file) { return LoadYaml(file, problems).value(); };
    const auto files = [&](const char* subfolder) { return ListFiles(folder / subfolder); };

    for (const auto& file : files("tables")) {
        // The folder directly above the file decides: tables/builtin holds the built-in ones.
        auto& tables = file.parent_path().filename() == "builtin" ? content.builtInTables : content.tables;
        tables[file.stem()] = load(file);
    }

    Content::Documents templates;
    for (const auto& file : files("templates")) templates[file.stem()] = load(file);
    // Templates are gathered unexpanded first, since one may use another that comes later in the
    // folder. The styles have to follow before the first Expand, as both templates and scenes can
    // name them.
    Expander expander(templates, problems);
    for (const auto& file : files("styles")) expander.AddStyles(load(file));
    for (const auto& [name, root] : templates) content.templates[name] = expander.Expand(root);
    for (const auto& file : files("scenes")) content.scenes[file.stem()] = expander.Expand(load(file));

    for (const auto& file : files("server"))
        content.serverFiles[file.filename()] = {file.filename(), ReadSource(file, problems).value()};
    for (const Drawing& drawing : CollectDrawings(folder, problems).all)
        content.sprites.emplace(drawing.place, drawing.name);
    for (const auto& file : files("sound/music")) content.music.insert(file.stem());
    for (const auto& file : files("sound/effects")) content.effects.insert(file.stem());
    // The bare index adds an entry with no text, which is enough to look up the name.
    for (const auto& file : files("texts")) content.texts[file.filename()];
    content.namedByCode = load(folder / "named.yaml");
    return content;
}

}  // namespace

const Content& Shipped() {
    // Filled at the first call and kept until the program ends, so a test that wants changes has
    // to copy it.
    static const Content shipped = ReadShipped();
    return shipped;
}

std::vector<std::string> Lines(const Problems& problems) {
    std::vector<std::string> lines;
    for (const Problem& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

}  // namespace hexfront::pack
