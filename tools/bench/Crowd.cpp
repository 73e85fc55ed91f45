/*
 * Builds a fixed crowd of objects straight on the engine, without the game, and measures what one
 * frame of it costs. Orbit gives the load of components updated each frame, Pulse that of running
 * tasks, and the remaining members carry a plain component. MeasureCrowd runs some frames
 * unmeasured before it takes its figures.
 */
#include <cmath>

#include "bench/Figures.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "platform/DesktopHost.h"
#include "platform/Paths.h"
#include "platform/storage/ScratchFolder.h"

namespace hexfront::bench {
namespace {

class Orbit : public Component {
    void Update() override {
        // One radian a second, so a round takes about 6.3 seconds whatever the frame rate.
        m_angle += Time::Delta();
        GetObject().SetLocalPosition(Vec3(std::cos(m_angle), std::sin(m_angle), std::sin(m_angle * 3)) *
                                     m_radius);
    }

    float m_angle = Random::Range(0.F, 2 * kPi);
    float m_radius = Random::Range(0.F, 2.F);
};

class Pulse : public Component {
    void Start() override { Run(PulseCor()); }

    Task PulseCor() {
        while (true) {
            co_await Tween(Random::Range(0.2F, 0.5F), [this](float t) { GetObject().SetLocalScale(1 + t); });
            // Makes each round give up a frame, so the endless loop cannot spin within one.
            co_await NextFrame();
        }
    }
};

void BuildCrowd() {
    constexpr int kGroups = 20;
    constexpr int kGroupSize = 100;
    constexpr int kSpritesInGroup = 25;
    constexpr int kTasksInGroup = 10;

    const Ref<Object> camera = Object::Create("Camera");
    camera->SetLocalPosition(Vec3(0, 0, -10));
    camera->Add<Camera>();

    const SpritePtr picture = Assets::BuiltIn<Sprite>("ui/hex");
    for (int group = 0; group < kGroups; ++group) {
        const Ref<Object> parent = Object::Create("Group");
        // Starts at 1 because the parent is the hundredth object of its group: 20 groups of 1 + 99
        // make 2,000. Members 1 to 25 are sprites, 26 to 35 tasks and 36 to 99 plain.
        for (int member = 1; member < kGroupSize; ++member) {
            const Ref<Object> object = Object::Create("Member", parent);
            if (member <= kSpritesInGroup) {
                object->Add<SpriteRenderer>()->SetSprite(picture);
                object->Add<Orbit>();
            } else if (member <= kSpritesInGroup + kTasksInGroup) {
                object->Add<Pulse>();
            } else {
                object->Add<Component>();
            }
        }
    }
}

}  // namespace

Figures MeasureCrowd() {
    const platform::ScratchFolder data;
    const platform::DeviceClock clock;
    platform::DesktopHost host({.dataFolder = data.Path(), .builtInFile = platform::BuiltInFile()}, clock);
    Engine engine(host, {});
    BuildCrowd();

    const auto frame = [&engine] {
        engine.Frame(1.F / 60);
        engine.Draw();
    };
    // Two simulated seconds whose costs are thrown away, so that first-time work and allocations
    // stay out of the figures.
    FrameCosts::Measure(120, frame);
    const FrameCosts costs = FrameCosts::Measure(3000, frame);
    return {{"crowd_frame_ms", costs.MeanMs()},
            {"crowd_frame_p99_ms", costs.PercentileMs(99)},
            {"crowd_allocs_per_frame", costs.allocationsPerFrame}};
}

}  // namespace hexfront::bench
