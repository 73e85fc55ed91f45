/*
 * Reads the content folder into one Content and fills the packages on the way. A SourceReader goes
 * through the kinds of source one after another, all adding to the same m_content and m_problems.
 * Most kinds take the same path: list the files, key them by name, load them, and put the result
 * into a bundle. Sounds are rendered in parallel through the cache. A bad source is noted as a
 * problem and reading goes on, so one run can report several.
 */
#include "pack/Sources.h"

#include <fmt/core.h>

#include "engine/data/Json.h"
#include "engine/ui/Font.h"
#include "pack/Files.h"
#include "pack/Parallel.h"
#include "pack/Yaml.h"
#include "pack/picture/Drawings.h"
#include "pack/picture/Pictures.h"
#include "pack/sound/Sound.h"
#include "pack/templates/Expander.h"

namespace hexfront::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackagedFont = "BIZUDPGothic-Regular";

struct VersionFile {
    static void Describe(Fields<VersionFile>& fields) { fields.Add("resources", &VersionFile::resources); }

    int resources = 0;
};

// Good for one read only: Read is callable just on a temporary or moved reader, because it moves
// m_content out. The cache and the problems are held by reference and must outlive the reader.
class SourceReader {
public:
    SourceReader(fs::path folder, const Cache& cache, Problems& problems)
        : m_folder(std::move(folder)), m_cache(cache), m_problems(problems) {}

    Content Read() && {
        // Indexing creates the package, so these exist even when no source puts anything into
        // them.
        for (const char* name : package::kFixed) m_content.packages[name];
        ReadVersion();
        ReadFonts();
        ReadTexts();
        ReadTables();
        ReadTemplates();
        ReadMeshes();
        m_content.namedByCode = LoadIfPresent("named.yaml").value_or(Value{});
        PackPictures(CollectDrawings(m_folder, m_problems), m_cache, m_content, m_problems);
        m_content.music = ReadSounds("sound/music", ".abc", &RenderMusic, package::kMusic);
        m_content.effects = ReadSounds("sound/effects", ".yaml", &RenderEffect, package::kEffects);
        return std::move(m_content);
    }

private:
    /// Subfolders only tidy, so two files in different ones may ask for the same name.
    std::map<std::string, fs::path> ByName(const std::vector<fs::path>& files, std::string_view suffix) {
        // Every file name must end in `suffix`, as the listings ensure, because its length is cut
        // off unchecked: "tables/shop/items.yaml" gives "items".
        std::map<std::string, fs::path> named;
        for (const fs::path& file : files) {
            std::string name = file.filename().string();
            name.resize(name.size() - suffix.size());
            // emplace leaves an existing name alone, so the first file in the list wins and the
            // later one is reported against it.
            if (const auto [first, isNew] = named.emplace(name, file); !isNew) {
                m_problems.push_back(NameTaken(name, OriginOf(file), OriginOf(first->second)));
            }
        }
        return named;
    }

    Content::Documents LoadDocuments(const std::vector<fs::path>& files) {
        Content::Documents documents;
        for (const auto& [name, file] : ByName(files, ".yaml")) {
            // A source that does not load gets no entry, so whoever walks the documents meets only
            // loaded values.
            if (std::optional<Value> value = LoadYaml(file, m_problems)) documents[name] = std::move(*value);
        }
        return documents;
    }

    Content::Documents LoadFolder(const char* folder) {
        return LoadDocuments(ListFiles(m_folder / folder, ".yaml"));
    }

    std::optional<Value> LoadIfPresent(const char* name) {
        const fs::path file = m_folder / name;
        // For optional sources: a missing file is no problem here, unlike version.yaml, which is
        // loaded without this test.
        return fs::exists(file) ? LoadYaml(file, m_problems) : std::nullopt;
    }

    void ReadVersion() {
        const std::optional<Value> value = LoadYaml(m_folder / "version.yaml", m_problems);
        if (!value) return;
        // A version that cannot be read falls back to 0.
        m_content.version = ReadStrictly<VersionFile>(*value, m_problems).value_or(VersionFile{}).resources;
    }

    void ReadFonts() {
        const auto add = [this](std::string_view font, Bundle& bundle) {
            const std::string file = std::string(font) + ".ttf";
            // A font that cannot be read still gets its entry, with no bytes in it.
            bundle.Put(file, ReadSource(fs::path(kFontFolder) / file, m_problems).value_or(""));
        };
        add(Font::kDefaultName, m_content.builtIn);
        add(kPackagedFont, m_content.packages[package::kFont]);
    }

    void ReadTexts() {
        const auto read = [this](const fs::path& file) {
            return Content::Text{file, ReadSource(file, m_problems).value_or("")};
        };
        std::vector<fs::path> files = ListFiles(m_folder / "texts");
        // Texts and scripts share one set of names. Texts come first in the list, so a script of
        // the same name is the one reported and left out.
        std::ranges::copy(ListFiles(m_folder / "scripts"), std::back_inserter(files));
        // With an empty suffix the names keep their extensions.
        for (const auto& [name, file] : ByName(files, "")) {
            m_content.texts[name] = read(file);
            m_content.packages[package::kText].Put(name, m_content.texts[name].bytes);
        }
        for (const fs::path& file : ListFiles(m_folder / "server")) {
            // The key is the path below "server", so subfolders count here: "server/a/b.txt"
            // becomes "a/b.txt", and Pack writes it to that place under its output folder.
            m_content.serverFiles[file.lexically_relative(m_folder / "server").string()] = read(file);
        }
    }

    void ReadTables() {
        const fs::path builtIn = m_folder / "tables/builtin";
        std::vector<fs::path> files = ListFiles(m_folder / "tables", ".yaml");
        // The listing descends into subfolders, so it also finds the files in "builtin". They are
        // dropped here, or they would get packages of their own as well.
        std::erase_if(files, [&](const fs::path& file) { return file.parent_path() == builtIn; });
        m_content.tables = LoadDocuments(files);
        m_content.builtInTables = LoadFolder("tables/builtin");
        // A table "items" goes into its own package "data_items", while the built-in tables share
        // one bundle.
        for (auto& [name, rows] : m_content.tables) PutTable(name, rows, m_content.packages["data_" + name]);
        for (auto& [name, rows] : m_content.builtInTables) PutTable(name, rows, m_content.builtIn);
    }

    void PutTable(const std::string& name, Value& rows, Bundle& bundle) {
        // `rows` refers to the table inside m_content, so replacing a wrong value with an empty
        // list also repairs what the later checks see. The problem is noted first, while the value
        // still has its origin.
        if (rows.As<Value::List>() == nullptr) {
            m_problems.push_back({rows.origin, "expected a list of rows"});
            rows = Value::List{};
        }
        // The rows are wrapped as the only sheet: "items.table" holds a map whose "sheets" is a
        // list of one, and that sheet's "list" has the rows.
        const Value sheet = Value::Map{{"name", ""}, {"list", rows}};
        bundle.Put(name + ".table", WriteJson(Value::Map{{"sheets", Value::List{sheet}}}));
    }

    void ReadTemplates() {
        const Content::Documents templates = LoadFolder("templates");
        Expander expander(templates, m_problems);
        // Expand is given only a root, so the expander has to be told of the styles before the
        // first call.
        for (const auto& [name, styles] : LoadFolder("styles")) expander.AddStyles(styles);

        // The expanded copy is what gets stored and packed; the local `templates` stays as it was
        // written. Scenes go through the same expander and so can draw on the same styles.
        for (const auto& [name, root] : templates) m_content.templates[name] = expander.Expand(root);
        for (const auto& [name, root] : LoadFolder("scenes")) m_content.scenes[name] = expander.Expand(root);
        PutDocuments(m_content.templates, "{}.template", m_content.packages[package::kTemplates]);
        PutDocuments(m_content.scenes, "scenes/{}.template", m_content.builtIn);
    }

    void ReadMeshes() {
        m_content.meshes = LoadFolder("meshes");
        PutDocuments(m_content.meshes, "{}.mesh", m_content.builtIn);

        const std::optional<Value> materials = LoadIfPresent("materials.yaml");
        // The meshes are already packed by now, so a missing or malformed materials file costs
        // only the materials.
        if (!materials) return;
        const auto* members = materials->As<Value::Map>();
        if (members == nullptr)
            return m_problems.push_back({materials->origin, "expected a map of materials"});
        for (const auto& [name, material] : *members) m_content.materials[name] = material;
        PutDocuments(m_content.materials, "{}.material", m_content.builtIn);
    }

    // `entry` is a pattern with one place for the name: "scenes/{}.template" and "town" give
    // "scenes/town.template".
    static void PutDocuments(const Content::Documents& documents,
                             fmt::format_string<const std::string&> entry, Bundle& bundle) {
        for (const auto& [name, value] : documents) bundle.Put(fmt::format(entry, name), WriteJson(value));
    }

    std::set<std::string> ReadSounds(const char* folder, std::string_view suffix,
                                     decltype(&RenderMusic) render, const char* packageName) {
        const std::map<std::string, fs::path> named = ByName(ListFiles(m_folder / folder, suffix), suffix);
        // Jobs are known by number, so the map is copied to a vector that can be indexed. `clips`
        // has a slot for each source, which lets the threads write without a lock.
        const std::vector<std::pair<std::string, fs::path>> sources(named.begin(), named.end());
        std::vector<std::optional<std::string>> clips(sources.size());
        // The parameter `problems` is the job's own list. The threads must not touch m_problems,
        // which RunInParallel extends once they are done.
        RunInParallel(folder, sources.size(), m_problems, [&](std::size_t i, Problems& problems) {
            const fs::path& file = sources[i].second;
            const std::optional<std::string> source = ReadSource(file, problems);
            if (!source) return;
            // The folder is part of the key, so the same text as music and as an effect makes two
            // entries. The scratch folder is a temporary that lasts until `render` has returned,
            // and one is made only when the cache has no entry.
            clips[i] = m_cache.FindOrMake(Cache::SoundKey(folder + *source),
                                          [&] { return render(file, ScratchFolder().Path(), problems); });
        });

        std::set<std::string> names;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            // The name counts even without a clip; only the package entry depends on the
            // rendering.
            names.insert(sources[i].first);
            if (clips[i])
                m_content.packages[packageName].Put(sources[i].first + ".ogg", std::move(*clips[i]));
        }
        return names;
    }

    fs::path m_folder;
    const Cache& m_cache;
    Problems& m_problems;
    Content m_content;
};

}  // namespace

Content ReadContent(const fs::path& folder, const Cache& cache, Problems& problems) {
    return SourceReader(folder, cache, problems).Read();
}

}  // namespace hexfront::pack
