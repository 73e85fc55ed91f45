/*
 * Finds overlapping pairs of flat colliders in which at least one is a trigger, and tells both
 * sides when a pair is new. Each step gathers the outlines afresh, rejects pairs by bounds and
 * then by separating edges, and compares the result with the previous step's contacts. A lasting
 * overlap is therefore told once, and told again only after a step without it.
 */
#include "engine/world/Triggers.h"

#include "engine/world/Collider2D.h"

namespace hexfront {
namespace {

/// Whether some edge of `a` has the two polygons on different sides of it.
bool HasSeparatingEdge(std::span<const Vec2> a, std::span<const Vec2> b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 edge = a[(i + 1) % a.size()] - a[i];
        // Grows with the distance to the left of the edge. Whole ranges are compared, so it does
        // not matter which way round the corners go.
        const auto across = [edge](Vec2 point) { return edge.x * point.y - edge.y * point.x; };
        const auto [lowA, highA] = std::ranges::minmax(a, {}, across);
        const auto [lowB, highB] = std::ranges::minmax(b, {}, across);
        if (across(highA) < across(lowB) || across(highB) < across(lowA)) return true;
    }
    return false;
}

void Tell(Collider2D& collider, const Collider2D& other) {
    collider.Guard([&] { collider.OnTriggerEnter()(&other.GetObject()); });
}

}  // namespace

// Every contact is found before any is told, since a listener may move, hide or create colliders.
void Triggers::Step() {
    // Last step's contacts must be set aside before FindContacts clears the list.
    std::swap(m_contacts, m_lastContacts);
    CollectShapes();
    FindContacts();
    for (const Contact& contact : m_contacts) {
        if (std::ranges::find(m_lastContacts, contact) != m_lastContacts.end()) continue;
        Tell(*contact.first, *contact.second);
        Tell(*contact.second, *contact.first);
    }
}

void Triggers::CollectShapes() {
    m_shapes.clear();
    m_corners.clear();
    // Without triggers the shapes stay empty, so FindContacts also forgets the old contacts.
    if (std::ranges::none_of(Listing<Collider2D>::All(), &Collider2D::IsTrigger)) return;
    for (Collider2D* collider : Listing<Collider2D>::All()) {
        if (!collider->IsRunning()) continue;
        const std::size_t first = m_corners.size();
        collider->AddOutlineTo(m_corners);
        const std::span<const Vec2> outline = std::span(m_corners).subspan(first);
        // Keeps an index and a count rather than the span, since m_corners may move its memory as
        // later outlines are added.
        m_shapes.push_back({collider, first, outline.size(), Rect::Around(outline)});
    }
}

void Triggers::FindContacts() {
    m_contacts.clear();
    for (auto a = m_shapes.begin(); a != m_shapes.end(); ++a) {
        // Starting after `a` visits each pair once and in listing order, so a lasting contact
        // compares equal from step to step.
        for (auto b = a + 1; b != m_shapes.end(); ++b) {
            if (!a->collider->IsTrigger() && !b->collider->IsTrigger()) continue;
            if (a->bounds.Intersection(b->bounds).IsEmpty()) continue;
            if (HasSeparatingEdge(OutlineOf(*a), OutlineOf(*b))) continue;
            // The separating edge may belong to either polygon, so both must be asked.
            if (HasSeparatingEdge(OutlineOf(*b), OutlineOf(*a))) continue;
            m_contacts.emplace_back(a->collider, b->collider);
        }
    }
}

}  // namespace hexfront
