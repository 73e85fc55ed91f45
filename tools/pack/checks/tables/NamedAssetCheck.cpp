/*
 * Builds asset names out of the fields of table rows and reports each name for which the content
 * holds nothing. Pictures binds the content, a row and a field, so a missing picture is told at
 * the field that its name came from. Three entry points divide the work into art, screens and
 * scripts, and none depends on another having run. The prefixes and suffixes here must match the
 * names of the assets, or sound content is refused.
 */
#include "pack/checks/tables/TableCheck.h"

namespace hexfront::pack {
namespace {

using enum Drawing::Place;

constexpr int kIdleFrames = 4;
constexpr int kDirections = 6;

/// Checks the pictures whose names are built round one field of a row.
template <class Row>
struct Pictures {
    void Require(Drawing::Place place, const std::string& name) const {
        row.Require(content.HasSprite(place, name), field, "there is no picture \"{}\"", name);
    }

    void RequireFrames(const std::string& name, int count) const {
        // Writes three zeros and then the number: "tank_idle" with 4 frames asks for
        // "tank_idle0000" to "tank_idle0003". The names keep four digits only up to a count of 10.
        for (int frame = 0; frame < count; ++frame) Require(AnimAtlas, fmt::format("{}000{}", name, frame));
    }

    // References, so a Pictures must not outlive the content or the row it was made from.
    const Content& content;
    const SourceRow<Row>& row;
    std::string_view field;
};

// Lets callers write Pictures{content, row, "Field"} and have the row type worked out.
template <class Row>
Pictures(const Content&, const SourceRow<Row>&, std::string_view) -> Pictures<Row>;

void CheckUnitArt(const Content& content, const SourceRow<UnitRow>& unit) {
    const Pictures pictures{content, unit, "DataName"};
    pictures.Require(UiAtlas, "parts_" + unit.DataName + "_icon");
    pictures.Require(UiAtlas, "parts_" + unit.DataName + "_itemicon");
    pictures.RequireFrames(unit.DataName + "_idle", kIdleFrames);
}

void CheckLookArt(const Content& content, const SourceRow<UnitSkinRow>& look, bool isOwnable) {
    const Pictures pictures{content, look, "DataName"};
    const bool isBase = look.SkinDataName == "default";
    // A unit "tank" with the look "snow" gives "tank_snow_standimage"; its default look gives
    // "tank_standimage".
    const std::string name = isBase ? look.DataName : look.DataName + "_" + look.SkinDataName;
    pictures.Require(Stand, name + "_standimage");
    // Looks of units that cannot be owned need the standing picture alone.
    if (!isOwnable) return;
    pictures.Require(UiAtlas, name + "_stickimage");
    pictures.Require(UiAtlas, name + "_flat");
    if (!isBase) pictures.Require(UiAtlas, name + "_itemicon");
}

void CheckEnemyArt(const Content& content, const SourceRow<EnemyRow>& enemy) {
    const Pictures pictures{content, enemy, "DataName"};
    // The mark may stand anywhere in the name, not only at its start. An enemy "en_scout" needs a
    // body and a head for each direction, from "en_scout_body0000" to "en_scout_body0005" and
    // likewise for the head.
    if (enemy.DataName.find("en_") == std::string::npos) {
        // A figure's pieces are all composed together, so one stands for the rest.
        return pictures.Require(BuiltIn, fmt::format("{0}/{0}_body", enemy.DataName));
    }
    pictures.RequireFrames(enemy.DataName + "_body", kDirections);
    pictures.RequireFrames(enemy.DataName + "_head", kDirections);
}

template <class Row>
void RequireText(const Content& content, const SourceRow<Row>& row, std::string_view field,
                 const std::string& name) {
    row.Require(content.texts.contains(name), field, "there is no text \"{}\"", name);
}

}  // namespace

void CheckTableArt(const Tables& tables, const Content& content) {
    for (const auto& unit : tables.units) {
        if (unit.Enable) CheckUnitArt(content, unit);
    }
    for (const auto& look : tables.looks) {
        // Looks with an id of 0 or below are passed over, like the skills and cells further down.
        if (look.id > 0) CheckLookArt(content, look, tables.HasOwnableUnit(look.UnitId));
    }
    for (const auto& enemy : tables.enemies) CheckEnemyArt(content, enemy);
    for (const auto& item : tables.items) {
        if (item.IsEnable) Pictures{content, item, "dataName"}.Require(UiAtlas, item.dataName + "_itemicon");
    }
    for (const auto& skill : tables.skills) {
        if (skill.id > 0)
            Pictures{content, skill, "IconName"}.Require(UiAtlas, "skillicon_" + skill.IconName);
    }
    for (const auto& cell : tables.panels) {
        if (cell.id > 0) Pictures{content, cell, "IconName"}.Require(UiAtlas, cell.IconName);
    }
    for (const auto& event : tables.events) {
        Pictures{content, event, "BackGroundImageName"}.Require(Picture, event.BackGroundImageName);
        event.Require(content.music.contains(event.BGMName), "BGMName", "there is no tune \"{}\"",
                      event.BGMName);
    }
    for (const auto& node : tables.nodes) {
        const Pictures pictures{content, node, "NodeDataName"};
        pictures.Require(BuiltIn, "Icon/" + node.NodeDataName);
        pictures.Require(BuiltIn, "descript/" + node.NodeDataName);
    }
    for (const auto& find : tables.finds)
        Pictures{content, find, "DataName"}.Require(BuiltIn, "RougeLikeItem/" + find.DataName);
}

void CheckTableScreens(const Tables& tables, const Content& content) {
    for (const auto& screen : tables.scenes) {
        screen.Require(content.templates.contains(screen.dataName), "dataName", "there is no template \"{}\"",
                       screen.dataName);
        // Templates are found by dataName but scenes by id, and only rows that load a scene need
        // one.
        screen.Require(!screen.IsLoadScene || content.scenes.contains(screen.id), "IsLoadScene",
                       "there is no scene \"{}\"", screen.id);
    }
}

void CheckTableScripts(const Tables& tables, const Content& content) {
    for (const auto& talk : tables.talks) RequireText(content, talk, "Name", talk.Name + ".csv");
    for (const auto& node : tables.nodes)
        RequireText(content, node, "NodeDataName", "rougelike_" + node.NodeDataName + ".csv");
    // Disabled units need no talk, just as they need no art above.
    for (const auto& unit : tables.units) {
        if (unit.Enable) RequireText(content, unit, "DataName", unit.DataName + "_talk.txt");
    }
}

}  // namespace hexfront::pack
