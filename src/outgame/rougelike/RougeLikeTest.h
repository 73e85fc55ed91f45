#pragma once

#include "engine/Prelude.h"

namespace hexfront {

/// Tries a layout out by filling it with thirty copies of one object.
class RougeLikeTest : public Component {
public:
    static void Describe(Fields<RougeLikeTest>& fields) {
        fields.Add("original", &RougeLikeTest::m_original).Add("base", &RougeLikeTest::m_base);
    }

private:
    void Awake() override {
        constexpr int kCopies = 30;
        for (int copy = 0; copy < kCopies; ++copy) m_original->Clone(m_base)->SetActive(true);
    }

    Ref<Object> m_original;
    Ref<Object> m_base;
};

}  // namespace hexfront
