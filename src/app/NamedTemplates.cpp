#include "app/NamedTemplates.h"

namespace hexfront {

std::span<const NamedTemplate> TemplatesBuiltByName() {
    return {};
}

}  // namespace hexfront
