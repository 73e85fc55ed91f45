#include "pack/checks/Checks.h"

namespace hexfront::pack {

void CheckAssets(const Content& content, Problems& problems) {
    CheckBuilds(content, problems);
    CheckCharacters(content, problems);
}

void CheckContent(const Content& content, Problems& problems) {
    const std::size_t known = problems.size();
    CheckTables(content, problems);
    if (problems.size() == known) CheckStory(content, problems);
    CheckNames(content, problems);
    CheckAssets(content, problems);
    // What the sources' own checks have told would only come again, without the line of its source.
    if (problems.size() == known) CheckPackages(content, problems);
}

}  // namespace hexfront::pack
