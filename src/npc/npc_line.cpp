/*
 * Keeps a queue on the server, with `occupants` as its one shared list. Travellers enter through
 * TryAddAi and poll TryGetTargetPosition for their place, while players are added and removed by
 * distance alone. Ten times a second Tick prunes, admits, sorts, trims and hands out the points.
 * Between ticks a newcomer sits at the back of the list, so its index is provisional until the
 * next sort.
 */
#include "npc/npc_line.hpp"

#include "match/game_manager.hpp"
#include "npc/npc_ai.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {
namespace {

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    // Equal ends would make the division 0 / 0.
    return a == b ? a : Lerp(a, b, Dot(p - a, b - a) / SqrDistance(a, b));
}

} // namespace

Vec3 PersonInLine::Position() const {
    // Needs a valid occupant: with neither reference set, `ai` would be dereferenced as null.
    return player ? player->Object().Position() : ai->Object().Position();
}

std::map<std::string, Ref<NpcLine>, std::less<>>& NpcLine::Lines() {
    struct Directory {
        std::map<std::string, Ref<NpcLine>, std::less<>> lines;
    };
    return PerWorld<Directory>().lines;
}

NpcLine* NpcLine::Find(std::string_view lineIdentifier) {
    const auto found = Lines().find(lineIdentifier);
    return found == Lines().end() ? nullptr : found->second.Get();
}

bool NpcLine::TryAddAi(NpcAi& ai) {
    // Asking again is harmless: one already in line gets true even when the line is full.
    if (TryGetTargetPosition(ai)) return true;
    if (std::ssize(occupants) >= lineCapacity) return false;
    // Its own position serves as the target, so it stays put until a tick gives it a point.
    occupants.push_back({.ai = ai, .targetPosition = ai.Object().Position()});
    return true;
}

void NpcLine::RemoveAi(const NpcAi& ai) {
    std::erase_if(occupants, [&](const PersonInLine& occupant) { return occupant.ai.Get() == &ai; });
}

std::optional<NpcLine::Slot> NpcLine::TryGetTargetPosition(const NpcAi& ai) const {
    for (int index = 0; index < std::ssize(occupants); ++index)
        if (occupants[index].ai.Get() == &ai) return Slot{occupants[index].targetPosition, index};
    return std::nullopt;
}

Vec3 NpcLine::GetRandomPointInBagPlacementZone() const {
    if (bagPlacementZone) return Random::Inside(*bagPlacementZone);
    Log::Warning("BagPlacementZone is not assigned.");
    return {};
}

// Finds the nearest spot on any segment and adds up the length before it. With points (0,0,0),
// (4,0,0), (4,0,3) and an occupant at (4,0,1), the first segment is 1 away and gives 4; the second
// is 0 away and gives 4 + 1 = 5. On a tie the earlier segment wins.
float NpcLine::GetAccumulatedDistanceAlongLine(const PersonInLine& occupant) const {
    if (points.empty()) return 0;
    const Vec3 position = occupant.Position();
    float nearest = Distance(position, points.front()), along = 0, lengthSoFar = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 onSegment = ClosestPointOnSegment(points[i - 1], points[i], position);
        if (Distance(position, onSegment) < nearest) {
            nearest = Distance(position, onSegment);
            along = lengthSoFar + Distance(points[i - 1], onSegment);
        }
        lengthSoFar += Distance(points[i - 1], points[i]);
    }
    return along;
}

void NpcLine::OnStartServer() {
    // The identifier must not change while the line runs, since OnStopServer erases the entry by
    // it.
    Lines()[identifier] = this;
    lineCapacity = lineCapacityRange.Random();
    randomizeCapInterval = randomizeCapcityTimeRange.Random();
    Every(Random::Range(0, TickDeltaTime), TickDeltaTime, [this] { Tick(); });
}

void NpcLine::OnStopServer() {
    Lines().erase(identifier);
    CancelDelayedCalls();
}

void NpcLine::Tick() {
    if (!GameManager::Instance()) return;
    UpdateCapacity();
    // Must come before the sort, which asks every occupant for its position. Admitting players
    // comes next so that they are ranked in this same tick.
    std::erase_if(occupants, std::not_fn(&PersonInLine::IsValid));
    AdmitPlayers();
    std::ranges::stable_sort(
        occupants, {}, [this](const PersonInLine& occupant) { return GetAccumulatedDistanceAlongLine(occupant); });
    // Relies on the sort, because it removes from the back. Players are not dropped, so there may
    // still be more people than points; the loop below stops at the shorter of the two.
    DropSurplus();
    for (size_t rank = 0; rank < std::min(occupants.size(), points.size()); ++rank)
        occupants[rank].targetPosition = points[rank];
}

// A smaller capacity sends nobody away, as only TryAddAi reads it. If 7 are queueing when 5 is
// drawn, no traveller joins until at most 4 are left.
void NpcLine::UpdateCapacity() {
    const bool wasBoarding = std::exchange(lastIsBoarding, GameManager::IsBoardingWindow());
    if (randomizeLineCapcityOnBoardingNotTimer) {
        if (lastIsBoarding && !wasBoarding) lineCapacity = lineCapacityRange.Random();
        return;
    }
    randomizeCapTimer += TickDeltaTime;
    if (randomizeCapTimer <= randomizeCapInterval) return;
    randomizeCapTimer = 0;
    randomizeCapInterval = randomizeCapcityTimeRange.Random();
    lineCapacity = lineCapacityRange.Random();
}

// The gap between the two distances stops a player at the edge from flickering in and out: with 4
// and 6, one at 5 m stays as they were. Capacity is not checked for players.
void NpcLine::AdmitPlayers() {
    for (TovPlayer* player : TovPlayer::Instances()) {
        const Vec3 position = player->Object().Position();
        float nearest = Infinity;
        for (const Vec3& point : points) nearest = std::min(nearest, Distance(position, point));

        const auto place = std::ranges::find(occupants, Ref(player), &PersonInLine::player);
        if (place == occupants.end()) {
            if (nearest < playerJoinLineDistance) occupants.push_back({.player = player, .targetPosition = position});
        } else if (nearest > playerLeaveLineDistance) {
            occupants.erase(place);
        }
    }
}

void NpcLine::DropSurplus() {
    // Walking backwards keeps the remaining ranks valid after an erase. With 5 points and 7
    // occupants, the last a player, rank 6 is passed over and the travellers at ranks 5 and 4 go.
    for (size_t rank = occupants.size(); rank-- > 0 && occupants.size() > points.size();)
        if (occupants[rank].IsAi()) occupants.erase(occupants.begin() + std::ptrdiff_t(rank));
}

} // namespace Roviraz
