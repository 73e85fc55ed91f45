#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/UiSystem.h"

namespace hexfront {

/// Takes over the pointer, and only logs what lies at the screen's origin. Nothing can be clicked meanwhile.
class InputModule : public UiInputModule {
public:
    void Process() override {
        UiSystem::Raycast(Vec2(0), _result);
        if (!_result.empty()) Log::Info("{}", _result.front()->Name());
    }

private:
    std::vector<Ref<Object>> _result;
};

}  // namespace hexfront
