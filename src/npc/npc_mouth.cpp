#include "npc/npc_mouth.hpp"

#include "npc/npc_ragdoll_manager.hpp"
#include "npc/random_npc_generator.hpp"
#include "ui/audio_clip_player.hpp"

namespace Roviraz {

void NpcMouth::OnUpdate() {
    if (player && speakerIconGo) speakerIconGo->SetActive(player->audioSource->IsPlaying());
}

Routine NpcMouth::CoMumble() {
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
