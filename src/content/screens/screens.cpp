/*
 * Assembles the interface of a level: shared sounds, screen effects and hearing, a few helpers,
 * and then the screens. `AddInterface` makes one root and gives each part its own child, while the
 * main menu makes a root for itself. The parts are tied together by the references set here, so a
 * component is added first and then given its sources, effects or texts.
 */
#include "content/screens/screens.hpp"

#include "content/screens/style.hpp"
#include "content/sounds/interface_sounds.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "content/text/string_tables.hpp"
#include "engine/audio/audio_source.hpp"
#include "gadgets/fpv_volume_manager.hpp"
#include "gadgets/pepper_spray_blur.hpp"
#include "platform/settings.hpp"
#include "ui/audio_singleton.hpp"
#include "ui/connecting_text.hpp"
#include "ui/fx/damage_flash_volume_manager.hpp"
#include "ui/fx/depth_edge_feature.hpp"
#include "ui/fx/drunk_wobble.hpp"
#include "ui/fx/flash_volume_manager.hpp"
#include "ui/fx/hearing_loss_manager.hpp"
#include "ui/fx/tranquilizer_volume_manager.hpp"
#include "ui/fx/volume_manager.hpp"
#include "ui/language_manager.hpp"
#include "ui/player_canvas_manager.hpp"
#include "ui/steam_block_input_if_overlay_enabled.hpp"
#include "ui/tov_cursor_net_debug.hpp"
#include "ui/ui_toggler.hpp"

namespace Roviraz {
namespace {

// Each sound gets a source of its own, so one does not cut off another and each can have its own
// volume.
void AddSharedSounds(SceneObject& object) {
    // Gives all sources the same setup: no position in space, and the interface group of the
    // mixer, so that they are mixed together.
    const auto source = [&](AudioClipPtr clip) -> AudioSource& {
        AudioSource& added = object.Add<AudioSource>(std::move(clip));
        added.spatialBlend = 0;
        added.group = Mixer::Interface;
        return added;
    };
    AudioSingleton& sounds = object.Add<AudioSingleton>();
    sounds.clickSfx = source(InterfaceSounds::Click());
    sounds.grabItemSfx = source(InterfaceSounds::Grab());
    sounds.swapHipItemSfx = source(InterfaceSounds::SwapHip());
    sounds.throwItemSfx = source(InterfaceSounds::Throw());
    sounds.jailedSfx = source(InterfaceSounds::Jailed());
    sounds.mirrorUseSfx = source(InterfaceSounds::MirrorUse());
    sounds.struggleSfx = source(InterfaceSounds::Struggle());
    // Only these four are turned down. The jail, mirror and struggle sounds keep the volume that
    // they start with.
    sounds.clickSfxVolume = sounds.grabItemSfxVolume = sounds.swapHipItemSfxVolume = sounds.throwItemSfxVolume = 0.3f;
}

// Makes a child with a `ScreenEffect` and the `Manager` that drives it, and returns the effect for
// the caller to colour. The effect is added first, so it is already there when the manager is.
// Each volume made here also joins the list of those that are disabled for spectators.
template <class Manager>
ScreenEffect& AddVolume(VolumeManager& volumes, std::string name) {
    SceneObject& object = volumes.Object().AddChild(std::move(name));
    volumes.spectatorDisabledVolumes.emplace_back(object);
    ScreenEffect& effect = object.Add<ScreenEffect>();
    object.Add<Manager>();
    return effect;
}

// The effects differ only in their values and in how they start: those that are switched on and
// off begin disabled, the others are left enabled.
void AddSenses(SceneObject& object) {
    VolumeManager& volumes = object.Add<VolumeManager>();
    ScreenEffect& woozy = AddVolume<TranquilizerVolumeManager>(volumes, "Tranquilliser");
    woozy.vignette = Palette::Plum.Scaled(0.4f);
    woozy.desaturation = 0.6f;
    woozy.doubleVision = woozy.wobble = 1;

    // Drunk, as the energy drink makes its drinker: a gentler sway than the dart's, in full colour.
    ScreenEffect& drunk = AddVolume<DrunkWobble>(volumes, "Drunk");
    drunk.wobble = 0.6f;
    drunk.doubleVision = 0.3f;
    drunk.SetEnabled(false);
    // `AddVolume` has just added this component to the same object, so the lookup cannot come back
    // null.
    drunk.Object().Get<DrunkWobble>()->volume = drunk;

    ScreenEffect& hurt = AddVolume<DamageFlashVolumeManager>(volumes, "Damage flash");
    hurt.wash = Palette::Red.WithAlpha(0.22f);
    hurt.vignette = Palette::Red;
    AddVolume<FlashVolumeManager>(volumes, "Explosion flash").wash = Color::Hex(0xFFF8E6, 0.95f);
    ScreenEffect& pepper = AddVolume<PepperSprayBlur>(volumes, "Pepper spray");
    // The weight is full from the start and the effect is disabled instead. It therefore appears
    // at full strength once enabled, with no weight to set. The drone's picture below works the
    // same way.
    pepper.weight = 1;
    pepper.vignette = Palette::Red.WithAlpha(0.6f);
    pepper.desaturation = 0.3f;
    pepper.SetEnabled(false);
    pepper.Object().Get<PepperSprayBlur>()->image = pepper;
    // A drone's camera: a cool, grainy picture with dark corners.
    ScreenEffect& drone = AddVolume<FpvVolumeManager>(volumes, "Drone camera");
    drone.weight = 1;
    drone.vignette = Palette::Ink.WithAlpha(0.7f);
    drone.wash = Palette::Sky.WithAlpha(0.08f);
    drone.desaturation = 0.35f;
    drone.SetEnabled(false);
    drone.Object().Get<FpvVolumeManager>()->volume = drone;

    // Needs both mixer snapshots, the muffled one and the normal one to return to.
    HearingLossManager& hearing = object.Add<HearingLossManager>();
    hearing.normalSnapshot = Mixer::NormalSnapshot;
    hearing.lowpassHearingLossSnapshot = Mixer::HearingLossSnapshot;
    object.Add<DepthEdgeFeature>().inkColor = Palette::Ink.WithAlpha(0.35f);
}

// The curtain and the card are both handed to `ConnectingText`, since they lie outside the label
// that it sits on.
void AddConnectingText(SceneObject& screen) {
    Picture& curtain = AddCurtain(screen);
    Picture& card = AddPlate(screen, Style::Panel).Column(0, {16, 22});
    ConnectingText& text = AddLabel(card, "", 34).Bold().Sized(310).Wrapping().Object().Add<ConnectingText>();
    text.backdrop = card;
    text.curtain = curtain;
}

} // namespace

// The order of the calls matters little between the screens, whose layering comes from
// `ScreenOrder`, but the match and its log have to exist already.
void AddInterface(World& world, const Pose& menuCamera) {
    SceneObject& root = world.Create("Interface");
    AddSharedSounds(root.AddChild("Sounds"));
    AddSenses(root.AddChild("Senses"));
    root.Add<TovCursorNetDebug>();
    root.Add<UiToggler>();
    root.Add<SteamBlockInputIfOverlayEnabled>();
    // The tables are in place before the screens with their translated labels are built.
    root.Add<LanguageManager>().tables = StringTables();

    // The main menu hides these two by their tags.
    SceneObject& player = AddScreen(root, "Player UI", ScreenOrder::Hud);
    player.tag = "PlayerUi";
    player.Add<PlayerCanvasManager>();
    if (world.Service<Settings>().phone) AddTouchControls(player);
    AddHud(player);
    SceneObject& game = AddScreen(root, "Game UI", ScreenOrder::Scoreboard);
    game.tag = "GameUi";
    AddScoreboard(game);

    AddConnectingText(AddScreen(root, "Connecting", ScreenOrder::Connecting));
    AddSettingsAndPause(AddScreen(root, "Settings", ScreenOrder::Settings));
    // Takes the world and not the root, so the menu is not a child of the interface and can be
    // switched on and off by itself.
    AddMainMenu(world, menuCamera);
}

} // namespace Roviraz
