/*
 * Checks a request, draws clip, volume and pitch once, and broadcasts the results, so that
 * receivers do not each draw their own.
 */
#include "player/fart_player.hpp"

#include "engine/core/random.hpp"
#include "replication/connection.hpp"

namespace Roviraz {

void FartPlayer::ServerPlayFart(Connection& sender, bool isExtreme, float volumeMultiplier) {
    if ((!IsOwnedBy(sender) && !sender.IsLocal()) || !audioClipPlayer) return;
    const int last = static_cast<int>(audioClipPlayer->clips.size()) - 1;
    const int index = isExtreme ? last : Random::RangeInt(0, last);
    // The multiplier is clamped first, so it can only make the noise quieter: 0.5 gives 0.4 to
    // 0.5, and 3 counts as 1.
    const float volume = Random::Range(0.8f, 1) * Clamp01(volumeMultiplier);
    RpcPlay(index, volume, Random::Range(0.8f, 1.2f));
}

void FartPlayer::Play(int i, float volume, float pitch) {
    if (!audioClipPlayer) return;
    audioClipPlayer->audioSource->pitch = pitch;
    audioClipPlayer->PlayAtIndex(i, volume);
}

} // namespace Roviraz
