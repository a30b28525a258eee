/*
 * Puts the officers' desk intercom into the world: a sculpted microphone, a lamp on its button and
 * the component that players hold to speak. AddFixture supplies the object with its renderer and
 * collider, which are then enlarged and reshaped here. The lamp is a separate child, so that its
 * material can change without touching the rest of the mesh.
 */
#include "content/levels/match_fixtures.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "content/sounds/voice_sounds.hpp"
#include "content/templates/item.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/intercom_interactable.hpp"
#include "helpers/audio_clip_player.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

/// A desk microphone on a gooseneck, its talk button and the plate that says what it is for.
void SculptIntercom(Model& model) {
    model.Box({0.36f, 0.05f, 0.24f}, Charcoal).On(0, 0, 0).Bevel(0.02f).Glossy(0.4f);
    model.Box({0.3f, 0.012f, 0.06f}, Yellow).At(0, 0.03f, 0.1f);
    // The plate's top is at 0.036, so the letters, laid flat to face up, float a millimetre above
    // it and do not flicker against it.
    Words(model, "INTERCOM", 0.032f, Ink, 0.28f).At(0, 0.037f, 0.1f).Rotated(-90, 0, 0);
    model.Cylinder(0.045f, 0.03f, Steel).On(0.1f, 0.05f, -0.04f).Bevel(0.008f);
    model.Cylinder(0.018f, 0.05f, Silver).On(-0.08f, 0.05f, -0.03f);
    // The neck bends forward in three pieces towards whoever speaks.
    model.Cylinder(0.012f, 0.16f, Silver).On(-0.08f, 0.09f, -0.03f).Glossy();
    model.Cylinder(0.012f, 0.14f, Silver).At(-0.08f, 0.3f, 0.0f).Rotated(25, 0, 0).Glossy();
    model.Capsule(0.032f, 0.13f, Charcoal).At(-0.08f, 0.37f, 0.07f).Rotated(60, 0, 0).Glossy(0.3f);
    model.Torus(0.032f, 0.006f, Silver).At(-0.08f, 0.4f, 0.11f).Rotated(60, 0, 0);
}

// A mesh of its own rather than part of the intercom, so that the lamp gets its own renderer.
void SculptLamp(Model& lamp) {
    lamp.Ellipsoid({0.04f, 0.03f, 0.04f}, White).Glossy();
}

} // namespace

void AddIntercom(World& world, const TerminalPlan::OfficersPost& post) {
    static const MeshPtr mesh = Sculpt(SculptIntercom);
    static const MeshPtr lampMesh = Sculpt(SculptLamp);
    SceneObject& base = AddFixture(world, "Intercom", post.intercom, mesh);
    // Big enough to find at a glance beside the lockdown button.
    base.SetLocalScale(Vec3(1.6f));
    // Replaces the box that AddFixture fitted to the mesh. It covers the base's footprint from the
    // desk up to 0.4, and the object's scale of 1.6 makes that 0.64 m.
    base.Get<BoxCollider>()->SetCenter({0, 0.2f, 0});
    base.Get<BoxCollider>()->SetSize({0.36f, 0.4f, 0.24f});
    AddHoverOutline(base);

    auto& intercom = base.Add<IntercomInteractable>();
    intercom.tutorialHoveredInteractText = "Talk To Everyone (Hold)";
    intercom.hasInstructionText = true;
    intercom.ItemName = "Intercom";
    intercom.ItemInstruction = "Hold to be heard across the whole terminal.";
    intercom.activeMaterial = {.color = Red, .emission = Red.Scaled(0.8f)};
    intercom.inactiveMaterial = {.color = Red.Scaled(0.35f)};
    // The button starts at 0.05 and is 0.03 high, so 0.08 sets the lamp right on top of it. Move
    // one and the other has to follow.
    intercom.lightMeshRenderer = base.AddChild("On air lamp", {0.1f, 0.08f, -0.04f}).Add<MeshRenderer>(lampMesh);
    // The lamp is sculpted white, so it is given its dim red here to look switched off from the
    // start.
    intercom.lightMeshRenderer->materials.front() = intercom.inactiveMaterial;

    // Partly positional: the clicks seem to come from the desk but do not depend on it entirely,
    // unlike the tannoys with their blend of 0.
    AudioSource& speaker = base.Add<AudioSource>();
    speaker.group = Mixer::Interface;
    speaker.spatialBlend = 0.6f;
    intercom.clipPlayer = base.Add<Tovrin::AudioClipPlayer>(speaker, IntercomClicks());
}

} // namespace Roviraz
