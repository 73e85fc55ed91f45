#pragma once

#include <array>
#include <vector>

#include "data/tables/Entity_RougeLikeNode.h"
#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

/// One stop on the route map.
class RougeLikeNodeScript : public Component {
public:
    static void Describe(Fields<RougeLikeNodeScript>& fields) { fields.Checks(TakesOwn<SpriteRenderer>); }

    Vec2i Place() const { return {x, y}; }
    void Tint(Color color) const { GetObject().Get<SpriteRenderer>()->SetColor(color); }

    /// The lane, the row and the kind.
    int x = 0;
    int y = 0;
    int id = 0;
};

/// A route of three lanes and ten rows, drawn anew each time. The player drags it, reads a stop and hops on
/// along a link, and each stop plays a short talk. It hands nothing to the battle, and nothing of it is
/// saved.
class RougeLikeMapScript : public Component {
public:
    static constexpr int kLanes = 3;
    static constexpr int kRows = 10;

    static void Describe(Fields<RougeLikeMapScript>& fields);

    const RougeLikeNodeRow* GetNoodeData(int index) const { return m_entityRougeLikeNode->At(index); }

private:
    struct LineData {
        void Disable() const;

        Ref<LineRenderer> line;
        Vec2i begin{0};
        Vec2i end{0};
    };

    void Awake() override;
    void Update() override;

    void AddNode(Vec2i place, int kind);
    void AddLink(Vec2i begin, Vec2i end);
    Ref<RougeLikeNodeScript>& NodeAt(Vec2i place) { return m_nodes.at(place.x).at(place.y); }
    bool IsLinked(Vec2i begin, Vec2i end) const;

    void Scroll();
    void FollowPointer();
    void SelectUnderPointer();
    Task ShowDescriptCor();

    bool CanEnter() const { return m_selectNode && IsLinked(m_playerPos, m_selectNode->Place()); }
    void _OnClickEnter();
    Task _MoveCor(Vec3 goalPos);
    void GreyOutOfReach();

    std::shared_ptr<const Entity_RougeLikeNode> m_entityRougeLikeNode;
    /// The parent of the nodes, the links and the marker, which is moved to scroll.
    Ref<Object> m_baseT;
    Ref<Object> m_playerT;
    /// The hidden originals of the nodes and the links.
    Ref<Object> m_nodeOriginal;
    Ref<Object> m_linkOriginal;

    Ref<Object> m_descriptWindowT;
    Ref<Image> m_nodeImage;
    Ref<Text> m_nodeNameText;
    Ref<Text> m_nodePosText;
    Ref<Text> m_nodeDescriptText;
    Ref<Button> m_enterButton;
    /// Where the panel rests. Quick taps slide it in again from wherever it is, and it still ends here.
    Vec2 m_descriptRest{0};

    std::array<std::array<Ref<RougeLikeNodeScript>, kRows>, kLanes> m_nodes;
    /// By the row that they leave.
    std::array<std::vector<LineData>, kRows> m_lineList;
    Vec2i m_playerPos{1, 0};
    Ref<RougeLikeNodeScript> m_selectNode;

    /// The lower limit of the scroll. The upper one is the origin.
    Vec2 m_min{0};
    float m_moveScalar = 0;
    /// Where the pointer was in the last frame of a press that began on the map.
    std::optional<Vec2> m_baseMousePos;
};

}  // namespace hexfront
