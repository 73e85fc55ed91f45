/*
 * Checks how the Expander turns short templates into plain ones. Each case goes through Expand,
 * which sets up a new Expander with the templates and styles below; the result is compared as JSON
 * with the expected YAML, or its single problem with the expected line.
 */
#include <gmock/gmock.h>

#include "engine/data/Json.h"
#include "pack/templates/Expander.h"
#include "support/EngineTest.h"

namespace hexfront::pack {
namespace {

constexpr const char* kStyles = R"(
$amber: "#ffb92e"
panel: {Image: {sprite: panel, color: "#ffffff"}, size: [10, 20]}
warm: {Image: {color: $amber}}
button: {style: panel, children: [{name: Label, Text: {size: 22}}]}
loud: {with: {Label: {Text: {size: 40}}}}
endless: {children: [{style: endless}]}
)";

constexpr const char* kTemplates = R"(
Card: {size: 5, children: [{name: Icon}, {name: Foot, children: [{name: Icon}]}]}
Hen: {children: [{template: Egg}]}
Egg: {template: Hen}
)";

Value Expand(const std::string& yaml, Problems& problems) {
    Expander::Named templates;
    // Kept in a variable because the loop walks the map inside it.
    const Value sources = Yaml(kTemplates);
    for (const auto& [name, root] : *sources.As<Value::Map>()) templates[name] = root;
    Expander expander(templates, problems);
    expander.AddStyles(Yaml(kStyles));
    return expander.Expand(Yaml(yaml));
}

TEST(Expander, WritesOutStylesNestingAndRepeats) {
    // Later styles beat earlier ones and the object's own values beat both: the sprite is `own`,
    // the colour is warm's, and the size [1] replaces [10, 20] whole. An empty Image still takes
    // the style's, while an empty colour stays empty. Children of the object follow those of the
    // style. In `with`, Icon means the direct child, and the nested one needs the path Foot/Icon.
    // Braces are computed only where they use i: for i = 1 the name gives A2-1{0}{id}, and the
    // size gives 10 - 4 = 6, 1 / 2 = 0.5 and 4 // 2 % 2 = 0. A nested repeat counts its own i,
    // hence B0 in both copies.
    const std::pair<const char*, const char*> cases[]{
        {"{Image: {sprite: own}, size: [1], style: [panel, warm]}",
         "{Image: {sprite: own, color: '#ffb92e'}, size: [1]}"},
        {"{style: warm, Image: , name: $5}", "{Image: {color: '#ffb92e'}, name: $5}"},
        {"{style: warm, Image: {color: }}", "{Image: {color: }}"},
        {"{style: [button, loud], children: [{name: Badge}]}",
         "{Image: {sprite: panel, color: '#ffffff'}, size: [10, 20],"
         " children: [{name: Label, Text: {size: 40}}, {name: Badge}]}"},
        {"{template: Card, size: 6, with: {Icon: {scale: 2}, Foot/Icon: {children: [{name: Dot}]}}}",
         "{name: Card, size: 6, children: [{name: Icon, scale: 2},"
         " {name: Foot, children: [{name: Icon, children: [{name: Dot}]}]}]}"},
        {"children: [{repeat: 2, name: 'A{i + 1}{-i}{0}{id}', size: [{10 - (i + 1) * 2}, {i / 2}, {(i + 3) "
         "// 2 % 2}]}]",
         "children: [{name: 'A10{0}{id}', size: [8, 0, 1]}, {name: 'A2-1{0}{id}', size: [6, 0.5, 0]}]"},
        {"{children: [{repeat: 2, name: '{i}', children: [{repeat: 1, name: 'B{i}'}]}], with: {1: {scale: "
         "2}}}",
         "children: [{name: '0', children: [{name: B0}]}, {name: '1', children: [{name: B0}], scale: 2}]"},
    };
    for (const auto& [source, expected] : cases) {
        Problems problems;
        EXPECT_EQ(WriteJson(Expand(source, problems)), WriteJson(Yaml(expected))) << source;
        EXPECT_TRUE(problems.empty()) << source;
    }
}

TEST(Expander, RefusesAtTheLineOfTheFault) {
    // Lines are those of the text that holds the fault, which may be the templates or styles
    // instead of the case itself. Icon/Foot fails because paths run from parent to child, and Card
    // has only Foot/Icon.
    const std::pair<const char*, const char*> cases[]{
        {"name: A\ntemplate: Cart", "2: there is no template \"Cart\""},
        {"style:\n- panel\n- pane", "3: there is no style \"pane\""},
        {"template: Hen", "4: the template \"Hen\" contains itself"},
        {"style: endless", "7: the style \"endless\" contains itself"},
        {"Image:\n  color: $ambre", "2: there is no value \"$ambre\" among the styles"},
        {"template: Card\nwith:\n  Icon/Foot: {}", "3: with: there is no object \"Icon/Foot\""},
        {"children:\n- repeat: -1", "2: repeat: expected a count from 1 to 1000"},
        {"repeat: 2", "1: repeat: only a child can be repeated"},
        {"children: {name: A}", "1: children: expected a list"},
    };
    for (const auto& [source, line] : cases) {
        Problems problems;
        Expand(source, problems);
        // Stops the test before front() could be called on an empty list.
        ASSERT_EQ(problems.size(), 1) << source;
        EXPECT_EQ(problems.front().ToString(), std::string("test.yaml:") + line);
    }
}

}  // namespace
}  // namespace hexfront::pack
