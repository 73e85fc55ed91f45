/*
 * Registers a screen's controller for button events and ties one further template to the screen's
 * lifetime.
 */
#include "framework/screens/SceneBaseScript.h"

#include "framework/screens/SceneLoader.h"

namespace hexfront {

void SceneBaseScript::Add() {
    SceneLoader::AddScene(this);
}

void SceneBaseScript::Remove() {
    SceneLoader::RemoveScene(this);
}

Task SceneBaseScript::LoadUICor(std::string name, bool isActive) {
    const TemplatePtr recipe = co_await SceneLoader::LoadTemplateCor(std::move(name));
    if (!recipe) co_return;
    // Built inactive, so `isActive` alone decides whether it shows.
    m_t = recipe->InstantiateInactive(SceneLoader::ScreenParent());
    m_t->SetActive(isActive);
}

void SceneBaseScript::OnDestroy() {
    // Null when no further template was built.
    if (m_t) m_t->Destroy();
}

}  // namespace hexfront
