/*
 * Reads the machine descriptions and draws each one's body and head from six headings. A machine's
 * pieces are built into solids once per part, and the portraits then differ only in the heading
 * they are seen from. Faults are added to `problems` and the remaining machines are still drawn,
 * so one run can report several of them.
 */
#include "pack/art/machines/MachineComposer.h"

#include <fmt/format.h>

#include "pack/Yaml.h"
#include "pack/art/machines/Portrait.h"

namespace hexfront::pack {
namespace {

using machines::Piece;

constexpr int kDirections = 6;
constexpr float kDegreesApart = 360.F / kDirections;

struct Machine {
    static void Describe(Fields<Machine>& fields) {
        fields.Add("body", &Machine::body)
            .Add("head", &Machine::head)
            .Add("scale", &Machine::scale)
            .Add("density", &Machine::density);
    }

    std::vector<Piece> body;
    /// The turret, which turns about the upright axis and is always shown over the body.
    std::vector<Piece> head;
    // Size of the group that wraps a part's pieces, so it scales their offsets as well as their
    // shapes.
    float scale = 1;
    /// Texture pixels to a hundredth of a cell.
    float density = 1.1F;
};

// Body and head become separate drawings with their own frames, which lets them face different
// ways.
void Compose(const std::string& name, const Machine& machine, const Origin& origin,
             std::vector<Drawing>& drawings) {
    const auto addFrames = [&](const char* part, const std::vector<Piece>& pieces) {
        const auto solids = machines::BuildSolids({.pieces = pieces, .size = Vec3(machine.scale)});
        for (int frame = 0; frame < kDirections; ++frame) {
            // Headings lie in the middle of each sixth: 30, 90, 150 and so on to 330 degrees.
            // Frame 0 of the body of `x` is named "x_body0000".
            const float heading = (float(frame) + .5F) * kDegreesApart;
            drawings.push_back({Drawing::Place::AnimAtlas, fmt::format("{}_{}000{}", name, part, frame),
                                machines::DrawPortrait(solids, heading, machine.density), origin});
        }
    };
    addFrames("body", machine.body);
    addFrames("head", machine.head);
}

}  // namespace

std::vector<Drawing> ComposeMachines(const std::filesystem::path& content, Problems& problems) {
    const std::optional<Value> source = LoadYaml(content / "art/machines/machines.yaml", problems);
    if (!source) return {};
    const Value* listed = source->Find("machines");
    // A missing key and a value of another kind are reported alike, at the origin of the document.
    if (listed == nullptr || listed->As<Value::Map>() == nullptr) {
        problems.push_back({source->origin, "expected a map of machines"});
        return {};
    }

    std::vector<Drawing> drawings;
    for (const auto& [name, value] : *listed->As<Value::Map>()) {
        const std::optional<Machine> machine = ReadStrictly<Machine>(value, problems);
        // ReadStrictly was handed `problems`, so nothing more is reported here.
        if (!machine) continue;
        if (machine->body.empty() || machine->head.empty()) {
            problems.push_back({value.origin, name + ": a machine needs a body and a head"});
        } else {
            Compose(name, *machine, value.origin, drawings);
        }
    }
    return drawings;
}

}  // namespace hexfront::pack
