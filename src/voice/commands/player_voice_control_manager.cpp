/*
 * Carries a spoken command from the speaker's recogniser to those who hear it. On the local
 * player, a recognised phrase is checked for loudness and role, given a reach and sent to the
 * host. The host checks it again, measures distances from its own copy of the speaker, and passes
 * it to travellers, smugglers or dogs. Its broadcasts then show the markers on the peers. Those
 * handlers run on the speaker's component and are handed the one addressed as an argument.
 */
#include "voice/commands/player_voice_control_manager.hpp"

#include "engine/core/log.hpp"
#include "match/player_mode_manager.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "voice/commands/smuggler_voice_command_text.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"
#include "voice/commands/vosk_vc_input_filter.hpp"
#include "voice/player_push_to_talk.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"

namespace Roviraz {
namespace {

/// The share of the loudness that a general command's reach stands for: 0 at the least reach, 1 at the greatest.
float LoudnessShare(float radius) {
    // A reach of 5 m gives 0, 15 m gives (15 - 5) / 20 = 0.5, and 25 m gives 1.
    return std::clamp((radius - PlayerVoiceControlManager::minRadius) /
                          (PlayerVoiceControlManager::maxRadius - PlayerVoiceControlManager::minRadius),
                      0.f, 1.f);
}

/// Upper-cases the letters of the six languages, Latin and Cyrillic, in UTF-8; others stand as they are.
std::string Shouted(const std::string& text) {
    std::string shouted;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Zero at the end of the text matches none of the two-byte cases, so a lone lead byte is
        // copied as it is.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'a' && c <= 'z') {
            // The letters a to z are single bytes, and in UTF-8 such a byte is never part of a
            // longer character.
            shouted += char(c - 'a' + 'A');
        } else if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            shouted += {char(c), char(next - 0x20)}; // à to þ
            ++i;
        } else if (c == 0xD0 && next >= 0xB0 && next <= 0xBF) {
            shouted += {char(c), char(next - 0x20)}; // а to п
            ++i;
        } else if (c == 0xD1 && next >= 0x80 && next <= 0x8F) {
            shouted += {char(0xD0), char(next + 0x20)}; // р to я
            ++i;
        } else if (c == 0xD1 && next == 0x91) {
            shouted += {char(0xD0), char(0x81)}; // ё
            ++i;
        } else {
            shouted += char(c);
        }
    }
    return shouted + "!";
}

// Measures to the ragdoll's hips where there are any, else to the object itself.
Vec3 HipsOf(const NpcRagdollManager* body, const SceneObject& fallback) {
    return body && body->hipsTransform ? body->hipsTransform->Position() : fallback.Position();
}

} // namespace

void PlayerVoiceControlManager::OnCreate() {
    ptt = Object().GetInChildren<PushToTalkVcInputFilter>();
    // The marker's object may be inactive at this point, and the search has to find it all the
    // same.
    vci = Object().GetInChildren<VoiceControlledIndicator>(Inactive::Include);
    pmm = Object().Get<PlayerModeManager>();
    pptt = Object().Get<PlayerPushToTalk>();
    // A manager that was assigned beforehand is kept.
    if (!ragdollManager) ragdollManager = Object().Get<PlayerRagdollManager>();
}

// Only the local player's component listens, so the copies of other players on this peer do not
// send commands for what is said here. Either recogniser may be absent.
void PlayerVoiceControlManager::OnStartLocalPlayer() {
    if (vosk) vosk->OnVoskCommandDetected.Subscribe(this, &PlayerVoiceControlManager::OnGeneralCommand);
    if (dogVosk) dogVosk->OnVoskCommandDetected.Subscribe(this, &PlayerVoiceControlManager::OnDogCommand);
}

void PlayerVoiceControlManager::OnStopLocalPlayer() {
    if (vosk) vosk->OnVoskCommandDetected.Unsubscribe(this);
    if (dogVosk) dogVosk->OnVoskCommandDetected.Unsubscribe(this);
}

// The share of the way from -25 dB to 0 dB is squared, then scaled by `max` and held to at least
// `min`. With 5 and 25 m, -12.5 dB gives 0.5 * 0.5 * 25 = 6.25 m, while -20 dB gives 1 m and so is
// raised to 5 m. Levels above 0 dB reach no further than `max`.
float PlayerVoiceControlManager::GetRadius(float min, float max, float decibelLevel) {
    const float t =
        std::clamp((decibelLevel - MinDecibelLevelToIssueCommand) / -MinDecibelLevelToIssueCommand, 0.f, 1.f);
    return std::clamp(t * t * max, min, max);
}

Vec3 PlayerVoiceControlManager::SpeakerPosition() const {
    return ragdollManager ? ragdollManager->GetTargetTransform().Position() : Object().Position();
}

// A player without a mode manager counts as an officer.
bool PlayerVoiceControlManager::IsOfficer() const {
    return !pmm || pmm->isAgent;
}

void PlayerVoiceControlManager::OnGeneralCommand(TranslatedVoskCommand command) {
    const float level = command.decibelLevel;
    if (level < MinDecibelLevelToIssueCommand) {
        Log::Info("Voice command too quiet: {}", level);
        return;
    }
    // Handled before the role check below, so that smugglers can summon the dog too.
    if (command.commandType == VoskCommandType::SummonCupcake) {
        // Anyone may shout it, and it reaches only a dog within the shout's reach, so say how far that was.
        const float radius = GetRadius(minCupcakeRadius, maxCupcakeRadius, level);
        Log::Info("Summoning the dog within {} m: {}", radius, level);
        CmdSummonCupcake(SpeakerPosition(), radius);
        return;
    }
    if (!IsOfficer()) return;
    Log::Info("Issuing voice command: {} {}", VoskCommandName(command.commandType), level);
    CmdVoiceCommand(SpeakerPosition(), command.commandType, command.translations,
                    GetRadius(minRadius, maxRadius, level));
}

void PlayerVoiceControlManager::OnDogCommand(TranslatedVoskCommand command) {
    const float level = command.decibelLevel;
    if (level < MinDecibelLevelToIssueCommand) {
        Log::Info("Dog command too quiet: {}", level);
        return;
    }
    if (!IsOfficer()) return;
    Log::Info("Issuing dog command: {} {}", VoskCommandName(command.commandType), level);
    CmdDogVoiceCommand(SpeakerPosition(), command.commandType, command.translations,
                       GetRadius(minDogRadius, maxDogRadius, level));
}

// The row must match in both type and phrases, with the phrases in the same order, one for each
// configured language. Without a recogniser there is no table to compare with, and the command is
// refused.
bool PlayerVoiceControlManager::IsKnownPhraseArray(VoskCommandType type,
                                                   const std::vector<std::string>& translations) const {
    if (!vosk) return false;
    return std::ranges::any_of(vosk->voskCommands, [&](const VoskCommand& row) {
        return row.type == type && TranslationsOf(row, vosk->voskConfigs.size()) == translations;
    });
}

// The host trusts nothing of a command but the words: where the speaker stands is its own copy, the reach is held to
// what a voice can give, and the phrases must be a row of the speaker's table, since they are shown on screens.

void PlayerVoiceControlManager::ServerVoiceCommand(Connection&, const Vec3&, const VoskCommandType& type,
                                                   const std::vector<std::string>& translations, const float& radius) {
    if (!RequireServer() || !IsOfficer() || !IsKnownPhraseArray(type, translations)) return;
    ServerCommandTravellersAndSmugglers(SpeakerPosition(), type, translations,
                                        std::clamp(radius, minRadius, maxRadius));
}

// The phrases are neither checked nor used here, as nothing of a dog command is shown as text; the
// type alone has to be a known one.
void PlayerVoiceControlManager::ServerDogVoiceCommand(Connection&, const Vec3&, const VoskCommandType& type,
                                                      const std::vector<std::string>&, const float& radius) {
    if (!RequireServer() || !IsOfficer() || !IsVoskCommandType(type)) return;
    ServerCommandDogs(SpeakerPosition(), type, std::clamp(radius, minDogRadius, maxDogRadius), true);
}

// Has no role check, and passes false so that dogs of any handler, or of none, can hear it.
void PlayerVoiceControlManager::ServerSummonCupcake(Connection&, const Vec3&, const float& radius) {
    if (!RequireServer()) return;
    ServerCommandDogs(SpeakerPosition(), VoskCommandType::SummonCupcake,
                      std::clamp(radius, minCupcakeRadius, maxCupcakeRadius), false);
}

// Goes through every marker in the scene, which belongs either to an NPC or to a player. One out
// of earshot gets nothing, one within it that does not take the command shows the question marker,
// and one that takes it shows the obeyed marker.
void PlayerVoiceControlManager::ServerCommandTravellersAndSmugglers(Vec3 position, VoskCommandType type,
                                                                    const std::vector<std::string>& translations,
                                                                    float radius) {
    // The reach has already been clamped, so the loudness can be worked back from it without being
    // sent separately.
    const float share = LoudnessShare(radius);
    for (VoiceControlledIndicator* marker : VoiceControlledIndicator::Instances()) {
        if (!marker || marker->isPoliceDog) continue;
        if (NpcAiController* npc = marker->GetNpcAiController()) {
            if (glm::distance(position, HipsOf(marker->GetNpcRagdollManager(), npc->Object())) > radius) continue;
            if (!marker->TryVoiceControl(type)) {
                RpcNpcShowIndicatorQuestion(npc);
                continue;
            }
            RpcNpcShowIndicator(npc);
            npc->ServerOnVoiceCommand(type, share);
        } else if (PlayerVoiceControlManager* player = marker->GetPlayerVoiceControlManager()) {
            // Officers are passed over, and with them the speaker, who has been checked to be one.
            if (player->IsOfficer() || glm::distance(position, player->SpeakerPosition()) > radius) continue;
            if (marker->TryVoiceControl(type))
                RpcPlayerShowIndicator(player, type, translations, radius);
            else
                RpcPlayerShowIndicatorQuestion(player);
        }
    }
}

// With `onlyOwnDogs`, a dog listens only if its present handler has the same mode manager as this
// player; a dog without a handler is skipped. Each dog in reach is also told who spoke and from
// how far.
void PlayerVoiceControlManager::ServerCommandDogs(Vec3 position, VoskCommandType type, float radius, bool onlyOwnDogs) {
    for (PoliceDog* dog : PoliceDog::Instances()) {
        if (!dog) continue;
        if (onlyOwnDogs) {
            const PlayerInteractor* handler = dog->interactable ? dog->interactable->handler.Get() : nullptr;
            if (!handler || !pmm || handler->Role() != pmm.Get()) continue;
        }
        const float distance = glm::distance(position, dog->Object().Position());
        if (distance <= radius) dog->ServerOnVoiceCommand(*this, type, distance);
    }
}

// The reference may be empty on this peer, and the NPC may have no marker; either way nothing is
// shown.
void PlayerVoiceControlManager::NpcShowIndicator(const NetRef<NpcAiController>& npc) {
    if (npc && npc->GetVoiceControlledIndicator())
        npc->GetVoiceControlledIndicator()->ShowForSeconds(voiceControlledIndicatorShowDuration);
}

void PlayerVoiceControlManager::NpcShowIndicatorQuestion(const NetRef<NpcAiController>& npc) {
    if (npc && npc->GetVoiceControlledIndicator())
        npc->GetVoiceControlledIndicator()->ShowQuestionForSeconds(voiceControlledIndicatorShowDuration);
}

void PlayerVoiceControlManager::PlayerShowIndicator(const NetRef<PlayerVoiceControlManager>& player,
                                                    const VoskCommandType&,
                                                    const std::vector<std::string>& translations, const float&) {
    if (!player) return;
    if (player->vci) player->vci->ShowForSeconds(voiceControlledIndicatorShowDuration);
    // Every peer shows the marker, but only the one whose own player was addressed goes on to the
    // text.
    if (!player->IsLocalPlayer() || !SmugglerVoiceCommandText::Instance()) return;
    // Read in this peer's own command language, whatever the officer spoke. With none, or no phrase for it, the
    // marker shows alone.
    const int language = vosk ? vosk->LanguageIndex() : -1;
    // The negative case must be tested before the cast, which would turn -1 into a huge index.
    if (language < 0 || size_t(language) >= translations.size() || translations[size_t(language)].empty()) return;
    SmugglerVoiceCommandText::Instance()->ShowText(Shouted(translations[size_t(language)]));
}

void PlayerVoiceControlManager::PlayerShowIndicatorQuestion(const NetRef<PlayerVoiceControlManager>& player) {
    if (player && player->vci) player->vci->ShowQuestionForSeconds(voiceControlledIndicatorShowDuration);
}

} // namespace Roviraz
