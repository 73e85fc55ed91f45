/*
 * Draws the world once for each running camera, and registers the component types by name. For
 * each camera the painter is begun first, then every running renderer queues its parts with a
 * rank, and the sorted ranks decide the order of painting. The part and rank lists are refilled
 * per camera, because transforms and depths hold for one view only.
 */
#include "engine/world/WorldSystem.h"

#include <cmath>

#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/PointLight.h"
#include "engine/world/PrismCollider.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

void WorldSystem::Draw(DrawList& list) {
    // Begin sets the clip to each camera's own pixels, so the caller's is kept here and put back
    // at the end.
    const Rect outerClip = list.Clip();
    for (const Camera* camera : Listing<Camera>::All()) {
        if (!camera->IsRunning()) continue;
        m_painter.Begin(*camera, list);
        m_parts.clear();
        m_ranks.clear();
        for (const WorldRenderer* renderer : Listing<WorldRenderer>::All()) {
            if (renderer->IsRunning()) Queue(*renderer);
        }
        // Ranks point to their parts by index, so sorting leaves the larger parts in place. That
        // index is also the last thing compared, which keeps equal ranks in the order they were
        // queued.
        std::sort(m_ranks.begin(), m_ranks.end());
        for (const Rank& rank : m_ranks) {
            const Part& part = m_parts[rank.part];
            part.renderer->Paint(m_painter, part.toView, part.index);
        }
    }
    list.SetClip(outerClip);
}

void WorldSystem::Queue(const WorldRenderer& renderer) {
    const int partCount = renderer.PartCount();
    if (partCount == 0) return;
    const Affine& worldToView = m_painter.View().toView;
    // Shared by all parts of the renderer. It reads the painter's view, so Begin must already have
    // run for this camera.
    const Affine toView = worldToView * renderer.GetObject().LocalToWorld();
    const SortingGroup* group = renderer.m_group.Get();
    // Members of a group all take the group's depth, or something standing between them could be
    // painted in their midst.
    const float depth =
        group != nullptr ? worldToView.Point(group->GetObject().WorldPosition()).z : toView.origin.z;
    // A thing that has been sent nowhere cannot be sorted.
    if (std::isnan(depth)) return;

    for (int index = 0; index < partCount; ++index) {
        const int order = renderer.SortingOrder() + renderer.PartOrder(index);
        const auto part = static_cast<std::uint32_t>(m_parts.size());
        m_parts.push_back({&renderer, index, toView});
        // Depth is negated to put the farthest first: -10 sorts before -4. Group serials start at
        // 1, so at equal order and depth a loose renderer, with 0, comes before any group. A
        // member's own order counts only after the serial, and so never lifts it out of its group.
        m_ranks.push_back(group != nullptr ? Rank{group->SortingOrder(), -depth, group->m_serial, order, part}
                                           : Rank{order, -depth, 0, 0, part});
    }
}

// Ties each concrete component to its name. WorldRenderer is abstract, so only the kinds derived
// from it appear.
void RegisterWorldComponents() {
    ComponentType::Register<BoxCollider>("BoxCollider");
    ComponentType::Register<Camera>("Camera");
    ComponentType::Register<Collider2D>("Collider2D");
    ComponentType::Register<LineRenderer>("LineRenderer");
    ComponentType::Register<MeshRenderer>("MeshRenderer");
    ComponentType::Register<ParticleSystem>("ParticleSystem");
    ComponentType::Register<PointLight>("PointLight");
    ComponentType::Register<PrismCollider>("PrismCollider");
    ComponentType::Register<SortingGroup>("SortingGroup");
    ComponentType::Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace hexfront
