/*
 * Builds a random route map and lets the player scroll it, select a stop and move there. Waking
 * lays out the stops, then the links between neighbouring rows, which later decide where the
 * player may go. Each frame applies the scroll speed, reads the pointer, which changes that speed
 * or selects a stop, and refreshes the enter button. Entering moves the marker, greys what is out
 * of reach and starts the talk of that stop.
 */
#include "outgame/rougelike/RougeLikeMapScript.h"

#include <cmath>

#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "framework/LineBreaks.h"
#include "story/talk/CSVTalkScript.h"

namespace hexfront {
namespace {

// These kinds index the node table: eight ordinary ones from 0, then that of the last stop and
// that of the start.
constexpr int kOrdinaryKinds = 8;
constexpr int kLastKind = 8;
constexpr int kStartKind = 9;
constexpr Vec2i kStart{1, 0};
constexpr Vec2i kLast{1, RougeLikeMapScript::kRows - 1};
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};

Vec3 PositionOf(Vec2i place) {
    // Lanes 0, 1 and 2 lie at x = -3, 0 and 3, and rows are 7 apart, so lane 2 of row 4 is at (3,
    // 28).
    return {3 * place.x - 3, 7 * place.y, 0};
}

std::string PlaceText(Vec2i place) {
    // Lane 2 of row 4 reads "4 - R".
    return place.y == kLast.y ? "LAST" : fmt::format("{} - {}", place.y, "LCR"[place.x]);
}

}  // namespace

void RougeLikeMapScript::Describe(Fields<RougeLikeMapScript>& fields) {
    fields.Add("nodeTable", &RougeLikeMapScript::m_entityRougeLikeNode)
        .Add("baseT", &RougeLikeMapScript::m_baseT)
        .Add("playerT", &RougeLikeMapScript::m_playerT)
        .Add("node", &RougeLikeMapScript::m_nodeOriginal)
        .Add("link", &RougeLikeMapScript::m_linkOriginal)
        .Add("descriptWindowT", &RougeLikeMapScript::m_descriptWindowT)
        .Add("nodeImage", &RougeLikeMapScript::m_nodeImage)
        .Add("nodeNameText", &RougeLikeMapScript::m_nodeNameText)
        .Add("nodePosText", &RougeLikeMapScript::m_nodePosText)
        .Add("nodeDescriptText", &RougeLikeMapScript::m_nodeDescriptText)
        .Add("enterButton", &RougeLikeMapScript::m_enterButton)
        .Checks(Takes<RougeLikeNodeScript>(From(&RougeLikeMapScript::m_nodeOriginal)))
        .Checks(Takes<LineRenderer>(From(&RougeLikeMapScript::m_linkOriginal)))
        .Checks(Takes<Image>(From(&RougeLikeMapScript::m_descriptWindowT)));
}

void RougeLikeMapScript::LineData::Disable() const {
    line->SetColor(kGrey);
    line->SetSortingOrder(0);
}

void RougeLikeMapScript::Awake() {
    // Rows 1 to 8 have a stop in every lane, while the first and the last row have only the middle
    // one: 3 * 8 + 2 = 26 stops.
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int row = 1; row < kLast.y; ++row) AddNode({lane, row}, Random::Range(0, kOrdinaryKinds));
    }
    AddNode(kStart, kStartKind);
    AddNode(kLast, kLastKind);
    // All stops must exist by now, because a link with a missing end is dropped. That is how row 0
    // links only from its middle lane and row 8 only to the middle of row 9.
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int row = 0; row < kLast.y; ++row) {
            // A link goes to the same lane or the one beside it: lane 0 reaches 0 and 1, lane 1
            // reaches all three.
            for (int to = std::max(lane - 1, 0); to <= std::min(lane + 1, kLanes - 1); ++to)
                AddLink({lane, row}, {to, row + 1});
        }
    }

    // Measured before any scrolling, since the stops move with their parent. At the lower limit
    // the last stop is brought to about where the origin is.
    m_min = -NodeAt(kLast)->GetObject().WorldPosition();
    m_playerT->SetWorldPosition({Vec2(NodeAt(kStart)->GetObject().WorldPosition()), -0.1F});
    m_descriptRest = m_descriptWindowT->AnchoredPosition();
    m_descriptWindowT->SetActive(false);
    m_enterButton->SetOnClick({this, &RougeLikeMapScript::_OnClickEnter});
}

void RougeLikeMapScript::AddNode(Vec2i place, int kind) {
    const Ref<Object> object = m_nodeOriginal->Clone(m_baseT);
    object->SetName(fmt::format("Node{}_{}", place.x, place.y));
    object->SetLocalPosition(PositionOf(place));
    object->Get<SpriteRenderer>()->SetSprite(
        Assets::BuiltIn<Sprite>("Icon/" + GetNoodeData(kind)->NodeDataName));
    object->SetActive(true);

    const Ref<RougeLikeNodeScript> node = NodeAt(place) = object->Get<RougeLikeNodeScript>();
    node->x = place.x;
    node->y = place.y;
    node->id = kind;
}

void RougeLikeMapScript::AddLink(Vec2i begin, Vec2i end) {
    if (!NodeAt(begin) || !NodeAt(end)) return;
    const Ref<LineRenderer> line = m_linkOriginal->Clone(m_baseT)->Get<LineRenderer>();
    line->GetObject().SetLocalPosition(PositionOf(begin));
    line->SetPoints({Vec3(0), PositionOf(end) - PositionOf(begin)});
    line->SetActive(true);
    m_lineList.at(begin.y).push_back({line, begin, end});
}

bool RougeLikeMapScript::IsLinked(Vec2i begin, Vec2i end) const {
    // Links only lead one row up, so a stop in the same row, a lower one or one further up is
    // never linked. The last row has no links at all.
    return std::ranges::any_of(m_lineList.at(begin.y),
                               [=](const LineData& link) { return link.begin == begin && link.end == end; });
}

void RougeLikeMapScript::Update() {
    Scroll();
    FollowPointer();
    m_enterButton->SetInteractable(CanEnter());
}

void RougeLikeMapScript::Scroll() {
    const Vec3 up = m_nodeOriginal->WorldRotation() * Vec3(0, 1, 0);
    // The speed carries on between frames, and the limits replace the whole position, x included.
    Vec3 position = m_baseT->LocalPosition() + up * (50 * m_moveScalar * Time::Delta());
    if (position.y > 0) position = Vec3(0);
    if (position.y < m_min.y) position = Vec3(m_min, 0);
    m_baseT->SetLocalPosition(position);
    // The speed decays by five times itself per second: at 60 frames a second, each frame takes
    // off about 8 percent.
    m_moveScalar -= m_moveScalar * Time::Delta() * 5;
}

// A press on a button, a window or a talk is not meant for the map behind it.
void RougeLikeMapScript::FollowPointer() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPressed()) {
        // A press that begins on the interface leaves this empty, so holding and releasing it do
        // nothing to the map.
        m_baseMousePos = UiSystem::TopHit(pointer) ? std::nullopt : std::optional(pointer);
    } else if (m_baseMousePos && Input::WasReleased()) {
        // Letting go flings the map on at six times its speed. A plain tap has built up next to
        // none, so the map hardly moves.
        m_moveScalar *= 6;
        SelectUnderPointer();
    } else if (m_baseMousePos && Input::IsHeld()) {
        // The speed grows by the share of the screen's height covered since the last frame: 108
        // pixels of 1080 add 0.1.
        m_moveScalar += (pointer.y - m_baseMousePos->y) / static_cast<float>(Screen::Size().y);
        m_baseMousePos = pointer;
    }
}

void RougeLikeMapScript::SelectUnderPointer() {
    const std::optional<RaycastHit> hit =
        Collider::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), 20);
    const Ref<RougeLikeNodeScript> node = hit ? hit->object->Get<RougeLikeNodeScript>() : nullptr;
    // A miss, or a hit on something that is not a stop, keeps the current selection.
    if (!node) return;

    // The old stop is cleared before the new one is tinted, so tapping the same stop twice leaves
    // it grey.
    if (m_selectNode) m_selectNode->Tint(kWhite);
    m_selectNode = node;
    node->Tint(kGrey);

    const RougeLikeNodeRow& kind = *GetNoodeData(node->id);
    m_nodeImage->SetSprite(Assets::BuiltIn<Sprite>("descript/" + kind.NodeDataName));
    m_nodeNameText->SetText(kind.NodeViewName);
    m_nodeDescriptText->SetText(WithLineBreaks(kind.DescriptionText));
    m_nodePosText->SetText(PlaceText(node->Place()));
    Run(ShowDescriptCor());
}

Task RougeLikeMapScript::ShowDescriptCor() {
    m_descriptWindowT->SetActive(true);
    return Tween(0.1F, [this](float t) {
        m_descriptWindowT->Get<Image>()->SetColor(Lerp(kClear, kWhite, t));
        // The panel comes in from 400 to the right of its rest: it is 200 away at half time and 0
        // at the end.
        m_descriptWindowT->SetAnchoredPosition(m_descriptRest + Vec2(400 * (1 - t), 0));
    });
}

void RougeLikeMapScript::_OnClickEnter() {
    // The button's state is only refreshed once a frame, so the rule is checked again at the
    // click.
    if (!CanEnter()) return;
    // Set before the hop starts. The selected stop is now the player's own, which has no link to
    // itself, so entering is barred until another stop is selected.
    m_playerPos = m_selectNode->Place();
    Run(_MoveCor(PositionOf(m_playerPos)));
}

Task RougeLikeMapScript::_MoveCor(Vec3 goalPos) {
    // The talk is that of the stop she lands on, whatever is tapped while she hops.
    const std::string talk = "rougelike_" + GetNoodeData(m_selectNode->id)->NodeDataName;
    const Vec3 begin = m_playerT->LocalPosition();
    // Capturing by reference works because the coroutine waits for the tween, which keeps its
    // locals alive.
    co_await Tween(1, [&](float t) {
        // The height is 1 at the start, 0 at a third of the way, 1 again at two thirds and 0 at
        // the end, so she touches down once on the way and then lands on the stop.
        const float hop = std::abs(std::cos(270 * kRadiansPerDegree * t));
        m_playerT->SetLocalPosition(Lerp(begin, goalPos, t) + Vec3(0, hop, 0));
    });
    GreyOutOfReach();
    Log::Info("{}", talk);
    co_await CSVTalkScript::GetInstance()->Begin(talk);
}

/// Greys the stops up to the next row that the player can no longer stand on, and the links that leave them.
void RougeLikeMapScript::GreyOutOfReach() {
    // From lane 0 of row 1, this covers rows 0 to 2: the player's own stop and lanes 0 and 1 of
    // row 2 keep their colour, and the rest turn grey. Rows further up are left alone.
    for (int row = 0; row <= std::min(m_playerPos.y + 1, kLast.y); ++row) {
        const auto isInReach = [this](Vec2i place) {
            return place == m_playerPos || IsLinked(m_playerPos, place);
        };
        for (int lane = 0; lane < kLanes; ++lane) {
            const Ref<RougeLikeNodeScript> node = NodeAt({lane, row});
            // The first and the last row have lanes without a stop.
            if (node && !isInReach(node->Place())) node->Tint(kGrey);
        }
        for (const LineData& link : m_lineList.at(row)) {
            if (!isInReach(link.begin)) link.Disable();
        }
    }
}

}  // namespace hexfront
