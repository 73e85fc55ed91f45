#include "app/Components.h"

#include "framework/FrameworkComponents.h"

namespace hexfront {

void RegisterComponents() {
    RegisterFrameworkComponents();
}

}  // namespace hexfront
