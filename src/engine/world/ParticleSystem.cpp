/*
 * Simulates and paints a cloud of short-lived sprites. Each `Update` first moves and retires the
 * particles there are, then has `CountDue` turn the elapsed time into a number of births, which
 * `Emit` carries out with starting values from `Launch` and `Roll`. Positions are kept in the
 * object's space or in the world's, depending on `m_isLocal`, and `Emit` and `Paint` must agree on
 * which.
 */
#include "engine/world/ParticleSystem.h"

#include <cmath>

#include "engine/world/WorldSystem.h"

namespace hexfront {
namespace {

constexpr Vec3 kUp{0, 0, -1};

template <class T>
T OverLife(const std::vector<T>& keys, float progress, T otherwise) {
    // With three keys, a progress of 0.75 lands at 1.5, halfway between the second and the third.
    // At a progress of 1 the index is already the last, so the next one is held there.
    if (keys.empty()) return otherwise;
    const float at = progress * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(at);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - static_cast<float>(before));
}

Vec3 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree), 0};
}

}  // namespace

// Here "angle" is how far a cone opens from its axis to its rim, while "rotation" is the range of
// a particle's starting angle.
void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Include<WorldRenderer>()
        .Add("sprite", &ParticleSystem::m_sprite)
        .MayBeEmpty()
        .Add("blend", &ParticleSystem::m_blend)
        .Add("duration", &ParticleSystem::m_duration)
        .Add("loop", &ParticleSystem::m_isLooping)
        .Add("destroyWhenDone", &ParticleSystem::m_destroysWhenDone)
        .Add("rate", &ParticleSystem::m_rate)
        .Add("bursts", &ParticleSystem::m_bursts)
        .Add("limit", &ParticleSystem::m_limit)
        .Add("shape", &ParticleSystem::m_shape)
        .Add("radius", &ParticleSystem::m_radius)
        .Add("angle", &ParticleSystem::m_coneAngle)
        .Add("box", &ParticleSystem::m_box)
        .Add("local", &ParticleSystem::m_isLocal)
        .Add("lifetime", &ParticleSystem::m_lifetime)
        .Add("speed", &ParticleSystem::m_speed)
        .Add("size", &ParticleSystem::m_size)
        .Add("rotation", &ParticleSystem::m_angle)
        .Add("spin", &ParticleSystem::m_spin)
        .Add("gravity", &ParticleSystem::m_gravity)
        .Add("drag", &ParticleSystem::m_drag)
        .Add("colors", &ParticleSystem::m_colors)
        .Add("sizes", &ParticleSystem::m_sizes);
}

void ParticleSystem::OnEnable() {
    // Neighbouring seeds would begin with nearly the same draws, so they are spread out.
    constexpr std::uint32_t kSeedSpread = 0x9e3779b9;

    // Enabling starts the effect over: old particles, elapsed time and owed births are all
    // dropped.
    WorldRenderer::OnEnable();
    m_dice.seed(WorldSystem::Get().NextEffectSeed() * kSeedSpread);
    m_particles.clear();
    m_time = 0;
    m_owed = 0;
}

void ParticleSystem::Update() {
    // Moving first frees room under the limit and leaves newborn particles at age 0 for their
    // first painting.
    Move(Time::Delta());
    Emit(CountDue(Time::Delta()));
    if (m_destroysWhenDone && !m_isLooping && m_time >= m_duration && m_particles.empty())
        GetObject().Destroy();
}

void ParticleSystem::Move(float seconds) {
    // Exponential, so drag alone slows a particle equally over one long step or several short
    // ones.
    const float keptSpeed = std::exp(-m_drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + m_gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Walks through the elapsed time one cycle at a time. Looping with a duration of 2, a step of 1
// from time 1.5 first covers 1.5 to 2, then wraps and covers 0 to 0.5.
int ParticleSystem::CountDue(float seconds) {
    while (seconds > 0 && m_time < m_duration) {
        const float end = std::min(m_time + seconds, m_duration);
        m_owed += m_rate * (end - m_time);
        for (const Burst& burst : m_bursts) {
            // The end is excluded, so a burst on the border of two steps fires once, in the later
            // one.
            if (burst.time >= m_time && burst.time < end) m_owed += static_cast<float>(burst.count);
        }
        seconds = m_time + seconds - m_duration;
        m_time = m_isLooping && end == m_duration ? 0 : end;
    }
    const float due = std::floor(m_owed);
    // The fraction is carried over: at a rate of 10 and 60 steps a second, a particle comes about
    // every sixth step. Births beyond the limit are dropped, not owed.
    m_owed -= due;
    return static_cast<int>(std::min(due, static_cast<float>(m_limit - ParticleCount())));
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Local particles stay in the object's space and follow it. The others are placed in the world
    // at birth, taking on the object's scale then, and do not move with it afterwards.
    const Affine place = m_isLocal ? Affine{} : GetObject().LocalToWorld();
    for (int i = 0; i < count; ++i) {
        Particle particle = Launch();
        particle.position = place.Point(particle.position);
        particle.velocity = place.Direction(particle.velocity * Roll(m_speed));
        // Kept above zero because `Paint` divides the age by it.
        particle.lifetime = std::max(Roll(m_lifetime), std::numeric_limits<float>::min());
        particle.size = Roll(m_size) * length(place.x);
        particle.angle = Roll(m_angle);
        particle.spin = Roll(m_spin);
        m_particles.push_back(particle);
    }
}

// Gives a position in the object's space and a direction of length 1, which `Emit` multiplies by
// the speed.
ParticleSystem::Particle ParticleSystem::Launch() {
    const Vec3 outwards = Heading(Roll({0, 360}));
    // The root spreads the particles evenly over a disc, instead of crowding its middle.
    const float reach = std::sqrt(Roll({0, 1}));
    // `sine` is the share of the direction that points up; the root keeps the whole at length 1.
    // Even rolls of it spread directions evenly over a sphere.
    const auto risingBy = [&](float sine) { return outwards * std::sqrt(1 - sine * sine) + kUp * sine; };

    Vec3 direction = outwards;
    switch (m_shape) {
        case EmitterShape::Sphere: direction = risingBy(Roll({-1, 1})); break;
        case EmitterShape::Dome: direction = risingBy(Roll({0, 1})); break;
        case EmitterShape::Circle: break;
        case EmitterShape::Cone:
            // The same reach sets both place and lean, so particles at the middle go straight up
            // and those at the rim lean the most. At the rim of a 30 degree cone, `sine` is
            // cos(30°), about 0.87.
            return {outwards * (reach * m_radius),
                    risingBy(std::cos(reach * m_coneAngle * kRadiansPerDegree))};
        case EmitterShape::Box: return {Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})} * m_box / 2.F, kUp};
    }
    return {direction * (reach * m_radius), direction};
}

float ParticleSystem::Roll(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(m_dice()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleSystem::Paint(WorldPainter& painter, const Affine& toView, int /*part*/) const {
    const Affine& space = m_isLocal ? toView : painter.View().toView;
    // Cancels the sprite's own width in units, so that a particle's size is its painted width.
    const float scale = length(space.x) * m_sprite->PixelsPerUnit() / m_sprite->Size().x;
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.lifetime;
        const Vec3 x = Heading(particle.angle) * (scale * particle.size * OverLife(m_sizes, progress, 1.F));
        // Both axes lie flat in view space, so the sprite faces the camera; y is x turned by 90
        // degrees and equally long, which keeps the sprite's proportions.
        const Affine place{.x = x, .y = {-x.y, x.x, 0}, .origin = space.Point(particle.position)};
        painter.PaintSprite({m_sprite.get(), m_blend}, place, OverLife(m_colors, progress, kWhite));
    }
}

}  // namespace hexfront
