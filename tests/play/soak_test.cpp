#include <gmock/gmock.h>
#include <malloc.h>

#include "content/levels/terminal_plan.hpp"
#include "contraband/bag_interactable.hpp"
#include "contraband/screening/wand_scanner_interactable.hpp"
#include "engine/core/scene.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/casino/chip_stack_interactable.hpp"
#include "facilities/casino/gambling_coin_stack_net.hpp"
#include "gadgets/network_sticky_impact.hpp"
#include "match/game_manager.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "match/log/log_entry.hpp"
#include "match/player_mode_manager.hpp"
#include "platform/settings.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_tackle.hpp"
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

/// What the bots got done over the run, as the host saw it.
class Deeds {
public:
    std::map<std::string, int> counts{{"scanned a bag", 0},        {"tased someone", 0},      {"tackled someone", 0},
                                      {"arrested on the spot", 0}, {"booked at the desk", 0}, {"locked down", 0},
                                      {"took from the stash", 0},  {"packed a bag", 0},       {"boarded", 0}};

    bool AreAllDone() const {
        return std::ranges::all_of(counts, [](const auto& deed) { return deed.second > 0; });
    }

    /// The bots' errands for what has not been done yet.
    std::set<Bot::Errand> ErrandsForTheUndone() const {
        using enum Bot::Errand;
        static const std::map<std::string, Bot::Errand> errands{
            {"scanned a bag", Scan},          {"tased someone", Tase},      {"tackled someone", Dive},
            {"arrested on the spot", Arrest}, {"booked at the desk", Book}, {"locked down", LockDown},
            {"took from the stash", Fetch},   {"packed a bag", Pack},       {"boarded", Board}};
        std::set<Bot::Errand> undone;
        for (const auto& [deed, times] : counts)
            if (times == 0) undone.insert(errands.at(deed));
        return undone;
    }

    /// After each frame.
    void Watch(Peer& host, double now) {
        const TerminalPlan& plan = PlanOf(host.GetWorld());
        WatchLog(host, now);
        WatchArrests(host, now);
        WatchItems(host, plan);
        host.GetWorld();
        const bool isLockedDown = LockdownButtonInteractable::IsAnyLockdownActive();
        if (isLockedDown && !wasLockedDown) ++counts["locked down"];
        wasLockedDown = isLockedDown;
        std::set<const PlayerRagdollManager*> boarding;
        for (const PlayerRagdollManager* body : host.FindAll<PlayerRagdollManager>())
            if (!body->Object().Get<PlayerModeManager>()->isAgent &&
                plan.gate.scoringBox.Contains(body->Object().Position()) && boarding.insert(body).second &&
                !wasBoarding.contains(body))
                ++counts["boarded"];
        wasBoarding = std::move(boarding);
    }

private:
    void WatchLog(Peer& host, double now) {
        std::set<const LogEntry*> rows;
        for (const LogEntry* row : host.FindAll<LogEntry>()) {
            rows.insert(row);
            if (shownRows.contains(row) || !row->text) continue;
            const std::string& text = row->text->text;
            if (text.find(" tased ") != std::string::npos) ++counts["tased someone"];
            if (text.find(" tackled ") != std::string::npos) ++counts["tackled someone"];
            if (text.find(" and is jailed.") != std::string::npos) jailings.push_back(now);
        }
        shownRows = std::move(rows);
    }

    /// A jailing within half a second of an officer's letting go of a body was at the desk.
    void WatchArrests(Peer& host, double now) {
        std::set<const PlayerTackle*> carriers;
        for (const PlayerTackle* officer : host.FindAll<PlayerTackle>())
            if (officer->IsHoldingSomeoneSynced()) carriers.insert(officer);
        if (std::ranges::any_of(carrying, [&](const PlayerTackle* officer) { return !carriers.contains(officer); }))
            lastLetGo = now;
        carrying = std::move(carriers);
        for (; !jailings.empty() && now - jailings.front() > 0.5; jailings.pop_front())
            ++counts[std::abs(lastLetGo - jailings.front()) <= 0.5 ? "booked at the desk" : "arrested on the spot"];
    }

    void WatchItems(Peer& host, const TerminalPlan& plan) {
        std::set<const HeldItemInteractable*> stashed;
        for (const HeldItemInteractable* item : host.FindAll<HeldItemInteractable>()) {
            if (item->PlayerHolder() && inStash.contains(item)) ++counts["took from the stash"];
            if (!item->Holder() && item->itemContrabandStars > 0 &&
                plan.stash.room.Contains(item->Object().Position() + Axis::Up * 0.1f))
                stashed.insert(item);
        }
        inStash = std::move(stashed);

        std::map<const BagInteractable*, size_t> packed;
        for (const BagInteractable* bag : host.FindAll<BagInteractable>()) {
            packed[bag] = static_cast<size_t>(bag->storedItems.Count());
            const auto before = bagContents.find(bag);
            if (before != bagContents.end() && packed[bag] > before->second) ++counts["packed a bag"];
        }
        bagContents = std::move(packed);

        for (const WandScannerInteractable* wand : host.FindAll<WandScannerInteractable>()) {
            const auto light = wand->lightState.Get();
            const bool hasVerdict = light == WandScannerInteractable::LightState::Safe ||
                                    light == WandScannerInteractable::LightState::Danger;
            if (hasVerdict && !wandVerdicts.contains(wand)) ++counts["scanned a bag"];
            if (hasVerdict)
                wandVerdicts.insert(wand);
            else
                wandVerdicts.erase(wand);
        }
    }

    std::set<const LogEntry*> shownRows;
    std::set<const PlayerTackle*> carrying;
    double lastLetGo = -100;
    std::deque<double> jailings;
    std::set<const HeldItemInteractable*> inStash;
    std::map<const BagInteractable*, size_t> bagContents;
    std::set<const WandScannerInteractable*> wandVerdicts;
    bool wasLockedDown = false;
    std::set<const PlayerRagdollManager*> wasBoarding;
};

/// Bots play short matches on a level over a bad link while guests come and go. ROVIRAZ_SOAK_MATCHES and
/// ROVIRAZ_SOAK_SEED ask for a longer or another run.
class Soak : public testing::TestWithParam<const char*> {
protected:
    const uint64_t seed = SoakSeed();
    Party party{{.guests = Guests, .scene = GetParam(), .seed = seed, .frameSeconds = 1 / 30.f}};
    std::mt19937_64 random{seed};
    std::list<Bot> bots;

    void SetUp() override {
        SetLink(0.06, 0.04, 0.05);
        for (Peer& peer : party.Everyone()) bots.emplace_back(peer, random());
        auto& match = party.Host().Find<GameManager>();
        match.matchLengthSeconds = 70;
        match.boardingCountdownSeconds = 40;
    }

    Deeds deeds;
    /// When each guest that has dropped is to come back, by the link's clock, or at some moment of the next while in
    /// the lobby.
    struct Rejoin {
        double when = 0;
        bool inTheLobby = false;
    };
    std::vector<Rejoin> rejoins;

    /// A guest drops, and comes back at a random later moment: in this match or a later one, or in the lobby.
    void DropAGuest() {
        const int guests = static_cast<int>(party.Everyone().size()) - 1;
        if (guests <= 1) return;
        Peer& leaver = party.Guest(static_cast<int>(random() % guests));
        bots.remove_if([&](const Bot& bot) { return &bot.GetPeer() == &leaver; });
        std::erase_if(firstObjects, [&](const auto& entry) { return entry.first.first == &leaver; });
        std::erase_if(firstNames, [&](const auto& entry) { return entry.first.first == &leaver; });
        party.Leave(leaver);
        rejoins.push_back({party.network->now + std::uniform_real_distribution(0.5, 150.0)(random), random() % 3 == 0});
    }

    void RejoinWhoIsDue(bool inTheLobby) {
        const auto due = std::ranges::find_if(rejoins, [&](const Rejoin& rejoin) {
            return rejoin.inTheLobby ? inTheLobby && random() % 40 == 0 : rejoin.when <= party.network->now;
        });
        if (due == rejoins.end()) return;
        rejoins.erase(due);
        bots.emplace_back(party.Join(false), random()).favoured = favoured;
    }

    /// Errands that every bot runs more often than the rest.
    std::set<Bot::Errand> favoured;

    void Favour(std::set<Bot::Errand> errands) {
        favoured = std::move(errands);
        for (Bot& bot : bots) bot.favoured = favoured;
    }

    void Play(const std::function<bool()>& until, double mostSeconds, bool inTheLobby = false) {
        std::ignore = party.StepUntil(
            [&] {
                deeds.Watch(party.Host(), party.network->now);
                RejoinWhoIsDue(inTheLobby);
                for (Bot& bot : bots) bot.Think();
                if (random() % 700 == 0) DropAGuest();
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

    /// Holds the game still while the link drains; then each guest agrees with the host on every variable, on what it
    /// owns, and on where everything stands that the link carries.
    void ExpectAgreement() {
        SetLink(0, 0, 0);
        SetTimeScale(0);
        party.Step(4);
        // Some things still run on real time while the clocks stand still, and may move a pose at the end of the wait;
        // such a pose gets a moment more to arrive.
        const auto strays = [&](Peer& guest) {
            return Strays(CarriedPoses(party.Host()), CarriedPoses(guest), 0.05f, 2, CarriedByOwnPlayer(guest));
        };
        std::ignore = party.StepUntil(
            [&] { return std::ranges::all_of(party.Everyone(), [&](Peer& peer) { return strays(peer).empty(); }); }, 1);
        const SyncedState truth = SynchronisedState(party.Host());
        for (Peer& guest : party.Everyone())
            if (&guest != &party.Host()) {
                EXPECT_THAT(Differences(truth, SynchronisedState(guest)), IsEmpty());
                EXPECT_EQ(OwnedBy(party.Host(), guest), OwnedBy(guest, guest));
                EXPECT_THAT(strays(guest), IsEmpty());
            }
        SetTimeScale(1);
        SetLink(0.06, 0.04, 0.05);
    }

    void ExpectEverybodyFreeInTheLobby() {
        for (Peer& peer : party.Everyone()) {
            EXPECT_TRUE(IsInLobby(peer)) << fmt::format("{} at {}", peer.GetWorld().Service<Settings>().personaName,
                                                        peer.Player().Position());
            const auto& body = peer.Local<PlayerRagdollManager>();
            EXPECT_FALSE(body.IsRagdollActive() || body.isHiding);
            const auto& blocker = peer.Local<TovPlayerController>().blocker;
            EXPECT_TRUE(blocker.CanTakeInput() && blocker.CanSimulate() && blocker.CanMove() && blocker.CanJump() &&
                        blocker.CanSprint());
        }
    }

    /// At random, but with somebody on each side, or the other side's errands go untried.
    void PickSides() {
        std::vector<Peer*> players;
        for (Peer& peer : party.Everyone())
            if (peer.HasPlayer()) players.push_back(&peer);
        std::vector<bool> isOfficer;
        for (size_t i = 0; i < players.size(); ++i) isOfficer.push_back(random() % 2);
        if (players.size() > 1 && std::ranges::adjacent_find(isOfficer, std::not_equal_to()) == isOfficer.end())
            isOfficer[random() % players.size()] = !isOfficer.front();
        const TerminalPlan::Lobby& lobby = PlanOf(party.Host().GetWorld()).lobby;
        for (size_t i = 0; i < players.size(); ++i)
            PlaceAt(party, *players[i], Flat((isOfficer[i] ? lobby.copZone : lobby.bomberZone).Center()));
    }

    void PlayAMatch() {
        const auto& match = party.Host().Find<GameManager>();
        // A while in the lobby first, where some who dropped may come back.
        Play([] { return false; }, std::uniform_real_distribution(2.0, 8.0)(random), true);
        PickSides();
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

    /// Players count one each, since their looks take a varying number of objects; darts do not count, nor the pieces
    /// that show a stake still in a table's pot, which is given back when the next match starts.
    static size_t CountObjects(Peer& peer) {
        const auto parts = std::ranges::count_if(peer.GetWorld().GetScene().Objects(),
                                                 [](const auto& object) { return IsCounted(*object); });
        return parts + peer.GetWorld().FindAll<PlayerRagdollManager>(Inactive::Include).size() - StakesShown(peer);
    }

    static size_t StakesShown(Peer& peer) {
        size_t pieces = 0;
        for (const GamblingCoinStackNet* pile : peer.GetWorld().FindAll<GamblingCoinStackNet>(Inactive::Include))
            pieces += size_t(std::clamp(pile->coinCount.Get(), 0, GamblingCoinStackNet::MostCoinsShown) +
                             std::clamp(pile->centCount.Get(), 0, 99));
        for (const ChipStackInteractable* stack : peer.GetWorld().FindAll<ChipStackInteractable>(Inactive::Include))
            pieces += size_t(std::max(stack->chipCount.Get(), 0));
        return pieces;
    }

    static bool IsCounted(const SceneObject& object) {
        return Scene::IsFindable(object, Inactive::Include) && !object.GetInParent<NetworkStickyImpact>() &&
               !object.GetInParent<PlayerRagdollManager>();
    }

    /// How many of the counted objects stand under each root's name, to say what stayed behind.
    static std::map<std::string, int> NameObjects(Peer& peer) {
        std::map<std::string, int> names;
        for (const auto& object : peer.GetWorld().GetScene().Objects())
            if (IsCounted(*object)) {
                const SceneObject& root = object->Root();
                ++names[root.Source() ? root.Source()->name : root.name];
            }
        return names;
    }

    static std::string MoreThan(const std::map<std::string, int>& before, const std::map<std::string, int>& now) {
        std::string more;
        for (const auto& [name, count] : now)
            if (const auto was = before.find(name); was == before.end() || was->second < count)
                more += fmt::format(" {} {}->{},", name, was == before.end() ? 0 : was->second, count);
        return more;
    }

    /// Each peer's count after the first match that it saw end with so many in the party, since each player brings
    /// a few objects of its own to every peer.
    std::map<std::pair<const Peer*, size_t>, size_t> firstObjects;
    std::map<std::pair<const Peer*, size_t>, std::map<std::string, int>> firstNames;
};

TEST_P(Soak, MatchAfterMatchLeavesNobodyStuckAndNothingBehind) {
    const int matches = FromEnvironment("ROVIRAZ_SOAK_MATCHES", 3);
    // Chance may leave a path untried in a short run (no smuggler at the gate in time, say): a few matches more, in
    // which the bots go out of their way for what is undone, give it its chance before the check below counts it as
    // never reached.
    constexpr int MostMatchesMoreForWhatWasNotDone = 3;
    const auto isToPlay = [&](int match) {
        return match < matches || (match < matches + MostMatchesMoreForWhatWasNotDone && !deeds.AreAllDone());
    };
    // By the number of peers, which guests that come and go change, and how often it was measured.
    std::map<size_t, std::pair<size_t, int>> firstHeap;
    for (int match = 0; isToPlay(match) && !HasFailure(); ++match) {
        SCOPED_TRACE(fmt::format("match {}", match));
        if (match >= matches) Favour(deeds.ErrandsForTheUndone());
        PlayAMatch();
        for (Peer& peer : party.Everyone()) peer.log = {};
        const auto objects = CountLastingObjects();
        std::string counts;
        for (Peer& peer : party.Everyone()) {
            const size_t count = objects.at(&peer);
            counts += fmt::format(" {}", count);
            // A guest that has just come is measured from the next match on.
            const size_t first = firstObjects.try_emplace({&peer, party.Everyone().size()}, count).first->second;
            const auto& names =
                firstNames.try_emplace({&peer, party.Everyone().size()}, NameObjects(peer)).first->second;
            EXPECT_LE(count, first) << "on peer" << counts << "; more of" << MoreThan(names, NameObjects(peer));
        }
        const size_t heap = HeapBytes();
        std::puts(fmt::format("match {}: objects{}, {:.1f} MB", match, counts, heap / double(1 << 20)).c_str());
        // Pools and caches fill over the first matches, with whatever each one happens to need; from then on the heap
        // of a party of that size stays within a twentieth of its size, so that a leak of a few hundred kilobytes a
        // match shows in a long run.
        auto& [first, seen] = firstHeap[party.Everyone().size()];
        if (++seen <= 2) first = heap;
        EXPECT_LT(heap, first + first / 20 + (512 << 10));
    }
    // Each path that the bots are meant to reach ran at least once, or the soak tested less than it claims.
    std::string done;
    for (const auto& [deed, times] : deeds.counts) done += fmt::format(" {} {},", deed, times);
    std::puts(("deeds:" + done).c_str());
    for (const auto& [deed, times] : deeds.counts) EXPECT_GT(times, 0) << deed;
}

INSTANTIATE_TEST_SUITE_P(Soak, Soak, testing::Values("Level 1", "Level 2"), [](const auto& info) {
    return info.param == std::string_view("Level 1") ? "Main" : "Island";
});

} // namespace
} // namespace Roviraz
