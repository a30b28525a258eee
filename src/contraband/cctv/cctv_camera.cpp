#include "contraband/cctv/cctv_camera.hpp"

#include "contraband/cctv/cctv_light.hpp"
#include "contraband/cctv/cctv_monitor_interactable.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/text.hpp"
#include "match/game_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

/// Half the height, in metres, of what a picture shows round a smuggler, and round anybody else.
constexpr float WantedHalfHeight = 2;
constexpr float WideHalfHeight = 10;
constexpr int MostDraws = 10;

const PlayerInteractor* AsPlayer(const Interactor* interactor) {
    return interactor ? interactor->Object().Get<PlayerInteractor>() : nullptr;
}

/// What the rounding of a look at the hips themselves may move them by.
constexpr float RoundingSlack = 0.05f;

SceneObject& GetPlayerTransform(const PlayerInteractor& interactor) {
    const PlayerRagdollManager* player = interactor.PlayerRagdoll();
    SceneObject* bone = !player                     ? nullptr
                        : player->IsRagdollActive() ? player->GetCurrentChestTransform()
                                                    : player->GetCurrentHipsTransform();
    return bone ? *bone : interactor.Object();
}

SceneObject& GetInteractorTransform(const Interactor& interactor) {
    SceneObject& person = interactor.Object();
    SceneObject* bone = nullptr;
    if (const auto* traveller = person.Get<NpcRagdollManager>())
        bone = traveller->isRagdolled ? traveller->chestTransform : traveller->hipsTransform;
    else if (const auto* player = person.Get<PlayerRagdollManager>())
        bone = player->IsRagdollActive() ? player->GetCurrentChestTransform() : player->GetCurrentHipsTransform();
    return bone ? *bone : person;
}

} // namespace

bool CctvCamera::IsAimedAtPlayer() const {
    return AsPlayer(target);
}

void CctvCamera::OnCreate() {
    defaultFov = cctvCamera->fieldOfView;
    stayOnTargetSeconds = stayOnTargetSecondsRange.Random();
}

void CctvCamera::OnStartServer() {
    GameManager::OnGameStart().Subscribe(this, [this] { target = nullptr; });
}

void CctvCamera::OnStopServer() {
    GameManager::OnGameStart().Unsubscribe(this);
}

void CctvCamera::OnUpdate() {
    if (IsServer()) ServerChooseTarget();

    const bool isOn = cctvMonitor && !cctvMonitor->isStaticy;
    if (std::exchange(wasCameraEnabled, isOn) != isOn) turn = {};
    if (!isOn && wantedText) wantedText->SetEnabled(false);

    const SceneObject* aim = isOn ? targetTransform : staticyTarget;
    if (aim && UpdateTarget(*aim) && isOn && IsServer() && IsAimedAtPlayer())
        ServerRunPictureClock();
    else
        serverPictureTimer = aim ? PictureOverdue : 0;
}

void CctvCamera::ServerChooseTarget() {
    const PlayerInteractor* watched = AsPlayer(target);
    if ((targetTransform && !CanSee(*targetTransform)) || (watched && watched->IsOfficer())) {
        target = nullptr;
    } else if (target && !watched && HasStayedLongEnough()) {
        target = nullptr;
        stayOnTargetSeconds = stayOnTargetSecondsRange.Random();
    }

    Interactor* smuggler = ServerPick(true);
    if (!IsAimedAtPlayer()) {
        if (smuggler || !target) target = smuggler ? smuggler : ServerPick(false);
    } else if (smuggler && smuggler != target.Get() && HasStayedLongEnough()) {
        target = smuggler;
        stayOnTargetSeconds = stayOnTargetSecondsRange.Random();
    }
}

Interactor* CctvCamera::ServerPick(bool amongPlayers) {
    interactorCache.clear();
    // Only players have an owner, and asking for that is far cheaper than asking for a component. Every frame asks
    // among the players, so they are walked without the crowd.
    if (amongPlayers) {
        for (PlayerInteractor* candidate : Interactor::PlayerInstances())
            if (candidate->Owner()) Consider(*candidate, candidate);
    } else {
        for (Interactor* candidate : Interactor::InteractorInstances())
            if (!candidate->Owner()) Consider(*candidate, AsPlayer(candidate));
    }
    Interactor* pick = nullptr;
    for (int draw = 0; draw < MostDraws && !interactorCache.empty() && (!pick || pick == target.Get()); ++draw)
        pick = Random::Pick(interactorCache);
    return pick;
}

void CctvCamera::Consider(Interactor& candidate, const PlayerInteractor* player) {
    if (player && player->IsOfficer()) return;
    if (!(player ? CanSeePlayer(*player) : CanSee(GetInteractorTransform(candidate)))) return;
    if (!Instances().FindIf([&](CctvCamera& other) { return &other != this && other.target.Get() == &candidate; }))
        interactorCache.push_back(&candidate);
}

bool CctvCamera::CanSeePlayer(const PlayerInteractor& player) const {
    // Most players stand well inside or well outside the view, and then where they turn answers for their hips, whose
    // chain need not be worked out, nor kept so that the player's next move has it to mark.
    const PlayerRagdollManager* body = player.PlayerRagdoll();
    const bool isUp = body && !body->IsRagdollActive() && body->GetCurrentHipsTransform();
    if (const SceneObject* turn = isUp ? body->GetStandingTransform() : nullptr)
        if (const auto seen = CanSeeAllWithin(turn->Position(), PlayerRagdollManager::StandingHipsReach)) return *seen;
    return CanSee(GetPlayerTransform(player));
}

std::optional<bool> CctvCamera::CanSeeAllWithin(Vec3 centre, float reach) const {
    // Only the limits of the yaw and the range can cut the sphere; a pitch between the poles always passes, and a
    // convex wedge of yaw is what the sides' distances describe.
    const float most = yDegreesRange.max, least = yDegreesRange.min;
    if (!(xDegreesRange.min <= -90 && xDegreesRange.max >= 90 && least >= -180 && most <= 180 && least <= most &&
          most - least <= 180))
        return std::nullopt;
    const float margin = reach + RoundingSlack;
    const Vec3 offset = forwardReferenceTransform->InverseTransformDirection(centre - pivotTransform->Position());
    const float distance = Length(offset);
    // How far inside each side of the wedge the centre lies, across the camera's level: negative outside it.
    const float intoLeast = std::cos(least * DegToRad) * offset.x - std::sin(least * DegToRad) * offset.z;
    const float intoMost = std::sin(most * DegToRad) * offset.z - std::cos(most * DegToRad) * offset.x;
    if (distance > range + margin || intoLeast < -margin || intoMost < -margin) return false;
    if (distance < range - margin && intoLeast > margin && intoMost > margin) return true;
    return std::nullopt;
}

bool CctvCamera::CanSee(const SceneObject& point) const {
    return Distance(point.Position(), pivotTransform->Position()) <= range && IsTransformWithinAngularLimits(point);
}

bool CctvCamera::IsTransformWithinAngularLimits(const SceneObject& point) const {
    const Vec3 offset =
        forwardReferenceTransform->InverseTransformDirection(point.Position() - pivotTransform->Position());
    return xDegreesRange.Contains(std::atan2(-offset.y, Length(Flat(offset))) * RadToDeg) &&
           yDegreesRange.Contains(std::atan2(offset.x, offset.z) * RadToDeg);
}

void CctvCamera::DeltaTarget() {
    targetTransform = target ? &GetInteractorTransform(*target) : nullptr;
    turn = {};
    targetChangedInstant = TovInstant::Time();
    serverPictureTimer = PictureOverdue;
}

bool CctvCamera::UpdateTarget(const SceneObject& aim) {
    const Quat goal = LookRotation(aim.Position() - pivotTransform->Position());
    // A second for each degree, so that all but the slightest turns take the longest time.
    if (turn.lerpDuration == 0)
        turn = {std::min(Angle(goal, pivotTransform->Rotation()), maxLerpDuration), 0, pivotTransform->Rotation()};
    turn.lerpProgress = turn.lerpDuration > 0.01f ? Clamp01(turn.lerpProgress + Time::Delta() / turn.lerpDuration) : 1;
    pivotTransform->SetRotation(Slerp(turn.lerpStartRotation, goal, SmoothStep(turn.lerpProgress)));
    return turn.lerpProgress >= 1;
}

void CctvCamera::ServerRunPictureClock() {
    const auto* actions = target->Object().Get<PlayerRevealingActions>();
    serverPictureTimer += Time::Delta();
    if (serverPictureTimer <
        (actions && actions->isRevealedToCctv ? revealedPictureInterval : unrevealedPictureInterval))
        return;
    serverPictureTimer = 0;
    RpcTakePicture();
}

void CctvCamera::TakePictureWithEffects() {
    After(actualPictureTakeDelay, [this] { RenderFrame(); });
    const PlayerInteractor* local = PlayerInteractor::LocalPlayerInstance();
    if (!local) return;
    if (cctvLight && !local->IsOfficer()) cctvLight->Blink();
    if (AsPlayer(target) == local) PlayCctvPictureAudio();
}

void CctvCamera::RenderFrame() {
    const PlayerInteractor* player = AsPlayer(target);
    const bool isWanted = player && !player->IsOfficer();
    if (!targetTransform) {
        cctvCamera->fieldOfView = defaultFov;
    } else if (const float distance = Distance(targetTransform->Position(), pivotTransform->Position()); distance > 0) {
        const float halfHeight = isWanted ? WantedHalfHeight : WideHalfHeight;
        cctvCamera->fieldOfView = Clamp(2 * std::atan2(halfHeight, distance) * RadToDeg, 1, defaultFov);
    }
    if (wantedText) wantedText->SetEnabled(isWanted);

    // In first person the local player's own body is hidden, yet it belongs in the picture.
    TovPlayerController* controller = TovPlayerController::Instance();
    if (controller) controller->UpdateMeshRendererVisibility(true);
    cctvCamera->Render();
    if (controller) controller->UpdateMeshRendererVisibility(false);
}

void CctvCamera::PlayCctvPictureAudio() {
    if (cctvAudioSource) cctvAudioSource->Play();
}

} // namespace Roviraz
