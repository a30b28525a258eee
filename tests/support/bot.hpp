#pragma once

#include <deque>
#include <random>
#include <set>

#include "engine/physics/layer_mask.hpp"
#include "support/party.hpp"

namespace Roviraz {

class PlayerRagdollManager;
class RaycastWeapon;

/// Plays one peer by seeded random input: it runs about, and now and then turns up beside something and tries keys on
/// it. In a match it also runs its side's errands with the real keys: an officer arms itself, scans bags, tases, dives,
/// arrests, books and locks down; a smuggler fetches contraband from the stash, packs it and boards.
class Bot {
public:
    /// The errands that do what a test watches for.
    enum class Errand { Scan, Tase, Dive, Arrest, Book, LockDown, Fetch, Pack, Board };

    Bot(Peer& played, uint64_t seed) : peer(played), random(seed) {}

    /// Errands to run more often than their side's others, for what chance has left undone so far.
    std::set<Errand> favoured;

    Peer& GetPeer() const { return peer; }
    /// Before each frame.
    void Think();
    /// Lets go of every key.
    void Rest();

private:
    enum class Progress { Going, Done, Failed };
    /// One stage of an errand, asked on every frame until it is done. At its deadline it has failed, unless it is a
    /// wait.
    struct Stage {
        double seconds;
        std::function<Progress()> step;
        bool isWait = false;
    };

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    void Roam();
    void Visit();
    void PressSomething();
    /// Turns the view on the middle of the thing, or on a point that far above its position.
    void AimAt(SceneObject* thing, std::optional<Vec3> offset = std::nullopt);
    /// On every frame: at the target, at the person's chest, or round at `turnRate`.
    void Aim();

    void PlanErrand();
    void PlanOfficerErrand();
    void PlanSmugglerErrand();
    /// Mostly one of the possible errands that are favoured, if any of them is.
    std::optional<Errand> Favourite(std::vector<Errand> possible);
    void Run(Errand errand, PlayerRagdollManager* smuggler);
    void RunErrand();
    void Then(double seconds, std::function<Progress()> step) { errand.push_back({seconds, std::move(step)}); }
    void Wait(double seconds) {
        errand.push_back({seconds, [] { return Progress::Going; }, true});
    }

    // Each queues the stages that it takes.
    /// The default wait is long enough for the view to settle on it, and for the host to hear where it went.
    void GoTo(SceneObject& thing, float metres, double settleSeconds = 0.5);
    void Hold(const ActionBinding& action, double seconds);
    void Pick(SceneObject& item);
    void ThrowAway();
    void Arm(const Template& tool);
    void Scan();
    void Tase(int shots);
    void ShootTaserAt(PlayerRagdollManager& smuggler, int shots);
    void Dive(PlayerRagdollManager& smuggler);
    void ArrestOrGrab(PlayerRagdollManager& smuggler);
    /// Walks straight ahead until `arrived`, or gives the errand up after `seconds`.
    void WalkForwardUntil(double seconds, std::function<bool()> arrived);
    void Book();
    void LockDown();
    void FetchContraband();
    /// Stands somewhere out in the hall for a while.
    void ShowUp();
    void Pack();
    void Board();

    bool IsOfficer();
    bool IsHolding(const Template* tool = nullptr);
    bool IsCarrying();
    bool IsCarryingAPlayer();
    /// A smuggler whom this peer sees, down or standing, or null.
    PlayerRagdollManager* SomeSmuggler(bool down);
    template <class T>
    T* AnyOf(const std::function<bool(T&)>& fits);
    /// Teleports to somewhere about `metres` from the point where it can stand and that `suits`.
    bool StandNear(Vec3 point, float metres, const std::function<bool(Vec3 feet)>& suits = {});
    /// Whether the smuggler stands in clear view; if not, teleports to where it would, if it can.
    bool CloseInUntilInClearView(const PlayerRagdollManager& smuggler, float metres, LayerMask mask);
    /// Whether a ray from the eye that stops at `mask` would meet the standing smuggler first, within `metres`.
    bool IsInClearView(const PlayerRagdollManager& smuggler, Vec3 eye, float metres, LayerMask mask);
    const RaycastWeapon& Taser();

    Peer& peer;
    std::mt19937_64 random;
    Ref<SceneObject> target;
    Ref<PlayerRagdollManager> person;
    std::optional<Vec3> aimOffset;
    double nextPlan = 0;
    double nextPress = 0;
    float turnRate = 0;
    std::deque<Stage> errand;
    double stageEnds = -1;
};

/// ROVIRAZ_SOAK_SEED, or 1: what seeds the soak's random play, so that a long run can try other seeds.
uint64_t SoakSeed();

/// Every synchronised variable of a peer as its bytes, by "netId object/component#index".
using SyncedState = std::map<std::string, std::vector<uint8_t>>;

SyncedState SynchronisedState(Peer& peer);
/// The names of the variables that differ, or that only one side has.
std::vector<std::string> Differences(const SyncedState& a, const SyncedState& b);

/// The ids of the networked objects that `owner`'s client owns, as `peer` knows them: the host knows every owner, a
/// guest only itself.
std::set<uint32_t> OwnedBy(Peer& peer, Peer& owner);
/// The poses that the link carries to this peer or from it, by "netId object#component": in the space that each
/// travels in, with what does not travel left at zero.
std::map<std::string, Pose> CarriedPoses(Peer& peer);
/// Those poses of the peer that are further than `metres` or `degrees` from the host's, or that only one side carries
/// save on the objects in `mayBeOff`.
std::vector<std::string> Strays(const std::map<std::string, Pose>& host, const std::map<std::string, Pose>& peer,
                                float metres, float degrees, const std::set<uint32_t>& mayBeOff = {});
/// The body that the peer's own player carries, if any: each peer moves that one itself.
std::set<uint32_t> CarriedByOwnPlayer(Peer& peer);

} // namespace Roviraz
