#include "pack/checks/tables/TableCheck.h"

#include "pack/checks/Checks.h"

namespace hexfront::pack {

void CheckTables(const Content& content, Problems& problems) {
    // Each stage stands on the one before, and would bury its problems under their consequences.
    const std::size_t known = problems.size();
    const Tables tables(content, problems);
    if (problems.size() > known) return;
    CheckRowIds(tables);
    if (problems.size() > known) return;
    CheckUnits(tables);
    CheckQuests(tables);
    CheckEconomy(tables, content, problems);
    CheckTableArt(tables, content);
    CheckTableScreens(tables, content);
}

void CheckStory(const Content& content, Problems& problems) {
    const Tables tables(content, problems);
    CheckTableScripts(tables, content);
    CheckTalkTexts(tables, content, problems);
}

}  // namespace hexfront::pack
