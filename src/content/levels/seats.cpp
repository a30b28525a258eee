#include "content/levels/seats.hpp"

#include "content/levels/match_fixtures.hpp"
#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/terminal.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/screens/controls.hpp"
#include "content/sounds/facility_sounds.hpp"
#include "content/templates/item.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/widgets/widget.hpp"
#include "facilities/chair_interactable.hpp"
#include "facilities/wardrobe_interactable.hpp"
#include "helpers/layers.hpp"
#include "match/outfits/skin_button.hpp"
#include "platform/settings.hpp"
#include "ui/require_cursor.hpp"

namespace Roviraz {
namespace {

/// From the seated body's place up to the middle of its cushion, and out to where one who stands up is put.
constexpr Vec3 Cushion{0, 0.8f, 0};
constexpr Vec3 StandUp{0, 0.35f, 0.8f};
/// The top of the row's seat, over the middle of its pan.
constexpr Vec3 SeatTop{0, 0.855f, 0};

/// The pad on a seat of the row, which lights up when the seat is pointed at.
const MeshPtr& SeatPadMesh() {
    static const MeshPtr mesh = Sculpt([](Model& pad) {
        pad.Box({0.6f, 0.035f, 0.5f}, Palette::Navy).On(0, 0, 0).Bevel(0.015f).Glossy(0.3f);
    });
    return mesh;
}

void AddChair(World& world, const Pose& place) {
    SceneObject& seat = world.Create("Seat", place.position, place.rotation);
    // It can be pointed at, but the seat row itself is what stops people.
    seat.SetLayer(Layers::Hotspot);
    seat.Add<BoxCollider>(Vec3(0.62f, 0.3f, 0.56f), Cushion);
    seat.AddChild("Pad", SeatTop).Add<MeshRenderer>(SeatPadMesh()).isStatic = true;
    AddHoverOutline(seat);
    auto& chair = seat.Add<ChairInteractable>();
    chair.tutorialHoveredInteractText = "Sit";
    chair.sitPoint = seat;
    chair.exitPoint = seat.AddChild("Exit", StandUp);
}

using namespace Palette;

/// A tall cabinet open at the front, with a curtain to each side, a stool inside, and a face on its crown.
void SculptWardrobe(Model& booth) {
    booth.Box({1.7f, 0.12f, 1.2f}, Navy).On(0, 0, 0).Bevel(0.04f);
    booth.Box({1.7f, 2.5f, 0.1f}, Teal).On(0, 0.12f, -0.55f).Bevel(0.03f);
    for (const float x : {-0.8f, 0.8f}) {
        booth.Box({0.1f, 2.5f, 1.2f}, Teal).On(x, 0.12f, 0).Bevel(0.03f).Glossy(0.4f);
        booth.Box({0.22f, 2.1f, 0.08f}, Red.Scaled(0.85f)).On(x * 0.82f, 0.35f, 0.55f).Taper(1.4f, 1).Bevel(0.03f);
    }
    booth.Box({1.9f, 0.3f, 1.3f}, Navy).On(0, 2.62f, 0).Bevel(0.06f).Glossy();
    booth.Cylinder(0.3f, 0.06f, Wood).On(0, 0.45f, -0.2f);
    booth.Cylinder(0.06f, 0.33f, Silver).On(0, 0.12f, -0.2f);
    booth.Box({0.7f, 0.9f, 0.03f}, Color::Hex(0xEAF6FF)).At(0, 1.7f, -0.49f).Glossy();
    booth.Dome(0.55f, Yellow, 90).At(0, 2.92f, 0).Scaled(1, 0.8f, 0.6f).Glossy(0.5f);
    for (const float x : {-0.2f, 0.2f}) {
        booth.Sphere(0.1f, White).At(x, 3.2f, 0.28f);
        booth.Sphere(0.05f, Ink).At(x, 3.2f, 0.36f);
    }
    booth.Add(Signboard("OFFICER OUTFITS", {1.6f, 0.24f}, Navy, White)).At(0, 2.77f, 0.66f);
}

/// A button that names one outfit piece and puts it on.
const Template& SkinButtonTemplate() {
    static const Template button("Skin button", [](SceneObject& root) {
        root.Add<WidgetGroup>().Column(0);
        Placed<Button> placed = AddButton(root, "Item", {}, ButtonKind::Plain, 40).Sized(200, 40);
        auto& skin = root.Add<SkinButton>();
        skin.debugLogs = false;
        skin.itemName = placed.box.Object().GetInChildren<Text>();
        // Names of things stay as they are.
        skin.itemName->isTranslated = false;
        placed.control.onClick.Subscribe(&skin, &SkinButton::OnClick);
    });
    return button;
}

/// What the occupant sees: a card of outfit pieces by category, and how to step out.
void AddWardrobeScreen(SceneObject& booth, WardrobeInteractable& wardrobe) {
    SceneObject& screen = AddScreen(booth, "Wardrobe screen", ScreenOrder::Hud);
    screen.Add<RequireCursor>();
    // Low enough to keep clear of the money under the stars; on the phone, clear of the touch buttons at the right,
    // which the occupant needs to step out.
    Picture& card = AddPanel(screen).Column(10, {22, 18});
    if (booth.GetWorld().Service<Settings>().phone)
        card.Pin(Anchor::Top, {0, -90});
    else
        card.Pin(Anchor::Right, {-Style::Margin, -60});
    AddLabel(card, "Officer Outfits", 30, Style::Accent).Bold().Translated();
    const std::array<std::pair<const char*, Ref<SceneObject>*>, 4> categories{{{"Hat", &wardrobe.hatParent},
                                                                               {"Facial Hair", &wardrobe.facialParent},
                                                                               {"Shirt", &wardrobe.shirtParent},
                                                                               {"Pants", &wardrobe.pantsParent}}};
    for (const auto& [title, container] : categories) {
        AddLabel(card, title, 20, Style::Muted).Translated();
        *container = AddGroup(card, title).Row(8).Object();
    }
    // Key caps, which the phone build shows as the icons of its touch buttons.
    WidgetGroup& leave = AddGroup(card, "Step out").Row(6);
    AddKeyCap(leave, "E", 24);
    AddKeyCap(leave, "Space", 24);
    AddLabel(leave, "Step Out", 18, Style::Muted).Translated();
    screen.SetActive(false);
    wardrobe.objectWhileSitting = screen;
}

void AddWardrobe(World& world, const Pose& place) {
    static const MeshPtr mesh = Sculpt(SculptWardrobe);
    SceneObject& booth = world.Create("Wardrobe", place.position, place.rotation);
    booth.Add<MeshRenderer>(mesh);
    booth.Add<BoxCollider>(Vec3(1.7f, 0.12f, 1.2f), Vec3(0, 0.06f, 0));
    for (const float x : {-0.8f, 0.8f}) booth.Add<BoxCollider>(Vec3(0.1f, 2.6f, 1.2f), Vec3(x, 1.3f, 0));
    booth.Add<BoxCollider>(Vec3(1.7f, 2.6f, 0.1f), Vec3(0, 1.3f, -0.55f));
    SceneObject& front = booth.AddChild("Front", {0, 1.3f, 0.45f});
    front.SetLayer(Layers::Hotspot);
    front.Add<BoxCollider>(Vec3(1.5f, 2.4f, 0.3f));
    AddHoverOutline(booth);

    // A bowl seen from the front: squashed to a line it is a straight face.
    static const MeshPtr grin = Sculpt([](Model& mouth) {
        mouth.Dome(0.16f, Ink, 90).Rotated(0, 0, 180).Scaled(1, 1, 0.25f);
        mouth.Dome(0.1f, Coral, 90).At(0, -0.1f, 0.02f).Scaled(1, 0.4f, 0.25f);
    });
    SceneObject& mouth = booth.AddChild("Mouth", {0, 3.08f, 0.36f});
    mouth.Add<MeshRenderer>(grin);

    auto& wardrobe = booth.Add<WardrobeInteractable>();
    wardrobe.tutorialHoveredInteractText = "Try On Outfits";
    wardrobe.leaveHint = "Step Out";
    wardrobe.sitPoint = booth.AddChild("Seat", {0, -0.3f, -0.15f});
    wardrobe.exitPoint = booth.AddChild("Exit", {0, 0, 1.3f});
    wardrobe.mouth = mouth;
    wardrobe.audioSource = booth.Add<AudioSource>();
    wardrobe.useSound = GetFacilitySounds().curtain;
    wardrobe.skinButtonTemplate = &SkinButtonTemplate();
    AddWardrobeScreen(booth, wardrobe);
}

} // namespace

void AddSeats(World& world, const TerminalPlan& plan) {
    AddWardrobe(world, plan.lobby.wardrobe);
    const std::vector<Pose> places = SeatIslandPlaces(SeatsPerRow);
    for (const TerminalPlan::Seating& seating : plan.seating)
        for (const Pose& island : SeatIslands(seating))
            for (const Pose& place : places)
                AddChair(world, {island.position + island.rotation * place.position, island.rotation * place.rotation});
}

} // namespace Roviraz
