/*
 * Hands out UI objects by kind and takes them back for later use. A returned object can be a used
 * one that still has its old name, text, sprite and placement, so the caller must set them all.
 */
#pragma once

#include <array>
#include <deque>

#include "framework/layout/ExWidgets.h"

namespace hexfront {

/// Ready-made UI objects that were given back, by kind.
class Pool {
public:
    static Ref<ExComponent> GetObj() { return Take(Kind::Default); }
    static Ref<ExComponent> GetImage() { return Take(Kind::Image); }
    static Ref<ExComponent> GetButton() { return Take(Kind::Button); }
    static Ref<ExComponent> GetText() { return Take(Kind::Text); }

    static void Remove(Ref<ExComponent> component);

private:
    using Kind = ExComponent::ComponentType;

    static Ref<ExComponent> Take(Kind kind);
    static Ref<ExComponent> Create(Kind kind);
    static std::deque<Ref<ExComponent>>& FreeList(Kind kind);
};

}  // namespace hexfront
