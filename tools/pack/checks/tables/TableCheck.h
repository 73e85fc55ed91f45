#pragma once

#include "pack/checks/tables/Tables.h"

namespace hexfront::pack {

/// Ids in order and within what a save holds, and the rows that the game asks for by number. The checks below
/// look rows up by id, so they make sense only once this one has found nothing.
void CheckRowIds(const Tables& tables);

/// Units with their looks, board skills, panels and break-throughs, and the enemies.
void CheckUnits(const Tables& tables);

/// Quests with their boards, waves and rewards, their groups, and the events.
void CheckQuests(const Tables& tables);

/// Shops, salvage pools, missions and the server's gifts, and that between them everything can be had.
void CheckEconomy(const Tables& tables, const Content& content, Problems& problems);

/// That every picture and tune exists which the game finds by a name in a table.
void CheckTableArt(const Tables& tables, const Content& content);

/// That every screen has its template, and its engine scene if it asks for one.
void CheckTableScreens(const Tables& tables, const Content& content);

/// That every talk, every node of the route map and every ownable unit has its text.
void CheckTableScripts(const Tables& tables, const Content& content);

/// That every line of every talk script can run, and that the characters' lines can be read.
void CheckTalkTexts(const Tables& tables, const Content& content, Problems& problems);

}  // namespace hexfront::pack
