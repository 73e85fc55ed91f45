/*
 * Reuses UI objects through one free list for each kind. Take prefers a waiting object and creates
 * one only when the list is empty. Remove puts an object back, unless IsDuty marks it as altered,
 * in which case it is destroyed.
 */
#include "framework/layout/Pool.h"

#include "framework/screens/ExButton.h"

namespace hexfront {

std::deque<Ref<ExComponent>>& Pool::FreeList(Kind kind) {
    // One set for the whole program, indexed by the enumerator's value. A fifth ComponentType
    // would need a larger array, since at() throws for index 4.
    static std::array<std::deque<Ref<ExComponent>>, 4> lists;
    return lists.at(static_cast<std::size_t>(kind));
}

Ref<ExComponent> Pool::Take(Kind kind) {
    // A scene change destroys the objects that are waiting here.
    std::deque<Ref<ExComponent>>& free = FreeList(kind);
    std::erase(free, nullptr);
    if (free.empty()) return Create(kind);

    Log::Info("Chache");
    const Ref<ExComponent> pooled = free.front();
    free.pop_front();
    // The last user may have switched the object or its widgets off.
    pooled->SetActive(true);
    for (const Ref<Widget> widget :
         {Ref<Widget>(pooled->image), Ref<Widget>(pooled->text), Ref<Widget>(pooled->button)}) {
        if (widget) widget->SetEnabled(true);
    }
    if (pooled->button) pooled->button->SetInteractable(true);
    return pooled;
}

Ref<ExComponent> Pool::Create(Kind kind) {
    const Ref<Object> object = Object::Create("");
    const Ref<ExComponent> pooled = object->Add<ExComponent>();
    pooled->type = kind;
    // A button gets an image as well, to serve as its picture.
    if (kind == Kind::Image || kind == Kind::Button) pooled->image = object->Add<ExImage>();
    if (kind == Kind::Button) pooled->button = object->Add<ExButton>();
    if (kind == Kind::Text) pooled->text = object->Add<ExText>();
    return pooled;
}

void Pool::Remove(Ref<ExComponent> component) {
    Log::Info("{}", component->IsDuty ? "Destroy" : "Chache");
    if (component->IsDuty) return component->GetObject().Destroy();
    component->GetObject().SetParent(nullptr);
    FreeList(component->type).push_back(component);
}

}  // namespace hexfront
