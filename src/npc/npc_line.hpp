#pragma once

#include <map>

#include "helpers/tov_range.hpp"
#include "replication/net_component.hpp"

namespace Roviraz {

class ConveyorInteractable;
class NpcAi;
class TovPlayer;

/// Somebody in a queue: a player, or a traveller by way of its queueing state.
struct PersonInLine {
    Ref<TovPlayer> player;
    Ref<NpcAi> ai;
    Vec3 targetPosition;

    bool IsPlayer() const { return player; }
    bool IsAi() const { return ai; }
    bool IsValid() const { return IsPlayer() || IsAi(); }
    Vec3 Position() const;
};

/// A queue, on the host. It ranks whoever stands in it by how far along they are and gives each the point of that rank.
/// Players are counted in by standing near, and are never moved: travellers queue around them.
class NpcLine final : public NetComponent {
public:
    static constexpr float TickDeltaTime = 0.1f;

    struct Slot {
        Vec3 position;
        /// 0 at the head.
        int index;
    };

    std::string identifier = "Unnamed";
    /// In world space, head first.
    std::vector<Vec3> points;
    /// For a screening lane: where travellers stand to put a bag down, and the belt that takes it.
    std::optional<Bounds> bagPlacementZone;
    Ref<ConveyorInteractable> conveyorInteractable;

    float playerJoinLineDistance = 4;
    float playerLeaveLineDistance = 6;
    /// Travellers join only while it holds fewer people. It is drawn afresh by a timer, or else when boarding opens.
    int lineCapacity = 5;
    TovRangeInt lineCapacityRange{5, 7};
    bool randomizeLineCapcityOnBoardingNotTimer = false;
    TovRangeFloat randomizeCapcityTimeRange{10, 50};

    /// The line that runs on this host under that identifier, or null.
    static NpcLine* Find(std::string_view lineIdentifier);

    const std::vector<PersonInLine>& Occupants() const { return occupants; }
    bool TryAddAi(NpcAi& ai);
    void RemoveAi(const NpcAi& ai);
    /// Empty when that state is not, or is no longer, in the line.
    std::optional<Slot> TryGetTargetPosition(const NpcAi& ai) const;
    Vec3 GetRandomPointInBagPlacementZone() const;
    /// Metres from the head to the point of the line that is nearest the occupant.
    float GetAccumulatedDistanceAlongLine(const PersonInLine& occupant) const;

private:
    static std::map<std::string, Ref<NpcLine>, std::less<>>& Lines();

    void OnStartServer() override;
    void OnStopServer() override;

    void Tick();
    void UpdateCapacity();
    void AdmitPlayers();
    void DropSurplus();

    std::vector<PersonInLine> occupants;
    bool lastIsBoarding = false;
    float randomizeCapTimer = 0;
    float randomizeCapInterval = 0;
};

} // namespace Roviraz
