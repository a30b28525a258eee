/*
 * Fits a player with what the match needs, working from PlayerParts that other builders have
 * filled: role and voice output, hands, arrest, police outfit, name, teleporter and dog handling.
 * AddMatchParts is the entry and wires components to transforms on both bodies, so the bodies,
 * grips, Polar and eye must exist by then. Later steps look up what is added here: the voice chat
 * takes its mouth and source from PlayerModeManager. AddSkinManager runs apart from this, once per
 * process, and reads its default skins off the player template that these functions help to build.
 */
#include "content/templates/player_match.hpp"

#include "content/meshes/palette.hpp"
#include "content/sounds/match_sounds.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "content/templates/item.hpp"
#include "content/templates/player.hpp"
#include "engine/animation/animation_rig.hpp"
#include "engine/audio/audio_filters.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/outline.hpp"
#include "helpers/layers.hpp"
#include "match/arrest_interactable.hpp"
#include "match/officer_life_manager.hpp"
#include "match/outfits/cop_skin_handler.hpp"
#include "match/outfits/skin_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "match/player_revealing_actions.hpp"
#include "match/player_teleporter.hpp"
#include "player/body/view_grip.hpp"
#include "player/interaction/interactable_skin_applier.hpp"
#include "player/interaction/interaction_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "ui/networked_audio_source.hpp"
#include "voice/commands/player_voice_control_manager.hpp"

namespace Roviraz {
namespace {

// One interactor serves both bodies, holding a rig, hold point and backpack point for each; the
// hip point is the officer's alone.
void AddHands(const PlayerParts& player) {
    auto& hands = player.root.Add<PlayerInteractor>();
    hands.Polar = player.polar;
    hands.ikTargetOffset = player.ikTargetOffset;
    hands.interactLayerMask = Layers::Aimable;
    hands.agentRig = player.officer.armRig;
    hands.agentHoldPoint = player.officerGrip;
    hands.agentBackpackPoint = player.officer.backpackPoint;
    hands.agentHipPoint = player.officer.hipPoint;
    hands.smugglerRig = player.smuggler.armRig;
    hands.smugglerHoldPoint = player.smugglerGrip;
    // Each grip must already carry a ViewGrip, since the result of Get is used unchecked.
    for (SceneObject* grip : {player.officerGrip, player.smugglerGrip}) grip->Get<ViewGrip>()->holder = hands;
    hands.smugglerBackpackPoint = player.smuggler.backpackPoint;
    player.root.Add<InteractionManager>().playerLayerMask = Layers::Players;
    player.root.Add<InteractableSkinApplier>();
}

void AddVoiceOutput(PlayerModeManager& role, const PlayerParts& player) {
    SceneObject& mouth = player.root.AddChild("Voice");
    // AddVoiceChat finds the mouth through this field and puts its output and reverb on the same
    // object, so it has to run after this.
    role.voiceChatMouthAudioSource = mouth;
    role.voiceChatAudioSource = mouth.Add<AudioSource>();
    role.voiceChatAudioSource->group = Mixer::VoiceChat;
    role.voiceChatLowPassFilter = mouth.Add<AudioLowPassFilter>();
    role.voiceChatHighPassFilter = mouth.Add<AudioHighPassFilter>();
    role.voiceChatDistortionFilter = mouth.Add<AudioDistortionFilter>();
    // Comes after the filters are handed over, so that the role starts with its radio effect off.
    role.SetRadioFiltersActive(false, false);
    role.smugglerVoiceChatAudioSourceTransform = player.smuggler.mouthPoint;
    role.agentVoiceChatAudioSourceTransform = player.officer.mouthPoint;
}

void AddRole(const PlayerParts& player) {
    auto& role = player.root.Add<PlayerModeManager>();
    role.smugglerVisuals = player.smuggler.model;
    role.agentVisuals = player.officer.model;
    role.cameraOffset = player.eye;
    role.smugglerCameraTransform = player.smuggler.eyePoint;
    role.agentCameraTransform = player.officer.eyePoint;
    role.smugglerOutline = player.smuggler.model->Add<Outline>();
    role.smugglerOutline->color = Palette::Orange;
    role.smugglerOutline->throughWalls = true;
    // The outline shows through walls, so it stays off until something switches it on; otherwise
    // every smuggler would be given away from the start.
    role.smugglerOutline->SetEnabled(false);
    AddVoiceOutput(role, player);
}

void AddArrest(SceneObject& root) {
    auto& arrest = root.Add<ArrestInteractable>();
    arrest.tutorialHoveredInteractText = "Arrest (Hold)";
    arrest.outline = AddHoverOutline(root);
    auto& sounds = root.Add<NetworkedAudioSource>();
    sounds.audioSource = root.AddChild("Handcuffs", Axis::Up).Add<AudioSource>();
    // By the time that it plays, its owner is in the cell, far from the officer who should hear it.
    sounds.audioSource->spatialBlend = 0.6f;
    sounds.clips = {GetMatchSounds().arrest, GetMatchSounds().arrestWithInterrogator};
}

void AddOutfit(SceneObject& root, const Officer& officer) {
    auto& outfit = root.Add<CopSkinHandler>();
    // The order must match that of Categories(), because the loop pairs the two by index alone:
    // category 2 receives the shirts. Swapping two entries would file pieces under the wrong
    // category without any error.
    const std::array wardrobe{&officer.hats, &officer.facialHair, &officer.shirts, &officer.pants};
    for (size_t category = 0; category < wardrobe.size(); ++category)
        for (const OutfitItem& piece : *wardrobe[category])
            outfit.Categories()[category]->items.push_back({piece.name, {piece.objects.begin(), piece.objects.end()}});
}

/// Where the police dog heels: at the left knee, a little ahead, turning with the player.
void AddDogHandling(const PlayerParts& player) {
    // AddVoiceCommands later fetches this component and gives it the two listeners, so it must be
    // on the root by then.
    auto& voice = player.root.Add<PlayerVoiceControlManager>();
    voice.policeDogFussTarget = player.polar.AddChild("PoliceDogFussTarget", {-0.85f, 0, 0.35f});
}

} // namespace

// Needs parts.eye, which AddPlayerCameras sets, because AddRole copies it into cameraOffset.
void AddMatchParts(const PlayerParts& player) {
    // The role comes first, since its state is read before that of the others.
    AddRole(player);
    AddHands(player);
    AddArrest(player.root);
    AddOutfit(player.root, player.officer);
    player.root.Add<PlayerName>();
    player.root.Add<PlayerTeleporter>().debugLogs = false;
    player.root.Add<PlayerRevealingActions>();
    player.root.Add<OfficerLifeManager>().debugLogs = false;
    AddDogHandling(player);
}

void AddSkinManager(World& world) {
    // Makes a second call harmless: the manager that already exists is kept and its list is not
    // filled twice.
    if (SkinManager::Instance()) return;
    auto& skins = world.Create("Skin Manager").Add<SkinManager>();
    skins.debugLogs = false;
    // The first piece in each category is the one unlocked by default, so reordering a wardrobe
    // list changes what players start with. A category "Hats" whose first piece is "Cap" yields
    // "Hats_Cap". Every category needs at least one piece, as front() on an empty list is
    // undefined.
    for (const auto* category : world.Prototype(PlayerTemplate()).Get<CopSkinHandler>()->Categories())
        skins.defaultUnlockedSkins.push_back(category->categoryName + "_" + category->items.front().name);
}

} // namespace Roviraz
