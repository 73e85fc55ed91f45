#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "app/Components.h"
#include "app/NamedTemplates.h"
#include "assets/Manifest.h"
#include "data/tables/Entity_Scene.h"
#include "engine/core/Strings.h"
#include "engine/data/Json.h"
#include "pack/Yaml.h"
#include "platform/Paths.h"
#include "platform/storage/ZipArchive.h"
#include "support/EngineTest.h"
#include "support/Publish.h"

// Every template and every table of the real packed content, broken in the ways that a server could break
// them, goes through the check that the game makes of a package set before it takes it.
namespace hexfront {
namespace {

using testing::IsEmpty;
using testing::Not;

/// Another archive with one entry changed, or taken out when it is given no bytes.
class EditedArchive final : public Archive {
public:
    EditedArchive(std::shared_ptr<const Archive> base, std::string entry, std::optional<std::string> bytes)
        : m_base(std::move(base)),
          m_entry(std::move(entry)),
          m_bytes(std::move(bytes)),
          m_entries(m_base->Entries()) {
        if (!m_bytes) std::erase(m_entries, m_entry);
    }

    const std::vector<std::string>& Entries() const override { return m_entries; }

    std::optional<std::string> ReadEntry(const std::string& entry, std::size_t mostBytes) const override {
        if (entry != m_entry) return m_base->Read(entry, mostBytes);
        return m_bytes && m_bytes->size() <= mostBytes ? m_bytes : std::nullopt;
    }

private:
    std::shared_ptr<const Archive> m_base;
    std::string m_entry;
    std::optional<std::string> m_bytes;
    std::vector<std::string> m_entries;
};

/// The packages that the manifest of the packed server folder lists; none when nothing is packed.
PackageSet ServedPackages() {
    const std::filesystem::path folder = platform::ServerFolder() / kPackageFolder;
    std::ifstream list(folder / "assets.txt");
    const std::string text{std::istreambuf_iterator<char>(list), {}};
    const std::optional<Manifest> manifest = Manifest::Parse(text);
    PackageSet packages;
    for (const Manifest::Entry& entry : manifest ? manifest->entries : std::vector<Manifest::Entry>{}) {
        if (auto archive = platform::ZipArchive::Open(folder / entry.name)) packages[entry.name] = archive;
    }
    return packages;
}

std::vector<std::string> TemplateNames() {
    constexpr std::string_view kTemplate = ".template";
    std::vector<std::string> names;
    const PackageSet served = ServedPackages();
    if (!served.contains("prefabs")) return names;
    for (const std::string& entry : served.at("prefabs")->Entries())
        names.push_back(entry.substr(0, entry.size() - kTemplate.size()));
    return names;
}

std::vector<std::string> TablePackages() {
    std::vector<std::string> names;
    for (const auto& [package, archive] : ServedPackages()) {
        if (package.starts_with("data_")) names.push_back(package);
    }
    return names;
}

/// The templates that the content's list of the names in the code holds.
std::set<std::string, std::less<>> NamedInCode() {
    Problems problems;
    const Value listed = pack::LoadYaml(HEXFRONT_SOURCE_DIR "/content/named.yaml", problems).value();
    std::set<std::string, std::less<>> names;
    for (const Value& name : *listed.Find("template")->As<Value::List>())
        names.insert(*name.As<std::string>());
    return names;
}

/// What the game builds by name, as that list and the scene table say, and not as the check is told.
std::set<std::string, std::less<>> BuiltByName(const PackageSet& served) {
    std::set<std::string, std::less<>> names = NamedInCode();
    Package tables(served.at("data_scene"));
    for (const SceneRow& row : tables.Load<Entity_Scene>("scene")->Rows()) names.insert(row.dataName);
    return names;
}

TEST(TemplatesBuiltByName, HoldEveryTemplateThatTheCodeNames) {
    for (const std::string& name : NamedInCode()) {
        EXPECT_TRUE(std::ranges::any_of(TemplatesBuiltByName(), [&name](const NamedTemplate& each) {
            return each.name == name;
        })) << name;
    }
}

/// A running engine with every component registered and the game's own built-in resources, as the game has
/// when it checks a set.
class RealPackageSet : public EngineTest {
protected:
    RealPackageSet() {
        RegisterComponents();
        const std::shared_ptr<const Archive> builtIn = platform::ZipArchive::Open(platform::BuiltInFile());
        for (const std::string& entry : builtIn->Entries()) m_host.builtIn->Put(entry, *builtIn->Read(entry));
    }

    /// The problems, one line each. Error lines of what does not read are the check's own business.
    std::vector<std::string> Check(const PackageSet& packages) {
        std::vector<std::string> lines;
        for (const Problem& problem : CheckPackageSet(packages, TemplatesBuiltByName()))
            lines.push_back(*problem.origin.file + " " + problem.reason);
        RunFrames();
        TakeErrors();
        return lines;
    }

    /// The real set with one package's entry changed, or taken out when it is given no bytes.
    PackageSet WithEntry(const std::string& package, const std::string& entry,
                         std::optional<std::string> bytes) const {
        PackageSet changed = m_served;
        changed[package] = std::make_shared<EditedArchive>(m_served.at(package), entry, std::move(bytes));
        return changed;
    }

    const PackageSet m_served = ServedPackages();
};

TEST_F(RealPackageSet, IsOneThatTheGameRunsOn) {
    ASSERT_TRUE(m_served.contains("prefabs")) << "the content is packed by ./play --build-only";
    EXPECT_THAT(Check(m_served), IsEmpty());
}

TEST_F(RealPackageSet, RefusesAScreenThatTheSceneTablePointsAtATemplateWithoutAController) {
    ASSERT_TRUE(m_served.contains("data_scene"));
    const std::string table = *m_served.at("data_scene")->Read("scene.table");
    const std::pair<std::string, std::string> cases[]{
        {R"("dataName":"Profile")", "prefabs/Shell.template carries no SceneBaseScript"},
        // What the start screen needs, it needs of any template that its row points at.
        {R"("dataName":"Title")",
         "prefabs/Shell.template carries no SceneLogin with a start button that can be tapped"},
    };
    for (const auto& [written, problem] : cases) {
        ASSERT_NE(table.find(written), std::string::npos);
        const std::string elsewhere = ReplaceAll(table, written, R"("dataName":"Shell")");
        EXPECT_THAT(Check(WithEntry("data_scene", "scene.table", elsewhere)), testing::ElementsAre(problem));
    }
}

TEST_F(RealPackageSet, RefusesAListThatDoesNotFitWhatTheCodeDoesWithIt) {
    // A real template with one list written otherwise, and the problem that it gives. The code fills a slot
    // for each row, tab, skill, exp item, platoon member or view; falls back on the first scenery or tab;
    // waits for a card to be chosen; and takes a widget from what the list names.
    const struct {
        std::string_view name;
        std::string_view written;
        std::string_view broken;
        std::string_view problem;
    } cases[]{
        {"UnitStatus", R"("statusParamTexts":["Vital","Agi","Atk","Weapon","Def",null,"Reload"])",
         R"("statusParamTexts":["Vital","Agi","Atk","Weapon","Def",null])",
         "statusParamTexts: expected a list of 7"},
        {"UnitStatus", R"("expButtons":["ExpItem0","ExpItem1","ExpItem2","ExpItem3"])",
         R"("expButtons":["ExpItem0","ExpItem1","ExpItem2","ExpItem3","ExpItem0"])",
         "expButtons: expected a list of 4"},
        {"StatusInspector", R"("buttons":["Skill0","Skill1","Skill2"])", R"("buttons":["Skill0","Skill1"])",
         "buttons: expected a list of 3"},
        {"UnitStatus", R"("inspectors":["StatusInspector","PanelInspector",)",
         R"("inspectors":["StatusInspector",)", "inspectors: expected a list of 5"},
        {"UnitStatus", R"("statusButtons":["StatusTab",)", R"("statusButtons":["ExpItem0",)",
         R"(CharacterStatusViewScript takes a Text from within "ExpItem0")"},
        {"UnitStatus", R"("objs":["Type0","Type1"])", R"("objs":["Type0","ExCount"])",
         R"(CharacterTypeScript takes an Image from within "ExCount")"},
        {"ItemList", R"("buttons":["ItemTab","PartsTab"])", R"("buttons":["ItemTab"])",
         "buttons: expected a list of 2"},
        {"BattleHud", R"("skillButtons":["MainSkill0",)", R"("skillButtons":[)",
         "skillButtons: expected a list of 8"},
        {"BattleHud", R"("cards":["Card0","Card1","Card2"])", R"("cards":[])", "cards: is empty"},
        // The list that was written moves to a field of no meaning.
        {"BattleField", R"("sceneries":[)", R"("sceneries":[],"leftOut":[)", "sceneries: is empty"},
        {"Shop", R"("shopTypeButtons":["DailyTab","WeeklyTab"])", R"("shopTypeButtons":[])",
         "shopTypeButtons: is empty"},
        {"Gacha", R"("finds":["FindR",)", R"("finds":["Crane",)",
         R"(finds: "Crane" has no GachaEffectScript)"},
        {"Gacha", R"("obj":"Inside")", R"("obj":".")", "obj: the inner find is not inside this one"},
        {"FixedResourceQuest", R"("mainButtons":["Tab0",)", R"("mainButtons":["ItemButton",)",
         R"(ResourceQuestSceneScript takes a Text from within "ItemButton")"},
        {"Expedition", R"("mainButtonsParent":"Tabs")", R"("mainButtonsParent":"Reward0")",
         R"(ExpeditionListScript takes a Text from within "ItemButton")"},
        {"LoginBonus", R"("objs":["Day1",)", R"("objs":["Ribbon",)",
         R"(SceneLoginBonus takes a NameTagItemButtonScript from within "Ribbon")"},
        // The rows that a scrolled list makes as it is built, and moves a line at a time.
        {"UnitList", R"("instantateItemCount":60)", R"("instantateItemCount":1000000)",
         "instantateItemCount: is not from 1 to 120"},
        {"ItemList", R"("horizontalItemCount":3)", R"("horizontalItemCount":2000000000)",
         "horizontalItemCount: is more than the rows that it makes"},
        // The texts below an object, which the code fills in their order, a name and a value for each row.
        {"UnitPopup", R"("paramsTextParent":"Params")", R"("paramsTextParent":"UnitName")",
         R"(CharaStatusDescriptWindow takes 6 Text components from within "UnitName", which has 1)"},
    };
    ASSERT_TRUE(m_served.contains("prefabs"));
    std::map<std::string, std::string, std::less<>> entries;
    for (const auto& each : cases) {
        const std::string entry = std::string(each.name) + ".template";
        auto [place, isNew] = entries.try_emplace(entry);
        if (isNew) place->second = *m_served.at("prefabs")->Read(entry);
        ASSERT_NE(place->second.find(each.written), std::string::npos) << entry << " " << each.written;
        place->second = ReplaceAll(place->second, each.written, each.broken);
    }
    PackageSet broken = m_served;
    for (auto& [entry, bytes] : entries)
        broken["prefabs"] = std::make_shared<EditedArchive>(broken.at("prefabs"), entry, std::move(bytes));

    const std::vector<std::string> lines = Check(broken);
    for (const auto& each : cases) {
        EXPECT_THAT(lines,
                    testing::Contains(testing::AllOf(testing::StartsWith("prefabs/" + std::string(each.name)),
                                                     testing::HasSubstr(each.problem))))
            << each.name << " " << each.broken;
    }
}

/// The first object of that name in a template's tree, depth first.
Value* FindNode(Value& node, std::string_view name) {
    const Value* own = node.Find("name");
    if (own != nullptr && own->As<std::string>() != nullptr && *own->As<std::string>() == name) return &node;
    Value* children = node.Find("children");
    if (children == nullptr || children->As<Value::List>() == nullptr) return nullptr;
    for (Value& child : *children->As<Value::List>()) {
        if (Value* found = FindNode(child, name)) return found;
    }
    return nullptr;
}

TEST_F(RealPackageSet, RefusesATemplateWithoutAPartThatItsCodeTakesByNameByPlaceOrByType) {
    const struct {
        const char* name;
        const char* object;
        /// The component that the object loses; none: the object is renamed.
        const char* component;
        const char* problem;
    } cases[]{
        {"GiftBox", "ItemParent", nullptr,
         "GiftBoxSceneScript takes an object \"ItemParent\" from below \"Detail\", which has none"},
        {"UnitList", "CheckIcon", nullptr,
         "UnitListScript takes an object \"CheckIcon\" from below \"TypeCT\", which has none"},
        {"QuestList", "QuestNode", "QuestNodeScript",
         "QuestListScript takes a QuestNodeScript from the first child of \"QuestRows\", which has none"},
        // A cell fewer in the table that breaks each stat down.
        {"StatusInspector", "Final", "Text",
         "UnitStatusDescriptScript takes 72 Text components from within the first child of its object, which "
         "has 71"},
    };
    for (const auto& c : cases) {
        const std::string entry = std::string(c.name) + ".template";
        Value root = ParseJson(*m_served.at("prefabs")->Read(entry)).value();
        Value* part = FindNode(root, c.object);
        ASSERT_NE(part, nullptr) << c.object;
        if (c.component == nullptr) {
            part->Set("name", std::string(c.object) + "Gone");
        } else {
            std::erase_if(*part->As<Value::Map>(),
                          [&](const Value::Member& each) { return each.key == c.component; });
        }
        EXPECT_THAT(
            Check(WithEntry("prefabs", entry, WriteJson(root))),
            testing::ElementsAre(testing::AllOf(testing::StartsWith("prefabs/" + entry + " does not build: "),
                                                testing::HasSubstr(c.problem))))
            << c.name;
    }
}

/// The real set with entries of one package changed, each as its edit says, and written back as JSON.
class EditedSet {
public:
    explicit EditedSet(const PackageSet& served) : m_set(served) {}

    EditedSet& Edit(const std::string& package, const std::string& entry,
                    const std::function<void(Value&)>& edit) {
        Value root = ParseJson(*m_set.at(package)->Read(entry)).value();
        edit(root);
        m_set[package] = std::make_shared<EditedArchive>(m_set.at(package), entry, WriteJson(root));
        return *this;
    }

    /// The same for the node of that name in a template.
    EditedSet& EditNode(const std::string& name, const std::string& node,
                        const std::function<void(Value&)>& edit) {
        return Edit("prefabs", name + ".template", [&](Value& root) {
            Value* found = FindNode(root, node);
            ASSERT_NE(found, nullptr) << name << " " << node;
            edit(*found);
        });
    }

    /// The same for the row of that screen in the scene table.
    EditedSet& EditScene(std::string_view scene, const std::function<void(Value&)>& edit) {
        return Edit("data_scene", "scene.table", [&](Value& table) {
            for (Value& row :
                 *table.Find("sheets")->As<Value::List>()->front().Find("list")->As<Value::List>()) {
                if (*row.Find("id")->As<std::string>() == scene) edit(row);
            }
        });
    }

    const PackageSet& Get() const { return m_set; }

private:
    PackageSet m_set;
};

/// Its component `key` written as `fields`.
void SetComponent(Value& node, std::string_view key, Value fields) {
    for (Value::Member& member : *node.As<Value::Map>()) {
        if (member.key == key) member.value = std::move(fields);
    }
}

TEST_F(RealPackageSet, RefusesAScreenOrAButtonThatWouldLeaveThePlayerNoWayOn) {
    const auto onlyTheLoaders = [](std::string_view controller) {
        return [controller](Value& root) {
            for (Value::Member& member : *root.As<Value::Map>()) {
                if (member.key == controller) member = {"SceneBaseScript", Value::Map{}};
            }
        };
    };
    const auto set = [](std::string_view key, Value value) {
        return [key, value](Value& node) { node.Set(std::string(key), value); };
    };
    // The start screen and the hub show no back button, so the loader's controller alone is not enough for
    // them; a button sized to nothing, its icon too, or hidden, could not be tapped; a cover over the shade
    // would catch every tap; and a screen without the back button would be a dead end.
    EditedSet first(m_served);
    first.Edit("prefabs", "Title.template", onlyTheLoaders("SceneLogin"))
        .Edit("prefabs", "Home.template", onlyTheLoaders("HomeScript"))
        .EditNode("BackButton", "Back", set("size", Value::List{0, 0}))
        .EditNode("BackButton", "Icon", set("size", Value::List{0, 0}))
        .EditNode("NoticeWindow", "button", set("active", false))
        .Edit("prefabs", "OuterImage.template",
              set("children", Value::List{Value::Map{{"anchor", "stretch"}, {"Image", Value::Map{}}}}))
        .EditScene("Profile", set("IsBackButton", false));
    EXPECT_THAT(
        Check(first.Get()),
        testing::UnorderedElementsAre(
            "prefabs/Title.template carries no SceneLogin with a start button that can be tapped",
            "prefabs/Home.template carries no HomeScript with a quest button that can be tapped",
            testing::StartsWith("prefabs/BackButton.template carries no BackButtonScript"),
            testing::StartsWith("prefabs/NoticeWindow.template carries no "),
            testing::StartsWith("prefabs/OuterImage.template carries no "),
            "data_scene/scene.table hides the back button of the screen Profile, which has no other way on"));

    // A start button that is not interactable, a back button that sends nothing, a hub row that points at
    // another screen's template, a consent that cannot be given, a login bonus with the loader's controller
    // alone, and ripples that catch every tap.
    EditedSet second(m_served);
    second
        .EditNode("Title", "StartButton",
                  [](Value& node) { node.Find("ExButton")->Set("interactable", false); })
        .EditNode("BackButton", "Back", [](Value& node) { SetComponent(node, "ExButton", Value::Map{}); })
        .EditScene("Home", set("dataName", "Library"))
        .EditNode("CheckPolicyWindow", "AgreeButton",
                  [](Value& node) {
                      SetComponent(node, "Button", Value::Map{{"interactable", false}});
                  })
        .Edit("prefabs", "LoginBonus.template", onlyTheLoaders("SceneLoginBonus"))
        .Edit("prefabs", "TouchEffect.template", set("Image", Value::Map{}));
    EXPECT_THAT(
        Check(second.Get()),
        testing::UnorderedElementsAre(
            "prefabs/Title.template carries no SceneLogin with a start button that can be tapped",
            testing::AllOf(testing::StartsWith("prefabs/BackButton.template does not build: "),
                           testing::HasSubstr("type: is not written, and a click would send nothing")),
            testing::StartsWith("prefabs/BackButton.template carries no BackButtonScript"),
            "prefabs/Library.template carries no HomeScript with a quest button that can be tapped",
            testing::AllOf(testing::StartsWith("prefabs/CheckPolicyWindow.template does not build: "),
                           testing::HasSubstr("agreeButton: cannot be tapped, and the code waits for it")),
            "prefabs/LoginBonus.template carries no SceneLoginBonus",
            testing::StartsWith("prefabs/TouchEffect.template carries no TouchEffectScript, with nothing")));
}

enum class Form { OnlyItsName, WithoutItsChildren, WithoutItsFields };

/// Forms that the check takes, since the game does without what they lack.
constexpr struct {
    std::string_view name;
    Form form;
} kSurvivable[]{
    // Built from a field and only placed, shown and thrown away: without their parts there is less to see.
    {"Shell", Form::OnlyItsName},
    {"Shell", Form::WithoutItsChildren},
    {"MuzzleFlash", Form::OnlyItsName},
    {"MuzzleFlash", Form::WithoutItsChildren},
    {"GroundHit", Form::OnlyItsName},
    {"GroundHit", Form::WithoutItsChildren},
    {"HitExplosion", Form::OnlyItsName},
    {"HitExplosion", Form::WithoutItsChildren},
    {"DeathExplosion", Form::OnlyItsName},
    {"DeathExplosion", Form::WithoutItsChildren},
    {"ArtilleryBlast", Form::OnlyItsName},
    {"ArtilleryBlast", Form::WithoutItsChildren},
    {"ArtillerySmoke", Form::OnlyItsName},
    {"ArtillerySmoke", Form::WithoutItsChildren},
    {"SkillFlash", Form::OnlyItsName},
    {"SkillFlash", Form::WithoutItsChildren},
    {"BoardBlock", Form::OnlyItsName},
    {"BoardCover", Form::OnlyItsName},
    {"BoardFigureShadow", Form::OnlyItsName},
    {"LandscapeDesert", Form::OnlyItsName},
    {"LandscapeDesert", Form::WithoutItsChildren},
    {"LandscapeForest", Form::OnlyItsName},
    {"LandscapeForest", Form::WithoutItsChildren},
    {"LandscapeFront", Form::OnlyItsName},
    {"LandscapeFront", Form::WithoutItsChildren},
    {"LandscapeMeadow", Form::OnlyItsName},
    {"LandscapeMeadow", Form::WithoutItsChildren},
    {"LandscapeSnow", Form::OnlyItsName},
    {"LandscapeSnow", Form::WithoutItsChildren},
    // Screens whose controller takes nothing from their children, and which keep the shared back button.
    {"EditPlatoon", Form::WithoutItsChildren},
    {"Library", Form::WithoutItsChildren},
    {"RougeLikeQuest", Form::WithoutItsChildren},
    // No button opens the loading screen, which has the back button.
    {"Loading", Form::OnlyItsName},
    // The placeholder of the banner shows nothing on its canvas.
    {"BannerAdvert", Form::WithoutItsChildren},
    // Roots that carry only their looks: without what is written in them they show less, or plainer.
    {"ArtilleryBlast", Form::WithoutItsFields},
    {"ArtillerySmoke", Form::WithoutItsFields},
    {"BannerAdvert", Form::WithoutItsFields},
    {"BoardBlock", Form::WithoutItsFields},
    {"BoardCover", Form::WithoutItsFields},
    {"BoardFigureShadow", Form::WithoutItsFields},
    {"CheckWindow", Form::WithoutItsFields},
    {"ConceedCheckWindow", Form::WithoutItsFields},
    {"DeathExplosion", Form::WithoutItsFields},
    {"DropDust", Form::WithoutItsFields},
    {"GroundHit", Form::WithoutItsFields},
    {"HitExplosion", Form::WithoutItsFields},
    {"LandingRing", Form::WithoutItsFields},
    {"MuzzleFlash", Form::WithoutItsFields},
    {"NameWriteWindow", Form::WithoutItsFields},
    {"NoticeTextWindow", Form::WithoutItsFields},
    {"NoticeWindow", Form::WithoutItsFields},
    {"RewardListView", Form::WithoutItsFields},
    {"RewardListView2", Form::WithoutItsFields},
    {"SkillFlash", Form::WithoutItsFields},
    {"YesNoWindow", Form::WithoutItsFields},
    // Controllers whose lists may be empty: no damage figures (the battle clears each away), no ripples under
    // a tap, and event banners left as the template shows them on the quest screen, which keeps its back
    // button.
    {"DamageNumber", Form::WithoutItsFields},
    {"TouchEffect", Form::WithoutItsFields},
    // The counters that it no longer knows of stay as the template draws them, blank.
    {"ItemValueList", Form::WithoutItsFields},
    {"SelectQuestType", Form::WithoutItsFields},
};

bool IsSurvivable(std::string_view name, Form form) {
    return std::ranges::any_of(kSurvivable,
                               [&](const auto& each) { return each.name == name && each.form == form; });
}

/// The template's entry in that form; the same bytes when the form changes nothing.
std::string InForm(const std::string& name, const std::string& original, Form form) {
    Value root;
    if (form == Form::OnlyItsName) {
        root.Set("name", name);
        return WriteJson(root);
    }
    root = ParseJson(original).value();
    auto& members = *root.As<Value::Map>();
    if (form == Form::WithoutItsChildren) {
        const auto isChildren = [](const Value::Member& member) { return member.key == "children"; };
        if (std::erase_if(members, isChildren) == 0) return original;
        return WriteJson(root);
    }
    // Each component of the root keeps its place and loses what is written in it.
    bool isChanged = false;
    for (Value::Member& member : members) {
        const auto* fields = member.value.As<Value::Map>();
        if (!std::isupper(static_cast<unsigned char>(member.key.front())) || fields == nullptr ||
            fields->empty())
            continue;
        member.value = Value::Map{};
        isChanged = true;
    }
    return isChanged ? WriteJson(root) : original;
}

class EachTemplate : public RealPackageSet, public testing::WithParamInterface<std::string> {};

TEST_P(EachTemplate, IsRefusedTakenOutOrInAnyFormThatTheGameCouldNotRunOn) {
    const std::string& name = GetParam();
    const std::string entry = name + ".template";
    const bool isBuiltByName = BuiltByName(m_served).contains(name);

    const bool isAskedFor = !Check(WithEntry("prefabs", entry, std::nullopt)).empty();
    EXPECT_TRUE(isAskedFor || !isBuiltByName) << entry << " taken out";
    // The packer has written a nested template out into every template that uses it. Where nothing else names
    // it, the game never builds it, and no form of it matters.
    if (!isAskedFor) return;

    const std::string original = *m_served.at("prefabs")->Read(entry);
    constexpr std::pair<Form, std::string_view> kForms[]{
        {Form::OnlyItsName, " holding only its name"},
        {Form::WithoutItsChildren, " without its children"},
        {Form::WithoutItsFields, " with its components' fields left out"},
    };
    for (const auto& [form, told] : kForms) {
        const std::string bytes = InForm(name, original, form);
        if (bytes == original || IsSurvivable(name, form)) continue;
        EXPECT_THAT(Check(WithEntry("prefabs", entry, bytes)), Not(IsEmpty())) << entry << told;
    }
}

INSTANTIATE_TEST_SUITE_P(, EachTemplate, testing::ValuesIn(TemplateNames()),
                         [](const auto& each) { return each.param; });

class EachTable : public RealPackageSet, public testing::WithParamInterface<std::string> {};

TEST_P(EachTable, IsRefusedWithoutItsPackageOrItsEntry) {
    const std::string& package = GetParam();
    PackageSet without = m_served;
    without.erase(package);
    EXPECT_THAT(Check(without), Not(IsEmpty())) << package << " taken out";
    for (const std::string& entry : m_served.at(package)->Entries())
        EXPECT_THAT(Check(WithEntry(package, entry, std::nullopt)), Not(IsEmpty())) << entry << " taken out";
}

INSTANTIATE_TEST_SUITE_P(, EachTable, testing::ValuesIn(TablePackages()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace hexfront
