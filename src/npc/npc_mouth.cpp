/*
 * Plays random mumbles from a routine that lasts until the traveller is knocked down or the player
 * is gone, while OnUpdate matches the icon to the sound.
 */
#include "npc/npc_mouth.hpp"

#include "npc/npc_ragdoll_manager.hpp"
#include "npc/random_npc_generator.hpp"
#include "ui/audio_clip_player.hpp"

namespace Roviraz {

void NpcMouth::OnStart() {
    // OnUpdate rests once the sound stops; this wakes it for the next one.
    if (player && player->audioSource) player->audioSource->wakeOnPlay = this;
    Start(CoMumble());
}

void NpcMouth::OnUpdate() {
    if (!player || !speakerIconGo) return;
    const bool speaks = player->audioSource->IsPlaying();
    speakerIconGo->SetActive(speaks);
    // Its icon stays hidden until the voice starts again.
    if (!speaks) SetResting(true);
}

Routine NpcMouth::CoMumble() {
    // Drawn once and kept as a position within either range: 0.5 gives a pitch of 0.9 for a male
    // and 1.5 for a female.
    const float voice = Random::Value();
    co_await Seconds(Random::Range(0, secondsBetweenMumbles.max));
    for (; player; co_await Seconds(secondsBetweenMumbles.Random())) {
        if (const auto* body = Object().GetInParent<NpcRagdollManager>(); body && body->IsRagdolled()) break;
        const auto* looks = Object().GetInChildren<RandomNpcGenerator>();
        const bool isFemale = looks && looks->CurrentLook().gender == NPCGender::Female;
        player->audioSource->pitch = (isFemale ? femalePitch : malePitch).Lerp(voice);
        player->PlayRandom();
    }
}

} // namespace Roviraz
