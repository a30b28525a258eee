/*
 * Plays the fuse, the fizzle and the explosion for the local viewer, with strengths that fall with
 * the camera's distance. The explosion comes in two steps: PlayExplosion shows the particles, the
 * flash and a first shake at once, and Shockwave follows after the time sound needs, with the
 * bang, a second shake and the dulled hearing.
 */
#include "gadgets/dynamite_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "helpers/activation.hpp"
#include "helpers/tov_audio.hpp"
#include "helpers/tov_camera.hpp"
#include "ui/fx/flash_volume_manager.hpp"
#include "ui/fx/hearing_loss_manager.hpp"
#include "ui/spark_up_audio.hpp"

namespace Roviraz {
namespace {

constexpr float SpeedOfSound = 343;

// By the viewer's distance from the blast, in metres.
float GetCameraShakeIntensity(float distance) {
    // 8 at the blast itself, 2 at 12 metres.
    return 8 / (0.25f * distance + 1);
}
float GetFlashIntensityMultiplier(float distance) {
    // Full up to 8 metres because of the clamp, then falling: 0.5 at 20 metres.
    return Clamp01(3 / (0.25f * distance + 1));
}
float GetMuffleIntensity(float distance) {
    // Full up to 2 metres, 0.25 at 11.
    return Clamp01(3 / (distance + 1));
}

void SetPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool playing) {
    for (ParticleSystem* system : systems) playing ? system->Play() : system->Stop();
}

} // namespace

void DynamiteInteractable::DeltaDynamiteState() {
    // Works from the state alone, so the models vanish even where PlayExplosion has not run.
    if (dynamiteState == DynamiteState::Exploded) SetAllActive(models, false);
}

void DynamiteInteractable::PlaySparkUpSfx() {
    if (auto* sparks = Object().GetInChildren<SparkUpAudio>()) sparks->PlaySparkUpSfx();
}

void DynamiteInteractable::PlayPrimaryFuse() {
    fuseSfx->Play();
    SetPlaying(primaryFuseVfxes, true);
}

void DynamiteInteractable::PlayFizzle() {
    fuseSfx->Stop();
    TovAudio::PlayOneShot(*sizzleSfx);
    SetPlaying(primaryFuseVfxes, false);
}

void DynamiteInteractable::PlaySecondaryFuse() {
    // Only the particles change over; the fuse sound burns on until PlayFizzle or PlayExplosion
    // stops it.
    SetPlaying(primaryFuseVfxes, false);
    SetPlaying(secondaryFuseVfxes, true);
    SetAllActive(fusesModels, false);
}

void DynamiteInteractable::StopSecondaryFuse() {
    SetPlaying(secondaryFuseVfxes, false);
}

void DynamiteInteractable::PlayExplosion() {
    fuseSfx->Stop();
    SetPlaying(primaryFuseVfxes, false);
    StopSecondaryFuse();
    SetAllActive(models, false);
    explosionVfx->Play();

    const Camera* camera = Camera::Main();
    // Without a camera there is no viewer to shake or dazzle, and no Shockwave follows, so the
    // bang stays silent too.
    if (!camera) return;
    // Measured once and captured by value, so this shake keeps its strength if the viewer moves;
    // Shockwave measures again.
    const float shake = GetCameraShakeIntensity(Distance(camera->Object().Position(), ExplosionPosition()));
    if (TovCamera* view = TovCamera::Instance())
        view->AddEnvelope({.lifetime = 10,
                           .maximumAmplitude = 0.56f,
                           .attackTime = 2.17f,
                           .decayRate = 0.6f,
                           .coefficientFunction = [shake] { return shake; }});
    Flash(camera->Object());
    After(TovAudio::GetDelaySeconds(Object().Position(), SpeedOfSound), [this] { Shockwave(); });
}

void DynamiteInteractable::Flash(const SceneObject& viewer) const {
    const Vec3 toBlast = ExplosionPosition() - viewer.Position();
    // Looking away gives 0 and no flash. The fourth root keeps the flash strong off centre: at 60
    // degrees the dot product is 0.5 and the factor still 0.84.
    const float facing = std::pow(Clamp01(Dot(viewer.Forward(), Normalized(toBlast))), 0.25f);
    if (auto* flash = FlashVolumeManager::Instance(); flash && facing > 0.01f)
        flash->SetFlashLevel(facing * flashMultiplier * GetFlashIntensityMultiplier(Length(toBlast)), flashHoldTime);
}

void DynamiteInteractable::Shockwave() {
    // The camera may have gone during the delay, so it is looked up again.
    if (!Camera::Main()) return;
    const float distance = Distance(Camera::Main()->Object().Position(), ExplosionPosition());
    if (TovCamera* view = TovCamera::Instance())
        view->AddBasicEnvelope([shake = GetCameraShakeIntensity(distance)] { return shake; });
    explodeSfx->Play();
    earRingSfx->Play();
    // At 5 metres the intensity is 0.5, which muffles for half of maxMuffleDuration if that lies
    // within muffleRadius.
    if (auto* ears = HearingLossManager::Instance(); ears && distance < muffleRadius)
        ears->MuffleAudioForSeconds(GetMuffleIntensity(distance) * maxMuffleDuration);
}

} // namespace Roviraz
