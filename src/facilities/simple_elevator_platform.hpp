#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/event.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class Animator;
class AudioSource;
class ElevatorCallButtonInteractable;

/// A lift between a lower and an upper point. The host says where it goes and which doors are open; every peer moves
/// the platform itself from that.
class SimpleElevatorPlatform final : public NetComponent {
public:
    /// Without it nothing moves.
    Ref<SceneObject> platformVisual;
    /// Read once, when the lift is created.
    Ref<SceneObject> lowerPoint, upperPoint;
    /// Seconds from one end to the other.
    float animationSeconds = 1;
    /// Of the travel, and in metres when placing the platform at the start.
    float arrivalThreshold = 0.001f;
    /// Each with a boolean "isOpen".
    std::vector<Ref<Animator>> topDoors, bottomDoors;
    Ref<AudioSource> elevatorAudioSource;
    AudioClipPtr movingLoop, arriveClip;
    float arriveVolume = 1;
    /// On every peer.
    Event<> onArrivedLower, onArrivedUpper;

    Synced<bool> targetIsLower{this, true, &SimpleElevatorPlatform::OnTargetChanged};
    Synced<bool> lowerDoorsOpen{this, false, &SimpleElevatorPlatform::OnLowerDoorsChanged};
    Synced<bool> upperDoorsOpen{this, false, &SimpleElevatorPlatform::OnUpperDoorsChanged};

    Broadcast<> RpcStartMovingAudio{this, "RpcStartMovingAudio", &SimpleElevatorPlatform::StartMovingAudio};
    Broadcast<> RpcStopMovingAudioAndArrive{this, "RpcStopMovingAudioAndArrive",
                                            &SimpleElevatorPlatform::StopMovingAudioAndArrive};

    SimpleElevatorPlatform() { debugLogs = true; }

    bool IsLowerLevel() const { return targetIsLower; }
    bool IsMoving() const { return std::abs(actualT - targetT) > arrivalThreshold; }
    /// 0 at the lower point, 1 at the upper one.
    float Travel() const { return actualT; }

    void ServerCallToLevel(bool goLower, ElevatorCallButtonInteractable* caller);
    void ServerSetDoors(bool lowerOpen, bool upperOpen);

private:
    void OnCreate() override;
    void OnStartClient() override;
    void OnUpdate() override;

    void OnTargetChanged(bool before, bool now);
    void OnLowerDoorsChanged(bool before, bool now);
    void OnUpperDoorsChanged(bool before, bool now);
    void SetDoors(const std::vector<Ref<Animator>>& doors, bool open) const;
    void PlaceAt(float t);
    void CheckArrival();
    void HandleArrival(bool lower);
    void StartMovingAudio();
    void StopMovingAudioAndArrive();

    float targetT = 0;
    float actualT = 0;
    Vec3 lowerPos, upperPos;
    bool hasInvokedArrival = false;
    bool lastArrivedLower = false;
};

} // namespace Roviraz
