#include "content/levels/ways_around.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/meshes/palette.hpp"
#include "content/templates/item.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/ladder_interactable.hpp"
#include "helpers/layers.hpp"

#include <map>

namespace Roviraz {
namespace {

using namespace Palette;

/// From the foot of a ladder to the face of the deck behind it; the climber's line keeps this far from the wall.
constexpr float LadderStandOff = 0.5f;
/// How far onto the deck a climber steps off the top.
constexpr float StepOnto = 0.6f;
constexpr float RungSpacing = 0.3f;

/// Two rails against the deck's face with rungs between them, and hoops that lean over the edge to hold on to.
void SculptLadder(Model& ladder, float height, bool officersOnly) {
    const float rails = -LadderStandOff + 0.18f, top = height + 1.05f;
    const Color& hoops = officersOnly ? Navy : Yellow;
    for (const float x : {-0.27f, 0.27f}) {
        ladder.Box({0.06f, top, 0.08f}, Silver).On(x, 0, rails).Bevel(0.02f).Glossy(0.6f);
        ladder.Box({0.08f, 0.04f, 0.22f}, Steel).At(x, height - 0.2f, rails - 0.1f);
        ladder
            .Tube({{x, height, rails},
                   {x, top - 0.1f, rails + 0.05f},
                   {x, top, rails - 0.25f},
                   {x, height + 0.02f, -LadderStandOff - 0.35f}},
                  0.035f, hoops)
            .Glossy();
    }
    for (float y = RungSpacing; y < height + 0.1f; y += RungSpacing)
        ladder.Rod({-0.27f, y, rails}, {0.27f, y, rails}, 0.022f, Steel).Glossy(0.5f);
    for (const float x : {-0.36f, 0.36f}) ladder.Box({0.14f, 0.04f, 0.1f}, Charcoal).On(x, 0, rails);
    if (officersOnly) ladder.Add(Signboard("STAFF ONLY", {0.62f, 0.2f}, Navy, White)).At(0, 1.7f, rails + 0.06f);
}

const MeshPtr& LadderMesh(float height, bool officersOnly) {
    static std::map<std::pair<float, bool>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{height, officersOnly}];
    if (!mesh) mesh = Sculpt([&](Model& ladder) { SculptLadder(ladder, height, officersOnly); });
    return mesh;
}

void AddLadder(World& world, const TerminalPlan::Ladder& place, float height) {
    SceneObject& root =
        world.Create(place.officersOnly ? "Officers' ladder" : "Ladder", place.foot.position, place.foot.rotation);
    // It can be pointed at, but nobody walks into it.
    root.SetLayer(Layers::Hotspot);
    root.Add<MeshRenderer>(LadderMesh(height, place.officersOnly));
    root.Add<BoxCollider>(Vec3(0.8f, height + 1, 0.5f), Vec3(0, (height + 1) / 2, -0.25f));
    AddHoverOutline(root);
    auto& ladder = root.Add<LadderInteractable>();
    ladder.tutorialHoveredInteractText = "Climb";
    ladder.isCopOnlyLadder = place.officersOnly;
    ladder.startTransform = root.AddChild("Bottom");
    ladder.endTransform = root.AddChild("Top", {0, height + 0.02f, -LadderStandOff - StepOnto});
    // Floors and walls share a layer, so only fences push a climber off.
    ladder.wallClippingDetectionLayers = LayerMask::Of(Layers::Fence);
}

} // namespace

void AddWaysAround(World& world, const TerminalPlan& plan) {
    for (const TerminalPlan::Ladder& ladder : plan.attractions.ladders)
        AddLadder(world, ladder, plan.attractions.mezzanine.max.y);
}

} // namespace Roviraz
