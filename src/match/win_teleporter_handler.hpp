#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class AudioClip;
class AudioSource;
class Light;

/// The finale of a match that has a winner: everybody is put in the cabin, the music swells, the lights flash, and the
/// losers are showered with dynamite.
class WinTeleporterHandler final : public NetComponent {
public:
    Ref<SceneObject> winPoint, losePoint;
    const Template* smugglersExplosionPrefab = nullptr;
    const Template* copsExplosionPrefab = nullptr;
    std::vector<Ref<SceneObject>> dynamitePoints;
    /// All in seconds.
    float boomDelay = 0.12f;
    float explosionDuration = 5;
    float lightFlashSpeed = 0.08f;
    float musicFadeInTime = 1.5f;
    float musicFadeOutTime = 2;
    std::vector<Ref<Light>> lightsToFlash;
    Ref<AudioSource> musicSource;
    std::shared_ptr<const AudioClip> victoryMusic;

    Broadcast<> RpcStartFlashLights{this, "RpcStartFlashLights", &WinTeleporterHandler::StartFlashLights};
    Broadcast<> RpcRestoreLights{this, "RpcRestoreLights", &WinTeleporterHandler::RestoreLights};

    WinTeleporterHandler() { debugLogs = true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleCopsWin() { PlayFinale(true, copsExplosionPrefab); }
    void HandleSmugglersWin() { PlayFinale(false, smugglersExplosionPrefab); }
    void PlayFinale(bool copsWon, const Template* dynamite);
    void TeleportBasedOnRole(bool copsWon);
    void StartMusic();
    void StartFlashLights();
    void RestoreLights();
    Routine CoExplosionFinale(bool copsWon, const Template* dynamite);
    /// Whether every winner stands at the winners' point as this peer sees them.
    bool HaveWinnersArrived(bool copsWon) const;
    Routine CoFlashLights();
    Routine CoFadeMusic(float start, float end, float duration);
    Routine FadeMusicOut();
    void Trace(std::string_view line) const;

    std::vector<Color> originalLightColors;
    float targetMusicVolume = 1;
    Task flashing;
    Task musicFade;
};

} // namespace Roviraz
