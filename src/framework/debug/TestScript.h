#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// Shows where each press lands and what it hits, and drops a copy of an object into the world for it.
class TestScript : public Component {
public:
    static void Describe(Fields<TestScript>& fields);

    void OnClickFunc() { m_text3->SetNumber(++m_count); }

private:
    void Update() override;

    Ref<Object> m_original;
    Ref<Text> m_text;
    Ref<Text> m_text2;
    Ref<Text> m_text3;
    int m_count = 0;
};

}  // namespace hexfront
