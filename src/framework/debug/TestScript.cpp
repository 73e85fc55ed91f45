/*
 * On each press, clones an object and writes out the pointer's position and the name of a UI
 * object under it.
 */
#include "framework/debug/TestScript.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace hexfront {

void TestScript::Describe(Fields<TestScript>& fields) {
    fields.Add("original", &TestScript::m_original)
        .Add("text", &TestScript::m_text)
        .Add("text2", &TestScript::m_text2)
        .Add("text3", &TestScript::m_text3)
        .Method("OnClickFunc", &TestScript::OnClickFunc);
}

void TestScript::Update() {
    if (!Input::WasPressed()) return;

    const Ref<Object> copy = m_original->Clone();
    // The spot is random, within 3 units of the origin on x and y, and has nothing to do with the
    // pointer.
    copy->SetWorldPosition(Vec3{Random::Range(-3, 3), Random::Range(-3, 3), 0});
    copy->SetWorldRotation(kNoRotation);

    const Vec2 pointer = Input::PointerPosition();
    m_text->SetText(fmt::format("({:.2f}, {:.2f}, 0.00)", pointer.x, pointer.y));
    std::vector<Ref<Object>> hits;
    UiSystem::Raycast(pointer, hits);
    // Takes the last hit in the list. A press that hits nothing leaves the earlier name standing.
    if (!hits.empty()) m_text2->SetText(hits.back()->Name());
}

}  // namespace hexfront
