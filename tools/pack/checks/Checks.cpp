#include "pack/checks/Checks.h"

namespace hexfront::pack {

void CheckContent(const Content& content, Problems& problems) {
    CheckTemplates(content, problems);
    CheckCharacters(content, problems);
}

}  // namespace hexfront::pack
