#include "battle/board/Battlefield.h"

#include <algorithm>
#include <cmath>

#include "battle/board/MapManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/ui/Canvas.h"

namespace hexfront {

void Battlefield::Dress(int questId, const MapManager& map) const {
    const Scenery* scenery = &m_sceneries.at(0);
    for (int i = 0; const Scenery& each : m_sceneries) {
        const QuestGroupRow* group = LocalDBAccesser::GetInstance()->GetQuestGroup(i++);
        if (group != nullptr && std::ranges::count(group->QuestIds, questId) > 0) scenery = &each;
    }
    scenery->landscape->Instantiate(&GetObject());
    map.Pave(scenery->tile);
}

// A taller window sees more land instead of a larger board, which so keeps its place between the overlay's
// panels.
void Battlefield::Update() {
    const float tallness = Canvas::Size().y / Canvas::kReferenceSize.y;
    const float halfHeight = std::tan(m_fieldOfView / 2 * kRadiansPerDegree) * tallness;
    m_camera->SetFieldOfView(2 * std::atan(halfHeight) / kRadiansPerDegree);
}

}  // namespace hexfront
