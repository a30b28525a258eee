/*
 * Plays the dog's barks and bites. Single sounds reach the peers through broadcasts that the host
 * sends, while continuous barking follows the synced isBarking: each peer starts its own next
 * random clip in OnUpdate as soon as the last one ends.
 */
#include "npc/dog/bark_police_dog_mode.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"

namespace Roviraz {

void BarkPoliceDogMode::ServerBarkOnce() {
    if (RequireServer()) RpcBarkOnce();
}

void BarkPoliceDogMode::ServerBite() {
    if (RequireServer()) RpcBite();
}

void BarkPoliceDogMode::OnUpdate() {
    if (isBarking && barkSfx && !barkSfx->IsPlaying()) SharedBarkOnce();
}

void BarkPoliceDogMode::BarkOnce() {
    // Unlike SharedBarkOnce this does not wait for a bark that is still playing.
    if (!barkSfx || barkAudioClips.empty()) return;
    barkSfx->pitch = Random::Range(0.9f, 1.1f);
    barkSfx->clip = Random::Pick(barkAudioClips);
    barkSfx->Play();
}

void BarkPoliceDogMode::PlayBite() {
    if (!biteSfx) return;
    biteSfx->pitch = Random::Range(0.9f, 1.1f);
    biteSfx->PlayOneShot(biteSfx->clip, Random::Range(0.8f, 1));
}

void BarkPoliceDogMode::SharedBarkOnce() {
    if (!barkSfx || barkSfx->IsPlaying() || barkAudioClips.empty()) return;
    barkSfx->clip = Random::Pick(barkAudioClips);
    barkSfx->pitch = Random::Range(0.9f, 1.1f);
    barkSfx->Play();
}

void BarkPoliceDogMode::DeltaIsBarking(bool, bool now) {
    // Otherwise the last clip would play on after barking was switched off.
    if (!now && barkSfx) barkSfx->Stop();
}

} // namespace Roviraz
