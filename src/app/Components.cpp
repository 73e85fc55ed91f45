#include "app/Components.h"

namespace hexfront {

void RegisterComponents() {}

}  // namespace hexfront
