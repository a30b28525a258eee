/*
 * Sets out the terminal's curios from its plan. AddCurios works out a pose for each one, creates a
 * named object there and hands it to a builder, either one of those below or one declared in the
 * header. The roaches and the ambience take the world instead, because they create their own
 * objects. The sounds are synthesized on first use and shared by later worlds.
 */
#include "content/levels/curios/curios.hpp"

#include "content/levels/curios/parts.hpp"
#include "content/levels/placing.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/sounds/synth.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/render/light.hpp"
#include "ui/fx/animate_material_emission.hpp"
#include "ui/fx/interrogator.hpp"
#include "ui/fx/material_swapper.hpp"
#include "ui/fx/red_blue_light_flasher.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

void BuildPoliceBeacon(SceneObject& root) {
    AddSculpted(root, "Light bar", {}, [](Model& model) {
        model.Box({1.3f, 0.1f, 0.34f}, Charcoal).On(0, 0, 0).Bevel(0.03f);
        model.Box({0.55f, 0.2f, 0.28f}, Red).On(-0.32f, 0.1f, 0).Bevel(0.08f).Glowing(0.7f);
        model.Box({0.55f, 0.2f, 0.28f}, Blue).On(0.32f, 0.1f, 0).Bevel(0.08f).Glowing(0.7f);
    });
    // Adds a light below and in front of the bar. The sign of x must match the glowing box of the
    // same colour, red at -0.32 and blue at 0.32.
    const auto lamp = [&](float x, Color color) -> Light& {
        Light& light = root.AddChild("Lamp", {x, -0.3f, 1.2f}).Add<Light>();
        light.color = color;
        light.range = 6;
        return light;
    };
    RedBlueLightFlasher& flasher = root.Add<RedBlueLightFlasher>();
    flasher.defaultIntensity = 2;
    flasher.redLights = {lamp(-0.4f, Red)};
    flasher.blueLights = {lamp(0.4f, Blue)};
}

/// A bare, failing bulb that hangs from its object.
void BuildInterrogationLamp(SceneObject& root) {
    root.Add<Interrogator>();
    SceneObject& lamp = AddSculpted(root, "Lamp", {}, [](Model& model) {
        // The cord runs from 0 to -0.6 and enters the shade, which begins at -0.58. The bulb ends
        // at -0.92, so the whole lamp hangs that far below its object.
        model.Cylinder(0.012f, 0.6f, Ink).At(0, -0.3f, 0);
        model.Cone(0.3f, 0.05f, 0.2f, DeepTeal).At(0, -0.68f, 0).Glossy();
        // The slot has the name that LampGlass gives its material.
        model.Sphere(0.1f, Slate).At(0, -0.82f, 0).Slot("Lamp");
    });
    AnimateMaterialEmission& flicker = lamp.Add<AnimateMaterialEmission>();
    // AddSculpted has already put the renderer on this object, so Get finds it.
    flicker.targetRenderer = lamp.Get<MeshRenderer>();
    flicker.perlinSpeed = 9;
    flicker.endHdrColor = {1.4f, 1.2f, 0.6f};
    flicker.disabledMaterial = LampGlass(Paper, false);
}

void BuildNeonSign(SceneObject& root) {
    AddSculpted(root, "Board", {}, [](Model& model) {
        model.Box({2.9f, 0.7f, 0.06f}, Ink).Bevel(0.025f);
        Words(model, "NO QUESTIONS ASKED", 0.2f, Mint, 2.5f).At(0, 0, 0.045f);
    });
    MaterialSwapper& neon =
        AddSculpted(root, "Tube", {0, 0, 0.05f}, [](Model& model) {
            // Only the right half is drawn, starting and ending at x = 0, and mirroring closes it.
            // The full outline is 2.76 by 0.56, which leaves 0.07 of the board showing all round.
            model.Tube({{0, 0.28f, 0}, {1.38f, 0.28f, 0}, {1.38f, -0.28f, 0}, {0, -0.28f, 0}}, 0.025f, White)
                .Bevel(0.1f)
                .Mirrored()
                .Essential();
        }).Add<MaterialSwapper>();
    neon.swapDelaySeconds = 0.8f;
    neon.onMaterial = LampGlass(Pink, true);
    neon.offMaterial = LampGlass(Pink, false);
}

/// Air conditioning, far-off voices and suitcase wheels, and now and then a chime, as one side of the hall hears them:
/// each side has its own noise and its own talkers, so that the hall sounds wide and not from a point between the ears.
AudioClipPtr HallAmbience(int side) {
    using namespace Synth;
    // The two steady noises last 24 + 2 = 26 seconds, longer than the loop by as much as their
    // attack takes.
    constexpr float Length = 24, Overlap = 2;
    constexpr int Talkers = 14;
    // Five whole swells fit the loop, so the tremolo meets itself at the seam. The wheels pass at
    // 6 seconds on side 0 and at 15 on side 1, but the chime is at 15 on both.
    std::vector<Layer> layers{
        Noise().LowPass(260).Attack(Overlap).Hold(Overlap).For(Length + Overlap),
        Noise()
            .BandPass(520, 0, 1)
            .Tremolo(5 / Length, 0.4f)
            .Attack(Overlap)
            .Hold(Overlap)
            .For(Length + Overlap)
            .Gain(0.2f),
        Noise().BandPass(900).Tremolo(11, 0.8f).At(6 + 9.f * float(side)).Attack(1.5f).For(4).Gain(0.1f),
        Bell().Notes("C5 E5 G5", 0.45f).At(15).For(1.6f).LowPass(1400).Repeat(3, 0.23f, 0.4f).Gain(0.03f)};
    // Side 0 takes the even talkers and side 1 the odd ones, 14 each.
    for (int talker = side; talker < 2 * Talkers; talker += 2) {
        // Talker 4 has pitch 105 + 148 % 120 = 133. Since 37 and 120 share no factor, no two
        // talkers have the same pitch. Starts are 24 / 28 of a second apart, alternating between
        // the sides.
        const float pitch = 105 + float(talker * 37 % 120), start = Length * float(talker) / (2 * Talkers);
        // The vowels are two apart, wrapping at five, so a voice does change: talker 4 goes from 4
        // to 1.
        Layer words = Voice(pitch, static_cast<Vowel>(talker % 5), static_cast<Vowel>((talker + 2) % 5));
        layers.push_back(words.SlideTo(pitch * 0.85f)
                             .Tremolo(4 + float(talker % 3))
                             .LowPass(700)
                             .At(start)
                             .Attack(0.4f)
                             .For(2.2f)
                             .Gain(0.025f));
    }
    return MakeLoop(side == 0 ? "HallAmbienceLeft" : "HallAmbienceRight", Length, std::move(layers), 0.12f);
}

void AddAmbience(World& world) {
    static const std::array clips{HallAmbience(0), HallAmbience(1)};
    for (int side = 0; side < 2; ++side) {
        AudioSource& hall = world.Create("Ambience").Add<AudioSource>(clips[side], 0.35f);
        hall.loop = hall.playOnEnable = true;
        // Not placed in space, so the pan alone tells the two sides apart, wherever the listener
        // stands.
        hall.spatialBlend = 0;
        hall.panStereo = side == 0 ? -0.8f : 0.8f;
    }
}

} // namespace

void AddCurios(World& world, const TerminalPlan& plan) {
    // Takes a plain function pointer, so a builder cannot carry state and gets only its object.
    const auto put = [&](std::string name, const Pose& pose, void (*build)(SceneObject&)) {
        build(world.Create(std::move(name), pose.position, pose.rotation));
    };
    put("Toy table", plan.attractions.toyTable, BuildToyTable);
    put("Advert screen", plan.attractions.advertScreen, BuildAdvertScreen);

    const Pose lobby{Flat(plan.lobby.room.Center())};
    put("Air dancer", Offset(lobby, {-3.3f, 0, 8.2f}, South), BuildAirDancer);
    put("Shy luggage", Offset(lobby, {3.2f, 0, 8.2f}, South), BuildShyLuggage);

    const Bounds &cell = plan.cell.room, &stash = plan.stash.room;
    put("Police beacon", Spot({cell.Center().x, cell.max.y + 0.3f, cell.max.z + 0.1f}, North), BuildPoliceBeacon);
    // The lamp hangs 0.92 from here, so the bulb ends 1.12 below the top of the cell.
    put("Interrogation lamp", Spot({cell.Center().x, cell.max.y - 0.2f, cell.Center().z}, North),
        BuildInterrogationLamp);
    // The board is 2.9 wide, so its near end stays 3 - 1.45 = 1.55 from the room's side.
    put("Neon sign", Spot({stash.max.x - 3, 3.1f, stash.max.z - 0.2f}, South), BuildNeonSign);
    AddRoaches(world, stash, 6);
    AddAmbience(world);
}

} // namespace Roviraz
