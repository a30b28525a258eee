#pragma once

#include <optional>

#include "engine/core/singleton.hpp"
#include "helpers/tov_instant.hpp"
#include "helpers/tov_range.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioSource;
class Camera;
class CctvLight;
class CctvMonitorInteractable;
class Interactor;
class PlayerInteractor;
class Text;

/// A security camera. The host picks whom it watches: a smuggler before a traveller, never an officer, and nobody that
/// another camera has. Each peer turns its own head, and takes a picture for the monitor when the host says so.
class CctvCamera final : public NetComponent, public Registry<CctvCamera> {
public:
    /// Seconds between pictures of a smuggler who has, or has not, just given themself away.
    float revealedPictureInterval = 2;
    float unrevealedPictureInterval = 7;
    /// Seconds from the lamp to the picture.
    float actualPictureTakeDelay = 0.25f;
    TovRangeFloat stayOnTargetSecondsRange{5, 7};

    /// The head, and the frame in which its pitch (x) and yaw (y) are limited. It sees through walls.
    Ref<SceneObject> pivotTransform, forwardReferenceTransform;
    float range = 50;
    TovRangeFloat xDegreesRange{-90, 90};
    TovRangeFloat yDegreesRange{-45, 45};
    float maxLerpDuration = 0.5f;
    /// What it looks at while it is switched off.
    Ref<SceneObject> staticyTarget;

    Ref<Camera> cctvCamera;
    Ref<CctvLight> cctvLight;
    Ref<AudioSource> cctvAudioSource;
    /// Without one it counts as switched off.
    Ref<CctvMonitorInteractable> cctvMonitor;
    Ref<Text> wantedText;

    SyncedRef<Interactor> target{this, &CctvCamera::DeltaTarget};

    Broadcast<> RpcTakePicture{this, "RpcTakePicture", &CctvCamera::TakePictureWithEffects};
    Targeted<> TargetCctvPictureAudio{this, "TargetCctvPictureAudio", &CctvCamera::PlayCctvPictureAudio};

    bool IsAimedAtPlayer() const;
    /// Whether the host would weigh watching the point: within range and the limits, seen through walls.
    bool CanSee(const SceneObject& point) const;
    /// The same for a player's own point, the hips while up and the chest while down.
    bool CanSeePlayer(const PlayerInteractor& player) const;

private:
    /// More than any interval, so that the first picture comes as soon as the head settles.
    static constexpr float PictureOverdue = 100;

    struct Turn {
        /// 0 until the turn has begun.
        float lerpDuration = 0;
        float lerpProgress = 0;
        Quat lerpStartRotation;
    };

    void OnCreate() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override { Register(); }
    void OnStopClient() override { Unregister(); }
    void OnUpdate() override;

    void ServerChooseTarget();
    Interactor* ServerPick(bool amongPlayers);
    /// Takes a candidate that it may watch, and that no other camera does.
    /// `player` is the candidate's own, if it is a player's.
    void Consider(Interactor& candidate, const PlayerInteractor* player);
    /// True where all of the sphere lies within range and the limits, false where none of it does, and empty where
    /// that cannot be told without a closer look.
    std::optional<bool> CanSeeAllWithin(Vec3 centre, float reach) const;
    bool IsTransformWithinAngularLimits(const SceneObject& point) const;
    bool HasStayedLongEnough() const { return targetChangedInstant.IsOutsideCooldown(stayOnTargetSeconds); }
    void DeltaTarget();

    /// Says whether the head has settled.
    bool UpdateTarget(const SceneObject& aim);
    void ServerRunPictureClock();
    void TakePictureWithEffects();
    void RenderFrame();
    void PlayCctvPictureAudio();

    /// The bone that it watches.
    Ref<SceneObject> targetTransform;
    TovInstant targetChangedInstant;
    float stayOnTargetSeconds = 0;
    Turn turn;
    bool wasCameraEnabled = false;
    float serverPictureTimer = PictureOverdue;
    float defaultFov = 90;
    std::vector<Interactor*> interactorCache;
};

} // namespace Roviraz
