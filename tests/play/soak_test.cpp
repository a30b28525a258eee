#include <gmock/gmock.h>
#include <malloc.h>

#include "content/levels/terminal_plan.hpp"
#include "engine/core/scene.hpp"
#include "gadgets/network_sticky_impact.hpp"
#include "match/game_manager.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "support/bot.hpp"
#include "support/play.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Roviraz {
namespace {

using testing::IsEmpty;

constexpr int Guests = 3;

int FromEnvironment(const char* name, int fallback) {
    return std::getenv(name) ? std::atoi(std::getenv(name)) : fallback;
}

size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// Bots play short matches over a bad link while guests come and go. ROVIRAZ_SOAK_MATCHES and ROVIRAZ_SOAK_SEED ask
/// for a longer or another run.
class Soak : public testing::Test {
protected:
    const uint64_t seed = FromEnvironment("ROVIRAZ_SOAK_SEED", 1);
    Party party{{.guests = Guests, .seed = seed, .frameSeconds = 1 / 30.f}};
    std::mt19937_64 random{seed};
    std::list<Bot> bots;

    void SetUp() override {
        SetLink(0.06, 0.04, 0.05);
        for (Peer& peer : party.Everyone()) bots.emplace_back(peer, random());
        auto& match = party.Host().Find<GameManager>();
        match.matchLengthSeconds = 70;
        match.boardingCountdownSeconds = 40;
    }

    void ReplaceAGuest() {
        Peer& leaver = party.Guest(static_cast<int>(random() % Guests));
        bots.remove_if([&](const Bot& bot) { return &bot.GetPeer() == &leaver; });
        firstObjects.erase(&leaver);
        party.Leave(leaver);
        bots.emplace_back(party.Join(false), random());
    }

    void Play(const std::function<bool()>& until, double mostSeconds) {
        std::ignore = party.StepUntil(
            [&] {
                for (Bot& bot : bots) bot.Think();
                if (random() % 700 == 0) ReplaceAGuest();
                return until();
            },
            mostSeconds);
        for (Bot& bot : bots) bot.Rest();
    }

    void SetLink(double delay, double jitter, double loss) {
        party.network->delay = delay;
        party.network->jitter = jitter;
        party.network->loss = loss;
    }

    void SetTimeScale(float scale) {
        for (Peer& peer : party.Everyone()) peer.GetWorld().clocks.scale = scale;
    }

    /// Holds the game still while the link drains.
    void ExpectAgreement() {
        SetLink(0, 0, 0);
        SetTimeScale(0);
        party.Step(4);
        const SyncedState truth = SynchronisedState(party.Host());
        for (int guest = 0; guest < Guests; ++guest)
            EXPECT_THAT(Differences(truth, SynchronisedState(party.Guest(guest))), IsEmpty());
        SetTimeScale(1);
        SetLink(0.06, 0.04, 0.05);
    }

    void ExpectEverybodyFreeInTheLobby() {
        for (Peer& peer : party.Everyone()) {
            EXPECT_TRUE(IsInLobby(peer)) << fmt::format("{}", peer.Player().Position());
            const auto& body = peer.Local<PlayerRagdollManager>();
            EXPECT_FALSE(body.IsRagdollActive() || body.isHiding);
            const auto& blocker = peer.Local<TovPlayerController>().blocker;
            EXPECT_TRUE(blocker.CanTakeInput() && blocker.CanSimulate() && blocker.CanMove() && blocker.CanJump() &&
                        blocker.CanSprint());
        }
    }

    void PlayAMatch() {
        const auto& match = party.Host().Find<GameManager>();
        for (Peer& peer : party.Everyone())
            if (peer.HasPlayer())
                PlaceAt(party, peer,
                        Flat((random() % 2 ? MainTerminalPlan().lobby.copZone : MainTerminalPlan().lobby.bomberZone)
                                 .Center()));
        StartMatch(party, true);
        Play([] { return false; }, 45);
        ExpectAgreement();
        Play([&] { return !match.gameStarted; }, 150);
        // Long enough for the log's rows and the last effects to go.
        party.Step(20);
        ASSERT_FALSE(match.gameStarted);
        ExpectAgreement();
        ExpectEverybodyFreeInTheLobby();
    }

    /// Each peer's least over a while, since effects come and go.
    std::map<const Peer*, size_t> CountLastingObjects() {
        std::map<const Peer*, size_t> least;
        for (int sample = 0; sample < 40; ++sample) {
            party.Step(0.3);
            for (Peer& peer : party.Everyone())
                least[&peer] = std::min(least.contains(&peer) ? least[&peer] : SIZE_MAX, CountObjects(peer));
        }
        return least;
    }

    /// Players count one each, since their looks take a varying number of objects; darts do not count.
    static size_t CountObjects(Peer& peer) {
        const auto parts = std::ranges::count_if(peer.GetWorld().GetScene().Objects(), [](const auto& object) {
            return Scene::IsFindable(*object, Inactive::Include) &&
                   !object->template GetInParent<NetworkStickyImpact>() &&
                   !object->template GetInParent<PlayerRagdollManager>();
        });
        return parts + peer.GetWorld().FindAll<PlayerRagdollManager>(Inactive::Include).size();
    }

    /// Each peer's count after the first match that it saw end.
    std::map<const Peer*, size_t> firstObjects;
};

TEST_F(Soak, MatchAfterMatchLeavesNobodyStuckAndNothingBehind) {
    const int matches = FromEnvironment("ROVIRAZ_SOAK_MATCHES", 3);
    size_t firstHeap = 0;
    for (int match = 0; match < matches && !HasFailure(); ++match) {
        SCOPED_TRACE(fmt::format("match {}", match));
        PlayAMatch();
        for (Peer& peer : party.Everyone()) peer.log = {};
        const auto objects = CountLastingObjects();
        std::string counts;
        for (Peer& peer : party.Everyone()) {
            const size_t count = objects.at(&peer);
            counts += fmt::format(" {}", count);
            // A guest that has just come is measured from the next match on.
            EXPECT_LE(count, firstObjects.try_emplace(&peer, count).first->second) << "on peer" << counts;
        }
        const size_t heap = HeapBytes();
        std::puts(fmt::format("match {}: objects{}, {:.1f} MB", match, counts, heap / double(1 << 20)).c_str());
        // Pools and caches fill over the first matches, with whatever each one happens to need; from then on the heap
        // stays within a twentieth of its size, so that a leak of a few hundred kilobytes a match shows in a long run.
        if (match <= 1) firstHeap = heap;
        EXPECT_LT(heap, firstHeap + firstHeap / 20 + (512 << 10));
    }
}

} // namespace
} // namespace Roviraz
