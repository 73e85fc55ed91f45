#pragma once

#include <random>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawList.h"
#include "engine/world/WorldRenderer.h"

namespace hexfront {

/// Where particles are born and which way they fly, in the emitter's space, where -z is up.
enum class EmitterShape {
    /// Within the radius, flying outwards.
    Sphere,
    /// The upper half of that.
    Dome,
    /// The same, flat on the ground.
    Circle,
    /// On the ground within the radius, flying up and at most `angle` degrees outwards.
    Cone,
    /// Within `box`, flying up.
    Box,
};

/// Throws out small sprites that face the camera: dust, sparks, smoke. It begins each time it is shown.
/// A pair of numbers is a range from which each particle draws its own value.
class ParticleSystem : public WorldRenderer {
public:
    struct Burst {
        static void Describe(Fields<Burst>& fields) {
            fields.Add("time", &Burst::time).Add("count", &Burst::count);
        }

        float time = 0;
        int count = 0;
    };

    static void Describe(Fields<ParticleSystem>& fields);

    /// Particles a second. Those that are out already live on.
    float EmissionRate() const { return m_rate; }
    void SetEmissionRate(float rate) { m_rate = rate; }

    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

protected:
    void OnEnable() override;
    void Update() override;

    int PartCount() const override { return m_sprite && !m_particles.empty() ? 1 : 0; }
    void Paint(WorldPainter& painter, const Affine& toView, int part) const override;

private:
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void Move(float seconds);
    /// How many particles fall due as the emitter's time moves on.
    int CountDue(float seconds);
    void Emit(int count);
    /// A particle at its birthplace, with its direction for a velocity.
    Particle Launch();
    float Roll(Vec2 range);

    SpritePtr m_sprite;
    Blend m_blend = Blend::Alpha;

    float m_duration = 1;
    bool m_isLooping = false;
    /// Destroys the object once the duration is over and the last particle gone.
    bool m_destroysWhenDone = false;
    float m_rate = 0;
    std::vector<Burst> m_bursts;
    int m_limit = 200;

    EmitterShape m_shape = EmitterShape::Sphere;
    float m_radius = 0;
    float m_coneAngle = 25;
    Vec3 m_box{1};
    /// Whether the particles move with the object, instead of staying where they were born.
    bool m_isLocal = false;

    Vec2 m_lifetime{1};
    Vec2 m_speed{1};
    /// The sprite's width in world units.
    Vec2 m_size{1};
    Vec2 m_angle{0};
    Vec2 m_spin{0};
    Vec3 m_gravity{0};
    /// The speed falls by this fraction a second, compounded.
    float m_drag = 0;
    /// Colours, and factors on the size, spread evenly over a particle's life.
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;

    std::vector<Particle> m_particles;
    float m_time = 0;
    float m_owed = 0;
    std::minstd_rand m_dice;
};

}  // namespace hexfront
