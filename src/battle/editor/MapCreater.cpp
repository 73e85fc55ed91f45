/*
 * Keeps one editable node for each place of the grid and converts the whole grid to and from board
 * text. Start creates the nodes, which then hold the edited board: pointer presses change them,
 * Load overwrites them, and ToMapData collects them into lists again.
 */
#include "battle/editor/MapCreater.h"

#include "data/MapPos.h"
#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"

namespace hexfront {

using Obstacle = MapCreaterNode::Obstacle;

void MapCreater::Describe(Fields<MapCreater>& fields) {
    fields.Add("width", &MapCreater::m_width)
        .Add("height", &MapCreater::m_height)
        .Add("prefab", &MapCreater::m_prefab)
        .Add("dataText", &MapCreater::m_dataText);
}

void MapCreater::Start() {
    for (int x = 0; x < m_width; ++x) {
        for (int y = 0; y < m_height; ++y) {
            const Ref<Object> cell = m_prefab->GetObject().Clone();
            cell->SetName(fmt::format("Cell{}_{}", x, y));
            cell->SetLocalPosition(MapPos::To3DPos(x, y, 1));
            // The clone comes from a hidden original, so it has to be shown.
            cell->SetActive(true);

            MapCreaterNode& node = *nodes.emplace_back(cell->Get<MapCreaterNode>());
            node.X = x;
            node.Y = y;
            node._Update();
        }
    }
}

void MapCreater::Update() {
    if (Input::WasPressed(Key::L)) Load();
    // This runs before the pointer is read, so a click in the same frame is not yet in the text.
    if (Input::WasPressed(Key::Q)) Log::Info("{}", ToJson(ToMapData()));
    EditUnderPointer();
}

void MapCreater::Load() {
    const std::optional<MapData> map = FromJson<MapData>(m_dataText);
    // Unreadable text leaves the board as it was.
    if (!map) return Log::Error("the board text cannot be read");
    // Only places that have a node are looked up, so cells of the text outside this grid are
    // dropped and do not come back with Q.
    for (const Ref<MapCreaterNode>& node : nodes) {
        const auto isIn = [place = Vec2i(node->X, node->Y)](const std::vector<Vec2i>& cells) {
            return std::ranges::find(cells, place) != cells.end();
        };
        node->isVisible = isIn(map->Nodes);
        node->isSpawner = isIn(map->Es);
        node->Block = Obstacle::None;
        if (isIn(map->Br2)) node->Block = Obstacle::ShotThrough;
        // Tested last, so a place in both obstacle lists becomes a blocking one.
        if (isIn(map->Br)) node->Block = Obstacle::Blocking;
        node->_Update();
    }
}

MapData MapCreater::ToMapData() const {
    MapData map;
    for (const Ref<MapCreaterNode>& node : nodes) {
        const Vec2i place(node->X, node->Y);
        // The marks are independent: a spawner that is also visible goes into both Nodes and Es,
        // and MapManager::Init makes one spawn cell of it.
        if (node->isVisible) map.Nodes.push_back(place);
        if (node->isSpawner) map.Es.push_back(place);
        if (node->Block == Obstacle::Blocking) map.Br.push_back(place);
        if (node->Block == Obstacle::ShotThrough) map.Br2.push_back(place);
    }
    return map;
}

void MapCreater::EditUnderPointer() {
    const std::optional<RaycastHit> hit =
        Collider2D::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), 20);
    const Ref<MapCreaterNode> node = hit ? hit->object->Get<MapCreaterNode>() : nullptr;
    if (!node) return;
    if (Input::WasPressed(PointerButton::Primary)) node->ChangeVisible();
    if (Input::WasPressed(PointerButton::Secondary)) node->ChangeBlock();
    if (Input::WasPressed(PointerButton::Middle)) node->ChangeSpanwer();
}

}  // namespace hexfront
