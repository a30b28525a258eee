/*
 * Plays the end of a won match. On either win event a peer moves its own local player to the
 * winners' or losers' point and starts the music; the server also runs the blasts, and broadcasts
 * when the lights start to flash and when they go back. Fades and flashing are kept as tasks, so
 * that a new one can stop the one before it.
 */
#include "match/win_teleporter_handler.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/render/light.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "helpers/tov_timer.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_teleporter.hpp"

namespace Roviraz {
namespace {

/// A guest's own teleport reaches the host a round trip after the end, and a blast meanwhile would floor a winner
/// where the host still sees them; the host holds the first blast until its winners have come, however long their
/// link, within the finale's own length.
constexpr float ArrivedMetres = 3;

} // namespace

void WinTeleporterHandler::OnCreate() {
    // Colours are matched to lightsToFlash by index, so the list must keep its order and must not
    // shrink after this.
    for (const Light* light : lightsToFlash) originalLightColors.push_back(light->color);
    // Remembered here because the fades overwrite the source's volume.
    if (musicSource) targetMusicVolume = musicSource->volume;
}

void WinTeleporterHandler::OnEnable() {
    GameManager::OnCopsWin().Subscribe(this, &WinTeleporterHandler::HandleCopsWin);
    GameManager::OnSmugglersWin().Subscribe(this, &WinTeleporterHandler::HandleSmugglersWin);
}

void WinTeleporterHandler::OnDisable() {
    GameManager::OnCopsWin().Unsubscribe(this);
    GameManager::OnSmugglersWin().Unsubscribe(this);
}

void WinTeleporterHandler::PlayFinale(bool copsWon, const Template* dynamite) {
    TeleportBasedOnRole(copsWon);
    StartMusic();
    if (IsServer()) Start(CoExplosionFinale(copsWon, dynamite));
}

void WinTeleporterHandler::TeleportBasedOnRole(bool copsWon) {
    PlayerTeleporter* teleporter = PlayerTeleporter::LocalPlayerInstance();
    if (!teleporter) return;
    const bool isAgent = PlayerModeManager::LocalPlayerInstance()->isAgent;
    // Equal means won: a smuggler in a smugglers' win compares false with false and goes to
    // winPoint, while an agent compares true with false and goes to losePoint.
    const SceneObject* point = isAgent == copsWon ? winPoint : losePoint;
    if (!point) return;
    teleporter->Teleport(point->WorldPose(), 0.3f);
    Trace(fmt::format("{} teleported to {} point.", isAgent ? "Cop" : "Smuggler", isAgent == copsWon ? "WIN" : "LOSE"));
}

void WinTeleporterHandler::StartMusic() {
    if (!musicSource || !victoryMusic) return;
    musicSource->clip = victoryMusic;
    musicSource->loop = false;
    musicSource->Play();
    // Two fades at once would both write the volume in each frame.
    musicFade.Stop();
    musicFade = Start(CoFadeMusic(0, targetMusicVolume, musicFadeInTime));
}

void WinTeleporterHandler::StartFlashLights() {
    Trace("Client starting light flash");
    flashing.Stop();
    flashing = Start(CoFlashLights());
}

void WinTeleporterHandler::RestoreLights() {
    // The flashing stops first, or its next step would paint over the restored colours.
    flashing.Stop();
    for (size_t i = 0; i < originalLightColors.size(); ++i) lightsToFlash[i]->color = originalLightColors[i];
    Trace("Lights restored on client");
}

bool WinTeleporterHandler::HaveWinnersArrived(bool copsWon) const {
    // Without a winners' point there is nothing to wait for. The same answer comes when no player
    // is on the winning side.
    if (!winPoint) return true;
    for (const PlayerModeManager* player : PlayerModeManager::Instances())
        if (player->isAgent == copsWon && Distance(player->Object().Position(), winPoint->Position()) > ArrivedMetres)
            return false;
    return true;
}

Routine WinTeleporterHandler::CoExplosionFinale(bool copsWon, const Template* dynamite) {
    // Without dynamite or points the routine ends here, before the flashing and the closing fade.
    if (!dynamite || dynamitePoints.empty()) co_return;
    // The finale keeps its length from the end, over which the players' own wait for the lobby runs too.
    const auto timer = TovTimer::SetForTime(explosionDuration);
    while (timer.IsRunning() && !HaveWinnersArrived(copsWon)) co_await NextFrame();
    // Waiting uses up the finale's time: winners who arrive after 2 of 5 seconds leave 3, or about
    // 25 blasts at 0.12 seconds apart. If nobody is in place in time, there is neither flash nor
    // blast.
    if (timer.IsRunning()) RpcStartFlashLights();
    for (; timer.IsRunning(); co_await Seconds(boomDelay)) {
        const Pose place = Random::Pick(dynamitePoints)->WorldPose();
        DynamiteInteractable::ServerBlastAt(*dynamite, place);
        Trace(fmt::format("BOOM at {0}", place.position));
    }
    RpcRestoreLights();
    musicFade.Stop();
    if (musicSource) musicFade = Start(FadeMusicOut());
    Trace("Explosion finale finished.");
}

Routine WinTeleporterHandler::CoFlashLights() {
    // This timer starts with the flashing, so after a 2-second wait it would run 2 seconds past
    // the finale; RestoreLights cuts it short.
    for (const auto timer = TovTimer::SetForTime(explosionDuration); timer.IsRunning();
         co_await Seconds(lightFlashSpeed)) {
        for (Light* light : lightsToFlash) {
            // Any hue, but saturation and brightness of at least 0.8, so the colours stay vivid.
            const Vec3 hsv = Random::Inside({{0, 0.8f, 0.8f}, {1, 1, 1}});
            light->color = Color::FromHsv(hsv.x, hsv.y, hsv.z);
        }
    }
}

Routine WinTeleporterHandler::CoFadeMusic(float start, float end, float duration) {
    for (float elapsed = 0; elapsed < duration; co_await NextFrame()) {
        elapsed += Time::Delta();
        musicSource->volume = Lerp(start, end, elapsed / duration);
    }
    // The last step can overshoot the duration, so the end value is set exactly. A duration of 0
    // skips the loop, and with it the division.
    musicSource->volume = end;
}

Routine WinTeleporterHandler::FadeMusicOut() {
    // Starts from the present volume, so that cutting off an unfinished fade-in makes no jump.
    co_await CoFadeMusic(musicSource->volume, 0, musicFadeOutTime);
    musicSource->Stop();
}

void WinTeleporterHandler::Trace(std::string_view line) const {
    if (debugLogs) Log::Info("[WinTeleporter] {}", line);
}

} // namespace Roviraz
